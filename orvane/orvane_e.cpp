// orvane_e: longest chain of steps to the nearest following strictly greater value
// on a circle of n integers, read from "orvane.in", written to "orvane.out".
//
// Method: the rotation brute force (one stack pass per rotation, then a left
// rotation by one place) under a budget of 1.8 s of processor time, counted from the
// start of the process and tested before every rotation. When the budget ends the
// search, the best chain length found so far is printed: a lower bound that depends
// on the speed of the machine.
//
// Conventions: equal values never step; n = 0 prints 0 without reading the clock;
// the answer is printed with "%d\n"; a negative n, or one of 2^30 and more (a vector
// of n ints no 32-bit address space holds), is refused. Cost: O(n) per rotation,
// O(n^2) in all.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <vector>

// A refusal: one line "orvane_e: FILE: what is wrong" on standard error, an
// empty "orvane.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "orvane_e: %s: %s\n", file, what);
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

// Processor time used so far, in whole milliseconds (the clock's 1000 ticks a second).
static long long clock_ms() { return static_cast<long long>(clock()) / (CLOCKS_PER_SEC / 1000); }

// Rotation brute force; stops as soon as more than 1.8 s of processor time is used.
int solve_rotations_timed(std::vector<int> a) {
  int n = static_cast<int>(a.size());
  if (n == 0) return 0;
  int best = 0;
  for (int r = 0; r < n; r++) {
    // Seconds as the quotient in extended precision, compared with the double 1.8.
    long double seconds = static_cast<long double>(clock_ms()) / static_cast<long double>(1000.0);
    if (seconds > static_cast<long double>(1.8)) return best;
    std::vector<int> len(n, 0);
    len[0] = 1;
    std::vector<int> stack;
    for (int i = 0; i < n; i++) {
      len[i] = 1;
      while (!stack.empty() && a[stack.back()] < a[i]) {
        len[i] = std::max(len[i], len[stack.back()] + 1);
        stack.pop_back();
      }
      stack.push_back(i);
    }
    for (int i = 0; i < n; i++) best = std::max(best, len[i]);
    std::rotate(a.begin(), a.begin() + 1, a.end());
  }
  return best;
}

// Largest count whose vector of n ints a 32-bit address space can hold.
const int kMaxN = (1 << 30) - 1;

int main() {
  open_files();
  int n = 0;
  scanf("%d", &n);
  if (n < 0) refuse("orvane.in", "n = %d is negative", n);
  if (n > kMaxN) refuse("orvane.in", "n = %d is above the capacity %d", n, kMaxN);
  std::vector<int> a(n, 0);
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  printf("%d\n", solve_rotations_timed(a));
  return finish();
}
