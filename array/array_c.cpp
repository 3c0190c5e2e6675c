// array_c: range counts under exchanges of position ranges, by direct
// simulation on the array.
//
// Method: an exchange swaps r - l + 1 pairs starting at l and a, in
// increasing offset (b plays no part); a count compares every value of its
// range against the inclusive bounds.
//
// Conventions: positions 1-based in the file; signed 32-bit values and
// bounds; a count with a > b gives 0. One count per line, ended by '\n'.
// Refused: a count of n or a query the file does not hold, and a query that
// would touch a position outside 1..n.
// Cost: O(r - l + 1) per query, O(n * m) in all; no table but the array.

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

// A refusal: one line "array_c: FILE: what is wrong" on standard error, an
// empty "array.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "array_c: %s: %s\n", file, what);
  if (FILE* out = fopen("array.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("array.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("array.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("array.out", "w", stdout) == nullptr) refuse("array.out", "%s", strerror(errno));
  if (input_error != 0) refuse("array.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "array.out".
int finish() {
  cout.flush();
  if (!cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("array.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("array.out", "%s", strerror(errno != 0 ? errno : EIO));
}

// Attaches the data files to the standard streams before any other global.
struct FileRedirect {
  FileRedirect() {
    open_files();
    srand(580);
  }
  ~FileRedirect() {}
};
FileRedirect file_redirect;

vector<int> values;

// The largest n: a vector of ints holds at most 2^30 - 1 of them on the 32-bit
// platform the programs were made for.
const int kMaxLength = 1073741823;

// cin stops at the first number it cannot read: that number still gets cin's
// value for it (0 when it is no number, the nearest end of the int range when
// it is too large), and every later one gets none.
enum Read { kRead, kNotANumber, kOutOfRange, kUnread };

// Reads one number with cin into v; v keeps its old value when unread.
Read read_number(int& v) {
  int t = 1;  // never cin's value for a number it could not read
  if (cin >> t) {
    v = t;
    return kRead;
  }
  if (t == 1) return kUnread;
  v = t;
  return t == 0 ? kNotANumber : kOutOfRange;
}

// The first value scanf could not read (-1 while none), and whether the file
// ended there. Such a value stays 0; when the queries cannot be read after
// it, it is what the refusal names.
int unread_value = -1;
bool values_cut_short = false;

void note_unread_value(int i) {
  if (unread_value >= 0) return;
  unread_value = i;
  values_cut_short = feof(stdin) != 0;
}

// Refuses number NAME that cin could not read, as GOT tells. WHERE prefixes
// the message ("" or "query 3: ").
[[noreturn]] void refuse_unread(Read got, const char* where, const char* name) {
  if (got == kUnread) refuse("array.in", "%sthe file ends before %s", where, name);
  if (got == kNotANumber) refuse("array.in", "%s%s is not a number", where, name);
  refuse("array.in", "%s%s is outside the signed 32-bit range", where, name);
}

// Reads the five numbers of query J (0-based) of M. A malformed number is
// kept only as the last number of the input: before any other it would leave
// that one without a value.
void read_query(int j, int m, int n, int& type, int& l, int& r, int& a, int& b) {
  int* const fields[] = {&type, &l, &r, &a, &b};
  static const char* const names[] = {"type", "l", "r", "a", "b"};
  for (int k = 0; k < 5; ++k) {
    const Read got = read_number(*fields[k]);
    if (got == kRead || (got != kUnread && k == 4 && j == m - 1)) continue;
    if (unread_value >= 0 && values_cut_short)
      refuse("array.in", "the file ends after %d of the n = %d values", unread_value, n);
    if (unread_value >= 0) refuse("array.in", "value %d is not a number", unread_value + 1);
    if (got == kUnread && k == 0)
      refuse("array.in", "the file ends before query %d of m = %d", j + 1, m);
    char where[32];
    snprintf(where, sizeof where, "query %d: ", j + 1);
    refuse_unread(got, where, names[k]);
  }
}

// x - 1 with 32-bit wrap-around: -2147483648 - 1 is 2147483647.
int minus_one(int x) { return static_cast<int>(static_cast<unsigned>(x) - 1u); }

// Refuses query J (0-based): its range l..r, not empty as the program computes
// it, does not lie within 1..n.
[[noreturn]] void refuse_range(int j, int l, int r, int n) {
  if (r == INT_MIN) refuse("array.in", "query %d: r - 1 overflows for r = %d", j + 1, r);
  if (l < 1) refuse("array.in", "query %d: l = %d is below 1", j + 1, l);
  refuse("array.in", "query %d: r = %d is above n = %d", j + 1, r, n);
}

// A query touches positions only when l - 1 <= r - 1 (as the program computes
// them): then l..r, and for an exchange the r - l + 1 positions from a, must
// lie within 1..n. Any other query changes nothing or counts 0.
void check_query(int j, int type, int l, int r, int a, int n) {
  const int l0 = minus_one(l), r0 = minus_one(r);
  if (l0 > r0) return;
  if (l0 < 0 || r0 >= n) refuse_range(j, l, r, n);
  if (type != 1) return;
  const int a0 = minus_one(a);
  if (a0 >= 0 && a0 <= n - 1 - (r0 - l0)) return;
  if (a == INT_MIN) refuse("array.in", "query %d: a - 1 overflows for a = %d", j + 1, a);
  if (a < 1) refuse("array.in", "query %d: a = %d is below 1", j + 1, a);
  refuse("array.in", "query %d: a + r - l = %lld is above n = %d", j + 1,
         static_cast<long long>(a) + r - l, n);
}

int main() {
  int n, m;
  if (Read got = read_number(n); got != kRead) refuse_unread(got, "", "n");
  if (Read got = read_number(m); got == kUnread || (got != kRead && m > 0))
    refuse_unread(got, "", "m");
  if (n < 0) refuse("array.in", "n = %d is negative", n);
  if (n > kMaxLength) refuse("array.in", "n = %d is above the capacity %d", n, kMaxLength);
  values.resize(n);
  for (int i = 0; i < n; ++i)
    if (scanf("%d", &values[i]) != 1) note_unread_value(i);
  for (int j = 0; j < m; ++j) {
    int type, l, r, a, b;
    read_query(j, m, n, type, l, r, a, b);
    check_query(j, type, l, r, a, n);
    l = minus_one(l);
    r = minus_one(r);
    if (type == 1) {
      a = minus_one(a);
      if (l <= r)
        for (int k = 0; k <= r - l; ++k) swap(values[l + k], values[a + k]);
    } else {
      int k = 0;
      if (l <= r)
        for (int i = l; i <= r; ++i)
          if (values[i] <= b && values[i] >= a) ++k;
      cout << k << '\n';
    }
  }
  return finish();
}
