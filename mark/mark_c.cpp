// mark_c: for a word of capital letters prints the mean letter rounded to the nearest,
// an exact half going toward A, but never below the letter just before the word's
// alphabetically last letter.
// Method: positions from A summed in 32 bits; the mean in extended precision, truncated
// toward zero and raised by one only when the fraction is strictly above one half.
// The sum wraps modulo 2^32; a file without a word is refused.
// Output: the letter and a newline. Cost: O(length).
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

using namespace std;

// A refusal: one line "mark_c: FILE: what is wrong" on standard error, an
// empty "mark.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "mark_c: %s: %s\n", file, what);
  if (FILE* out = fopen("mark.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("mark.in", "rt", stdin) == nullptr)
    input_error = errno;
  else if (stat("mark.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("mark.out", "wt", stdout) == nullptr) refuse("mark.out", "%s", strerror(errno));
  if (input_error != 0) refuse("mark.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "mark.out".
int finish() {
  if (fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("mark.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("mark.out", "%s", strerror(errno != 0 ? errno : EIO));
}

int main() {
  open_files();
  string word;
  cin >> word;
  if (word.empty()) refuse("mark.in", "no word");  // the mean of no letters is no number
  int vmax = 0;
  uint32_t sum = 0;  // 32-bit, wrapping modulo 2^32
  for (char ch : word) {
    int v = (signed char)ch - 65;
    sum += (uint32_t)v;
    vmax = max(vmax, v);
  }
  long double mean = (long double)(int)sum / (long double)word.size();
  int t = (int)mean;
  int r = mean - t > 0.5L ? t + 1 : t;
  int answer = max(vmax - 1, r);
  printf("%c\n", 65 + answer);
  return finish();
}
