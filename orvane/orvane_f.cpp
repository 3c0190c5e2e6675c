// orvane_f: longest chain of steps to the nearest following strictly greater value
// on a circle of n integers, read from "orvane.in", written to "orvane.out".
//
// Method: one stack pass over the doubled sequence (position q holds a[q mod n]).
// A chain never leaves its turn, so the row of 2n positions holds every chain whole,
// and the greatest chain length ending at any position is the answer.
//
// Conventions: equal values never step; n = 0 prints 0; the answer is printed with
// "%d\n"; a negative n, or one of 2^29 and more (2n chain lengths no 32-bit address
// space holds), is refused. Cost: O(n) time and memory.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

// A refusal: one line "orvane_f: FILE: what is wrong" on standard error, an
// empty "orvane.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "orvane_f: %s: %s\n", file, what);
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

// One stack pass over the doubled sequence; returns the greatest chain length.
int solve_doubled(std::vector<int> a) {
  int n = static_cast<int>(a.size());
  int m = 2 * n;
  if (m == 0) return 0;
  std::vector<int> len(m, 1);
  std::vector<int> stack;
  int best = 0;
  for (int i = 0; i < m; i++) {
    while (!stack.empty() && a[stack.back() % n] < a[i % n]) {
      len[i] = std::max(len[i], len[stack.back()] + 1);
      stack.pop_back();
    }
    best = std::max(best, len[i]);
    stack.push_back(i);
  }
  return best;
}

// Largest count whose 2n chain lengths a 32-bit address space can hold.
const int kMaxN = (1 << 29) - 1;

int main() {
  open_files();
  int n = 0;
  scanf("%d", &n);
  if (n < 0) refuse("orvane.in", "n = %d is negative", n);
  if (n > kMaxN) refuse("orvane.in", "n = %d is above the capacity %d", n, kMaxN);
  std::vector<int> a(n, 0);
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  printf("%d\n", solve_doubled(a));
  return finish();
}
