// searching_b: from a word and an integer x prints "YES" or "NO": YES when the word
// holds both 'L' and 'R', or only 'L' and x < -len, or only 'R' and x > len (len the
// word's length): strict bounds; NO otherwise.
// Method: two substring searches and signed 32-bit comparisons.
// Output: "YES" or "NO" and a newline. Cost: O(length).
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

using namespace std;

// A refusal: one line "searching_b: FILE: what is wrong" on standard error, an
// empty "searching.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "searching_b: %s: %s\n", file, what);
  if (FILE* out = fopen("searching.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("searching.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("searching.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("searching.out", "w", stdout) == nullptr)
    refuse("searching.out", "%s", strerror(errno));
  if (input_error != 0) refuse("searching.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "searching.out".
int finish() {
  cout.flush();
  if (!cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("searching.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("searching.out", "%s", strerror(errno != 0 ? errno : EIO));
}

int main() {
  open_files();
  string word;
  int x = 0;  // stays 0 when the file ends before it
  cin >> word >> x;
  int len = (int)word.size();
  bool has_left = word.find("L") != string::npos;
  bool has_right = word.find("R") != string::npos;
  if (has_right && has_left) {
    cout << "YES\n";
  } else if (has_left) {
    const int minus_len = (int)(0u - (unsigned)len);  // -len, wrapping as in 32 bits
    cout << (x < minus_len ? "YES\n" : "NO\n");
  } else if (has_right) {
    cout << (x > len ? "YES\n" : "NO\n");
  } else {
    cout << "NO\n";
  }
  return finish();
}
