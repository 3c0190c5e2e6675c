// quillet_d: least remainder modulo m of a number pattern of digits and '?', by random
// search: until 1.9 s of processor time are spent, every '?' is filled with a random
// digit (a drawn 0 in the first position becomes 1) and the least remainder is kept.
// The answer is an upper bound on the exact one and depends on the machine's speed.
// Conventions: pattern up to 18 characters, values and m in signed 64-bit; the generator
// is seeded with 580 before main; the answer has no final newline. A longer pattern's
// value wraps as in 64-bit arithmetic; a modulus that is missing, not a number or zero is
// refused. A negative m is answered as the division computes it, each remainder taking
// the sign of its value.
// Cost: one trial is O(len) with one rand() per '?'; the run takes 1.9 s regardless.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>

// A refusal: one line "quillet_d: FILE: what is wrong" on standard error, an
// empty "quillet.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "quillet_d: %s: %s\n", file, what);
  if (FILE* out = fopen("quillet.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("quillet.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("quillet.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("quillet.out", "w", stdout) == nullptr) refuse("quillet.out", "%s", strerror(errno));
  if (input_error != 0) refuse("quillet.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "quillet.out".
int finish() {
  std::cout.flush();
  if (!std::cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("quillet.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("quillet.out", "%s", strerror(errno != 0 ? errno : EIO));
}

// Attaches the standard streams to the data files and seeds the generator before main.
struct FileRedirect {
  FileRedirect() {
    open_files();
    srand(580);
  }
  ~FileRedirect() {}
};
FileRedirect file_redirect;

// Processor time in milliseconds, the clock unit of the budget.
static long long clock_ms() { return (long long)clock() * 1000 / CLOCKS_PER_SEC; }

// The budget check as evaluated in extended precision: t / 1000.0f < 1.9.
static bool within_budget(long long t) {
  long double seconds = (long double)t / (long double)1000.0f;
  return seconds < (long double)1.9;
}

int main() {
  std::string pattern;
  long long modulus = 0;
  std::cin >> pattern >> modulus;
  // Every trial divides by m. A number past the 64-bit range is read as its nearest end
  // and divides like any other.
  if (modulus == 0) {
    if (pattern.empty()) refuse("quillet.in", "no pattern");
    if (std::cin.fail())
      refuse("quillet.in", std::cin.eof() ? "no modulus after the pattern"
                                          : "the modulus after the pattern is not a number");
    refuse("quillet.in", "m = 0 cannot divide");
  }

  long long least_remainder = 1000000000000000000LL;
  const size_t len = pattern.size();
  while (within_budget(clock_ms())) {
    // The value wraps as in 64-bit arithmetic past 18 characters, or sooner for
    // characters other than digits, which enter by their code.
    unsigned long long v = 0;
    for (size_t i = 0; i < len; i++) {
      v = v * 10;
      if (pattern[i] == '?') {
        long long d = rand() % 10;
        if (i == 0 && d == 0) d = 1;
        v += (unsigned long long)d;
      } else {
        v += (unsigned long long)(long long)(pattern[i] - '0');
      }
    }
    // The least value by -1 traps on this processor; its remainder is 0, as for every
    // other value.
    long long r = modulus == -1 ? 0 : (long long)v % modulus;
    if (r < least_remainder) least_remainder = r;
  }
  std::cout << least_remainder;
  return finish();
}
