// suitcase_b: with one stick of each length 1..n, each used at most once, prints the
// largest perimeter of a rectangle whose four sides are made of whole sticks, or 0.
// Method: 0 for n <= 6; from 7 on the total length n(n + 1)/2 rounded down to even,
// the product formed in 64 bits wrapping modulo 2^64. Exact for 7 <= n <= 3037000499.
// n missing or past 64 bits is refused. Output: one integer and a line end. Cost: O(1).
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace std;

// A refusal: one line "suitcase_b: FILE: what is wrong" on standard error, an
// empty "suitcase.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "suitcase_b: %s: %s\n", file, what);
  if (FILE* out = fopen("suitcase.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("suitcase.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("suitcase.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("suitcase.out", "w", stdout) == nullptr)
    refuse("suitcase.out", "%s", strerror(errno));
  if (input_error != 0) refuse("suitcase.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "suitcase.out".
int finish() {
  cout.flush();
  if (!cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("suitcase.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("suitcase.out", "%s", strerror(errno != 0 ? errno : EIO));
}

int main() {
  open_files();
  long long n = 0;
  if (!(cin >> n)) {
    // The stream leaves n unset when the file ends first.
    if (n == 0 && cin.eof()) refuse("suitcase.in", "the file ends before n");
    refuse("suitcase.in", "n is not a 64-bit integer");
  }
  if (n <= 6) {
    cout << "0" << endl;
  } else {
    // Wrapping product in unsigned arithmetic, halved by an arithmetic shift.
    uint64_t product = (uint64_t)n * ((uint64_t)n + 1);
    long long total = (long long)product >> 1;
    if ((n & 3) == 1 || (n & 3) == 2) total -= 1;  // odd total: drop one unit
    cout << total << endl;
  }
  return finish();
}
