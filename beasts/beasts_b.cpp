// beasts_b: counts the terms of the progression A, A+B, A+2B, ... lying in each of n
// closed intervals [L, R] and prints the sum of the counts.
// Method: rounds the first offset from A up to a multiple of B, then steps through the
// terms one at a time up to R - A. A, B and n are 32-bit; L, R, offsets, counts and the
// total 64-bit. Needs B >= 1. Output: the total and a line end.
// Cost: one step per counted term.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace std;

// A refusal: one line "beasts_b: FILE: what is wrong" on standard error, an
// empty "beasts.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "beasts_b: %s: %s\n", file, what);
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
  int start, step, n;
  cin >> start >> step >> n;
  long long total = 0;
  for (int i = 0; i < n; i++) {
    long long low, high;
    cin >> low >> high;
    long long first_offset = low - (long long)start;
    long long last_offset = high - (long long)start;
    if (first_offset <= 0) {
      first_offset = 0;
    } else if (first_offset % (long long)step != 0) {
      first_offset = first_offset - first_offset % (long long)step + step;
    }
    long long count = 0;
    if (first_offset <= last_offset) {
      long long t = first_offset;
      do {
        count++;
        t += step;
      } while (t <= last_offset);
    }
    total += count;
  }
  cout << total << endl;
  return finish();
}
