// beasts_c: counts the terms of the progression A, A+B, A+2B, ... lying in each of n
// closed intervals [L, R] and prints the sum of the counts modulo 1000000007.
// Method: closed formula per interval on offsets from A, the first offset rounded up
// and the last rounded down to a multiple of B; an interval between two terms leaves
// the first offset one step above the last and adds 0. All values 32-bit signed; the
// total is reduced after every interval. Traces "first last" on standard error for
// every interval not wholly below A. Differences and sums wrap modulo 2^32. Refused: a
// number missing or past its width, and B = 0 once an interval divides by it (before
// that interval's trace). Output: the total and a line end.
// Cost: O(1) per interval.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace std;

// A refusal: one line "beasts_c: FILE: what is wrong" on standard error, an
// empty "beasts.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "beasts_c: %s: %s\n", file, what);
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

// Differences and sums wrap modulo 2^32, as 32-bit arithmetic does on the 32-bit x86
// target.
int wrap_minus(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
int wrap_plus(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

int main() {
  open_files();
  int start, step, n;
  read_number(start, "A");
  read_number(step, "B");
  read_number(n, "n");
  int total = 0;
  for (int i = 0; i < n; i++) {
    int low, high;
    read_number(low, "L", i + 1);
    read_number(high, "R", i + 1);
    int last_offset = wrap_minus(high, start);
    int first_offset = wrap_minus(low, start);
    if (last_offset < 0) continue;  // wholly below the first term: no trace
    if (step == 0) refuse("beasts.in", "B = 0 is not a step: interval %d divides by it", i + 1);
    if (first_offset <= 0) {
      first_offset = 0;
    } else if (first_offset % step != 0) {
      // wraps modulo 2^32 when rounding up passes the 32-bit range (no term there)
      first_offset = wrap_plus(first_offset - first_offset % step, step);
    }
    if (last_offset % step != 0) last_offset -= last_offset % step;
    cerr << first_offset << " " << last_offset << endl;
    // B = -1 leaves both offsets unrounded in 0..2^31 - 1: no quotient past the range.
    const int span = wrap_minus(last_offset, first_offset);  // wraps too
    total = wrap_plus(wrap_plus(total, span / step), 1) % 1000000007;
  }
  cout << total << endl;
  return finish();
}
