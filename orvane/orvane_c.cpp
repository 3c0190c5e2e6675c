// orvane_c: longest chain of steps to the nearest following strictly greater value
// on a circle of n integers, read from "orvane.in", written to "orvane.out".
//
// Method: two passes over the doubled sequence. Right to left, a minimum segment
// tree over the ranks of the distinct values gives each position its nearest later
// strictly greater position. Then, for each start i of the first copy, the chain is
// counted below the limit n + i (one turn) through memoised jumps that are
// path-compressed as they are followed; limits only grow, so jumps stay valid.
//
// Conventions: equal values never step; n <= 0 prints 0; the answer is printed
// through cout with "\n"; capacity 2n <= 500005 positions (n <= 250002), and a
// larger n is refused. Cost: O(n log n); the chain functions recurse up to about
// 2n deep, so the work runs on a thread with a 256 MiB stack.
#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>
#include <vector>

// A refusal: one line "orvane_c: FILE: what is wrong" on standard error, an
// empty "orvane.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "orvane_c: %s: %s\n", file, what);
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
  std::cout.flush();
  if (!std::cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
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

const int kNone = 1000000007;  // no position

// Following next_greater from p len times reaches to.
struct Jump {
  int len;
  int to;
};

const int kPositions = 500005;     // entries of every table: the doubled sequence
const int kMaxN = kPositions / 2;  // 2n positions must fit the tables

int n;                         // values on the circle
int next_greater[kPositions];  // nearest later strictly greater position, or kNone
Jump jump[kPositions];         // memoised, path-compressed jumps along each chain
int leaf_base;                 // leaves of the segment tree (a power of two, or 1)
std::vector<int> tree;         // minimum segment tree over ranks, heap layout from 1

// Stores value in the leaf of rank pos and updates its ancestors.
void tree_set(int pos, int value) {
  int k = leaf_base + pos;
  tree[k] = value;
  for (k /= 2; k != 0; k /= 2) tree[k] = std::min(tree[2 * k], tree[2 * k + 1]);
}

// Minimum over the leaves of ranks [ql, qr) below node, which covers [l, r).
int tree_min(int node, int l, int r, int ql, int qr) {
  if (r <= ql || qr <= l) return kNone;
  if (ql <= l && r <= qr) return tree[node];
  int m = (l + r) / 2;
  int right = tree_min(2 * node + 1, m, r, ql, qr);
  int left = tree_min(2 * node, l, m, ql, qr);
  return std::min(left, right);
}

std::pair<int, int> chain_step(int x, int limit);

// Positions of the chain from x below limit (x included), and the last of them.
std::pair<int, int> chain_count(int x, int limit) {
  if (next_greater[x] >= limit) return std::make_pair(1, x);
  return chain_step(x, limit);
}

// As chain_count, for an x whose next greater position is below limit; makes x
// jump straight to the last chain position found.
std::pair<int, int> chain_step(int x, int limit) {
  std::pair<int, int> rest = chain_count(jump[x].to, limit);
  int t = rest.first + jump[x].len;
  jump[x].len = t - 1;
  jump[x].to = rest.second;
  return std::make_pair(t, rest.second);
}

// The program's steps: read, find next greater positions, count chains, print.
static void run() {
  open_files();
  std::vector<int> seq;
  std::vector<int> vals;
  scanf("%d", &n);
  if (n > kMaxN) refuse("orvane.in", "n = %d is above the capacity %d", n, kMaxN);
  if (n > 0) {
    seq.reserve(2 * static_cast<size_t>(n));
    vals.reserve(n);
    int x = 0;
    for (int i = 0; i < n; i++) {
      scanf("%d", &x);
      seq.push_back(x);
      vals.push_back(x);
    }
    for (int j = 0; j < n; j++) seq.push_back(seq[j]);
  }
  std::sort(vals.begin(), vals.end());
  vals.erase(std::unique(vals.begin(), vals.end()), vals.end());
  leaf_base = 1;
  if (vals.size() > 1) {
    int leaves = 1;
    while (leaves < static_cast<int>(vals.size())) leaves *= 2;
    leaf_base = leaves;
  }
  tree.assign(2 * leaf_base, kNone);
  int positions = n > 0 ? 2 * n : 0;  // a negative n runs neither pass
  for (int idx = positions - 1; idx >= 0; idx--) {
    int rank =
        static_cast<int>(std::lower_bound(vals.begin(), vals.end(), seq[idx]) - vals.begin());
    int d = tree_min(1, 0, leaf_base, rank + 1, leaf_base);
    jump[idx].len = 1;
    jump[idx].to = d;
    next_greater[idx] = d;
    tree_set(rank, idx);
  }
  int best = 0;
  for (int i = 0; i < n; i++) {
    int count = next_greater[i] >= n + i ? 1 : chain_step(i, n + i).first;
    best = std::max(best, count);
  }
  std::cout << best << "\n";
}

// Runs the program on a thread with a 256 MiB stack, for the chains' deep
// recursion; on the main thread only if such a thread cannot be made.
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
