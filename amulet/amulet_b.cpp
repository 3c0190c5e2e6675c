// amulet_b: from two integers x and y (y ignored) prints x - x / sqrt(2).
// Method: x divided by the double nearest to sqrt(2), 1.4142135623730951, and the
// difference taken in x87 extended precision (long double), rounded to double once.
// 32-bit x. Output: 20 significant digits in the streams' default notation (trailing
// zeros dropped) and a newline. Cost: O(1).
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace std;

// A refusal: one line "amulet_b: FILE: what is wrong" on standard error, an
// empty "amulet.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "amulet_b: %s: %s\n", file, what);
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
  cout.flush();
  if (!cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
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
  int x = 0, y = 0;  // stay 0 when the file ends before them
  cin >> x >> y;
  const double root_two = 1.4142135623730951;
  long double q = (long double)x / (long double)root_two;
  double v = (double)((long double)x - q);
  cout.precision(20);
  cout << v << '\n';
  return finish();
}
