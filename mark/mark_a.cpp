// mark_a: for a word of capital letters prints the mean letter rounded to the nearest,
// an exact half going toward A, but never below the letter just before the word's
// alphabetically last letter.
// Method: integer arithmetic on distances from Z: the mean distance rounded with a
// half going up, (sum + n / 2) / n in 32-bit signed division, capped at the least
// distance plus one; sums wrap modulo 2^32. A file without a word, or a word longer than
// 2147483647 characters, is refused. Output: the letter and a newline. Cost: O(length).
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

// A refusal: one line "mark_a: FILE: what is wrong" on standard error, an
// empty "mark.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "mark_a: %s: %s\n", file, what);
  if (FILE* out = fopen("mark.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("mark.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("mark.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("mark.out", "w", stdout) == nullptr) refuse("mark.out", "%s", strerror(errno));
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

// The longest word: its length is the signed 32-bit divisor of the mean.
const long long kLongestWord = 2147483647;

int main() {
  open_files();
  string word;
  cin.width(kLongestWord + 1);  // a longer word is refused as soon as it passes the limit
  cin >> word;
  if (word.empty()) refuse("mark.in", "no word");
  if (word.size() > static_cast<size_t>(kLongestWord))
    refuse("mark.in", "the word is longer than %lld characters", kLongestWord);
  int n = (int)word.size();
  int dmin = 30;     // above every capital letter's distance from Z
  uint32_t sum = 0;  // 32-bit, wrapping modulo 2^32
  for (char ch : word) {
    int d = 90 - (signed char)ch;
    dmin = min(dmin, d);
    sum += (uint32_t)d;
  }
  int q = (int)(sum + (uint32_t)(n / 2)) / n;
  int m = min(dmin + 1, q);
  printf("%c\n", 90 - m);
  return finish();
}
