// amulet_a: from two integers x and y (y ignored) prints |sqrt(8x^2) - 4x| / 4, which
// is x(1 - 1/sqrt(2)) for x >= 0 and |x|(1 + 1/sqrt(2)) for x < 0.
// Method: 8x^2 and -4x as 64-bit integers (wrapping as the hardware does), the root,
// the sum and the scaling by 0.25 in x87 extended precision (long double), rounded to
// double once for printing. Limits: |x| <= 1073741823 (8x^2 fits 64 bits).
// Output: ten decimals and a newline. Cost: O(1).
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace std;

// A refusal: one line "amulet_a: FILE: what is wrong" on standard error, an
// empty "amulet.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "amulet_a: %s: %s\n", file, what);
  if (FILE* out = fopen("amulet.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("amulet.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("amulet.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("amulet.out", "w", stdout) == nullptr) refuse("amulet.out", "%s", strerror(errno));
  if (input_error != 0) refuse("amulet.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "amulet.out".
int finish() {
  if (fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("amulet.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("amulet.out", "%s", strerror(errno != 0 ? errno : EIO));
}

int main() {
  open_files();
  long long x = 0, y = 0;  // stay 0 when the file ends before them
  cin >> x >> y;
  // 64-bit products formed in unsigned arithmetic: the same bits as a wrapping multiply.
  long long t = (long long)(8ULL * (uint64_t)x * (uint64_t)x);
  long long minus_four_x = (long long)(0ULL - 4ULL * (uint64_t)x);
  long double s = sqrtl((long double)t);
  long double u = s + (long double)minus_four_x;
  long double v = fabsl(u * (long double)0.25);
  printf("%.10f\n", (double)v);
  return finish();
}
