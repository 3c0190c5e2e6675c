// beasts_a: counts the terms of the progression A, A+B, A+2B, ... lying in each of n
// closed intervals [L, R] and prints the sum of the counts.
// Method: closed formula per interval on offsets from A, the first offset rounded up
// and the last rounded down to a multiple of B. All values 64-bit signed (n 32-bit).
// Needs B >= 1. Output: the total and a line end. Cost: O(1) per interval.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace std;

// A refusal: one line "beasts_a: FILE: what is wrong" on standard error, an
// empty "beasts.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "beasts_a: %s: %s\n", file, what);
  if (FILE* out = fopen("beasts.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("beasts.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("beasts.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("beasts.out", "w", stdout) == nullptr) refuse("beasts.out", "%s", strerror(errno));
  if (input_error != 0) refuse("beasts.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "beasts.out".
int finish() {
  cout.flush();
  if (!cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("beasts.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("beasts.out", "%s", strerror(errno != 0 ? errno : EIO));
}

int main() {
  open_files();
  long long start, step;
  int n;
  cin >> start >> step >> n;
  long long total = 0;
  for (int i = 0; i < n; i++) {
    long long low, high;
    cin >> low >> high;
    if (high < start) continue;  // wholly below the first term
    long long first_offset = 0;
    if (low >= start) {
      first_offset = low - start;
      // wraps modulo 2^64 when rounding up passes the 64-bit range (no term there)
      if (first_offset % step != 0)
        first_offset =
            static_cast<long long>(static_cast<unsigned long long>(first_offset) +
                                   static_cast<unsigned long long>(step - first_offset % step));
    }
    long long last_offset = high - start;
    if (last_offset % step != 0) last_offset -= last_offset % step;
    if (last_offset >= first_offset) {
      const long long span = static_cast<long long>(static_cast<unsigned long long>(last_offset) -
                                                    static_cast<unsigned long long>(first_offset));
      total += span / step + 1;
    }
  }
  cout << total << endl;
  return finish();
}
