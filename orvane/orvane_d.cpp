// orvane_d: longest chain of steps to the nearest following strictly greater value
// on a circle of n integers, read from "orvane.in", written to "orvane.out".
//
// Method: the next-greater forest of the doubled sequence (position q holds
// a[q mod n]; a position's parent is its nearest later strictly greater position),
// built with one stack pass and walked depth first from every root. The path from
// the root down to a position, cut to the turn of that position, is the chain from
// it read backwards; the longest such path is the answer.
//
// Conventions: equal values never step; n = 0 prints 0; the answer is printed with
// "%d\n"; capacity 2n <= 524288 positions (n <= 262144), and a larger or a negative
// n is refused. Cost: O(n log n) time; the walk recurses as deep as the longest
// chain, up to n levels, so the work runs on a thread with a 256 MiB stack.
#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <vector>

// A refusal: one line "orvane_d: FILE: what is wrong" on standard error, an
// empty "orvane.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "orvane_d: %s: %s\n", file, what);
  if (FILE* out = fopen("orvane.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("orvane.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("orvane.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("orvane.out", "w", stdout) == nullptr) refuse("orvane.out", "%s", strerror(errno));
  if (input_error != 0) refuse("orvane.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "orvane.out".
int finish() {
  if (fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("orvane.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("orvane.out", "%s", strerror(errno != 0 ? errno : EIO));
}

const int kPositions = 524288;     // entries of the forest arrays: the doubled sequence
const int kMaxN = kPositions / 2;  // 2n positions must fit them

int n;                                  // values on the circle
int walked[kPositions];                 // 1 for every position already walked
std::vector<int> children[kPositions];  // positions whose parent is k, nearest first
std::vector<int> path;                  // root ... current position, decreasing
int best_chain;                         // greatest count found so far

// Visits v and its subtree, counting the path positions inside v's turn.
void walk(int v) {
  walked[v] = 1;
  path.push_back(v);
  int last = v + n - 1;  // last position of v's turn
  auto first_inside = std::lower_bound(path.begin(), path.end(), last, std::greater<int>());
  int count = static_cast<int>(path.end() - first_inside);
  if (count > best_chain) best_chain = count;
  for (int c : children[v]) walk(c);
  path.pop_back();
}

// Builds the forest of the doubled sequence and walks it; returns the answer.
int solve_forest(std::vector<int> a) {
  n = static_cast<int>(a.size());
  int m = 2 * n;
  for (int k = 0; k < m; k++) {
    children[k].clear();
    walked[k] = 0;
  }
  std::vector<int> stack;
  for (int k = 0; k < m; k++) {
    while (!stack.empty() && a[stack.back() % n] < a[k % n]) {
      children[k].push_back(stack.back());
      stack.pop_back();
    }
    stack.push_back(k);
  }
  best_chain = 0;
  for (int i = m - 1; i >= 0; i--)
    if (walked[i] == 0) walk(i);
  return best_chain;
}

// The program's steps: read, solve, print.
static void run() {
  open_files();
  int count = 0;
  scanf("%d", &count);
  if (count < 0) refuse("orvane.in", "n = %d is negative", count);
  if (count > kMaxN) refuse("orvane.in", "n = %d is above the capacity %d", count, kMaxN);
  std::vector<int> a(count, 0);
  for (int i = 0; i < count; i++) scanf("%d", &a[i]);
  printf("%d\n", solve_forest(a));
}

// Runs the program on a thread with a 256 MiB stack, for the walk's deep recursion;
// on the main thread only if such a thread cannot be made.
static void* run_thread(void*) {
  run();
  return nullptr;
}

int main() {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, static_cast<size_t>(256) << 20);
  pthread_t thread;
  if (pthread_create(&thread, &attr, run_thread, nullptr) == 0)
    pthread_join(thread, nullptr);
  else
    run();
  pthread_attr_destroy(&attr);
  return finish();
}
