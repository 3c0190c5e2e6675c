// beasts_b: counts the terms of the progression A, A+B, A+2B, ... lying in each of n
// closed intervals [L, R] and prints the sum of the counts.
// Method: rounds the first offset from A up to a multiple of B, then steps through the
// terms one at a time up to R - A. A, B and n are 32-bit; L, R, offsets, counts and the
// total 64-bit, differences and sums wrapping modulo 2^64. Refused: a number missing or
// past its width, B = 0 once an interval divides by it, and a stepping that would
// never pass R - A (B below 1) or would pass the 64-bit range. Output: the total and a
// line end.
// Cost: one step per counted term.
#include <sys/stat.h>

#include <cerrno>
#include <climits>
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

// Reads the next integer of "beasts.in" into VALUE; NAME (with its interval, from 1,
// when INTERVAL > 0) is the quantity in the input's words. A value that is missing or
// is no integer of its width is refused: the stream would leave it and all later
// values unset.
template <typename T>
void read_number(T& value, const char* name, int interval = 0) {
  value = 0;
  if (cin >> value) return;
  char what[64];
  if (interval > 0)
    snprintf(what, sizeof what, "%s of interval %d", name, interval);
  else
    snprintf(what, sizeof what, "%s", name);
  if (value == 0 && cin.eof()) refuse("beasts.in", "the file ends before %s", what);
  refuse("beasts.in", "%s is not a %d-bit integer", what, static_cast<int>(8 * sizeof(T)));
}

// Differences and sums wrap modulo 2^64, as 64-bit arithmetic does on the 32-bit x86
// target.
long long wrap_minus(long long a, long long b) {
  return static_cast<long long>(static_cast<unsigned long long>(a) -
                                static_cast<unsigned long long>(b));
}
long long wrap_plus(long long a, long long b) {
  return static_cast<long long>(static_cast<unsigned long long>(a) +
                                static_cast<unsigned long long>(b));
}

int main() {
  open_files();
  int start, step, n;
  read_number(start, "A");
  read_number(step, "B");
  read_number(n, "n");
  long long total = 0;
  for (int i = 0; i < n; i++) {
    long long low, high;
    read_number(low, "L", i + 1);
    read_number(high, "R", i + 1);
    long long first_offset = wrap_minus(low, start);
    long long last_offset = wrap_minus(high, start);
    const long long from = first_offset;
    if (first_offset <= 0) {
      first_offset = 0;
    } else {
      if (step == 0) refuse("beasts.in", "B = 0 is not a step: interval %d divides by it", i + 1);
      if (first_offset % (long long)step != 0)
        first_offset = wrap_plus(first_offset - first_offset % (long long)step, step);
    }
    long long count = 0;
    if (first_offset <= last_offset) {
      // The stepping must end on a value past R - A that 64 bits still hold.
      if (step <= 0)
        refuse("beasts.in", "B = %d is below 1: its terms never pass R of interval %d", step,
               i + 1);
      // With B >= 1 rounding up only lowers the offset when it wrapped past the 64-bit range.
      if (first_offset < from)
        refuse("beasts.in",
               "interval %d: rounding L - A = %lld up to a multiple of B = %d passes the 64-bit "
               "range",
               i + 1, from, step);
      if (last_offset > LLONG_MAX - step) {
        const long long last_term =
            first_offset + (last_offset - first_offset) / step * (long long)step;
        if (last_term > LLONG_MAX - step)
          refuse("beasts.in",
                 "interval %d: stepping by B = %d past R - A = %lld passes the 64-bit range", i + 1,
                 step, last_offset);
      }
      long long t = first_offset;
      do {
        count++;
        t += step;
      } while (t <= last_offset);
    }
    total = wrap_plus(total, count);
  }
  cout << total << endl;
  return finish();
}
