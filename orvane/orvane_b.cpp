// orvane_b: longest chain of steps to the nearest following strictly greater value
// on a circle of n integers, read from "orvane.in", written to "orvane.out".
//
// Method: every rotation by brute force. Rotation r is scanned as a plain row with
// one stack pass, which yields the longest chain starting in turn r; the vector is
// then rotated left by one place. Also holds solve_doubled (one stack pass over the
// doubled sequence) and stress_test, a randomised cross-check of the two solvers;
// nothing calls them.
//
// Conventions: equal values never step; n = 0 prints 0; the answer is printed with
// "%d\n"; a negative n, or one of 2^30 and more (a vector of n ints no 32-bit
// address space holds), is refused. Cost: O(n^2) time, O(n) memory.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

// A refusal: one line "orvane_b: FILE: what is wrong" on standard error, an
// empty "orvane.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "orvane_b: %s: %s\n", file, what);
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

// Tries every rotation of the circle; returns the greatest chain length.
int solve_rotations(std::vector<int> a) {
  int n = static_cast<int>(a.size());
  if (n == 0) return 0;
  int best = 0;
  for (int r = 0; r < n; r++) {
    std::vector<int> len(n, 0);
    std::vector<int> stack;
    // One stack pass over the row as it now stands.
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

// One stack pass over the doubled sequence; returns the greatest chain length
// ending at any of its positions, which is the answer.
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

// Compares the two solvers on random circles until they differ, then reports the
// circle on standard error and ends the process.
void stress_test() {
  std::vector<int> a;
  for (int seed = 0;; seed++) {
    if (seed % 100 == 0) std::cerr << seed << std::endl;
    srand(seed);
    int len = rand() % 100 + 1;
    a.assign(len, 0);
    for (int j = 0; j < len; j++) a[j] = rand() % len + 1;
    int c = solve_doubled(a);
    int b = solve_rotations(a);
    if (c != b) {
      std::cerr << c << " instead of " << b << std::endl;
      std::cerr << len << std::endl;
      for (int j = 0; j < len; j++) std::cerr << a[j] << (j + 1 < len ? ' ' : '\n');
      solve_rotations(a);
      solve_doubled(a);
      exit(0);
    }
  }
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
  printf("%d\n", solve_rotations(a));
  return finish();
}
