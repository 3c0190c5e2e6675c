// array_b: range counts under exchanges of position ranges, answered offline
// on a list of half-open segments of the input array.
//
// Method: the current array is the concatenation of segments [first, second)
// of input indices. A first pass cuts segments at the boundaries each query
// needs and performs the exchanges on the list; sorting the list restores the
// initial arrangement and each segment's values are sorted in place. A second
// pass replays the queries; a count adds two binary searches per segment.
//
// Conventions: positions 1-based in the file, half-open 0-based inside; value
// bounds inclusive, signed 32-bit; a count with a > b gives minus the values
// strictly between b and a; a count whose l - 1 (wrapping at the bottom of
// the int range) lies after r gives 0. Ranges of unequal length change places
// and what lies between them shifts. One count per line, ended by "\n".
// Refused: a count of n or a query the file does not hold, and a query whose
// ends would be located outside the segment list or would cut it out of
// order: for a count whose l - 1 lies after r, both inside one segment (first
// pass), or r located and l - 1 not (second pass).
// Cost: O(m * (m + n)) for the passes, plus the counts' searches.

#include <sys/stat.h>

#include <algorithm>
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

// A refusal: one line "array_b: FILE: what is wrong" on standard error, an
// empty "array.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "array_b: %s: %s\n", file, what);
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

vector<pair<int, int>> segments;
vector<int> values;
int n, m;

// The largest n: a vector of ints holds at most 2^30 - 1 of them on the 32-bit
// platform the programs were made for.
const int kMaxLength = 1073741823;

// The first value scanf could not read (-1 while none), and whether the file
// ended there. Such a value is 0; when the queries cannot be read after it,
// it is what the refusal names.
int unread_value = -1;
bool values_cut_short = false;

void note_unread_value(int i) {
  if (unread_value >= 0) return;
  unread_value = i;
  values_cut_short = feof(stdin) != 0;
}

// Refuses query J (0-based), whose number K (0 for type) scanf could not read.
[[noreturn]] void refuse_unread(int j, int k) {
  static const char* const names[] = {"type", "l", "r", "a", "b"};
  if (unread_value >= 0 && values_cut_short)
    refuse("array.in", "the file ends after %d of the n = %d values", unread_value, n);
  if (unread_value >= 0) refuse("array.in", "value %d is not a number", unread_value + 1);
  if (!feof(stdin)) refuse("array.in", "query %d: %s is not a number", j + 1, names[k]);
  if (k == 0) refuse("array.in", "the file ends before query %d of m = %d", j + 1, m);
  refuse("array.in", "query %d: the file ends before %s", j + 1, names[k]);
}

// Reads l, r, a and b of query J (0-based).
void read_rest(int j, int& l, int& r, int& a, int& b) {
  const int got = scanf("%d%d%d%d", &l, &r, &a, &b);
  if (got != 4) refuse_unread(j, max(got, 0) + 1);
}

// x - 1 with 32-bit wrap-around: -2147483648 - 1 is 2147483647.
int minus_one(int x) { return static_cast<int>(static_cast<unsigned>(x) - 1u); }

// Whether positions y < x both lie strictly inside one segment: cutting the
// list there would leave a piece that ends before it starts.
bool inside_one_segment(int y, int x) {
  int s = 0;
  for (const auto& seg : segments) {
    const int e = s + seg.second - seg.first;
    if (s < y && x < e) return true;
    s = e;
  }
  return false;
}

// A count cuts the list at l - 1 and r and sums the segments located between
// them. With r outside 0..n no segment is located at r and the count is 0.
// With r in 0..n, r is located and an l - 1 below 0 never is. An l - 1 after
// r (2147483647 for l = -2147483648) cuts nothing unless both lie inside one
// segment, where the cut would leave the list out of order; whether it is
// located shows in the second pass.
void check_count(int j, int l, int r) {
  if (r < 0 || r > n) return;
  const int x = minus_one(l);
  if (x < 0) refuse("array.in", "query %d: l = %d is below 1", j + 1, l);
  if (x > r && inside_one_segment(r, x))
    refuse("array.in", "query %d: l = %d is above r + 1 = %d with l - 1 and r inside one segment",
           j + 1, l, r + 1);
}

// An exchange cuts the list at all four ends and locates each, so they must
// be positions 0..n, each range must run forwards (l <= r + 1) and the range
// that starts first must end before the other starts.
void check_exchange(int j, int l, int r, int a, int b) {
  int x1 = minus_one(l), y1 = r, x2 = minus_one(a), y2 = b;
  if (x1 > x2) {
    swap(x1, x2);
    swap(y1, y2);
  }
  if (x1 >= 0 && x1 <= y1 && y1 <= x2 && x2 <= y2 && y2 <= n) return;
  if (l < 1) refuse("array.in", "query %d: l = %d is below 1", j + 1, l);
  if (a < 1) refuse("array.in", "query %d: a = %d is below 1", j + 1, a);
  if (r < l - 1) refuse("array.in", "query %d: r = %d is below l - 1 = %d", j + 1, r, l - 1);
  if (b < a - 1) refuse("array.in", "query %d: b = %d is below a - 1 = %d", j + 1, b, a - 1);
  if (r > n) refuse("array.in", "query %d: r = %d is above n = %d", j + 1, r, n);
  if (b > n) refuse("array.in", "query %d: b = %d is above n = %d", j + 1, b, n);
  refuse("array.in", "query %d: the ranges l..r = %d..%d and a..b = %d..%d overlap", j + 1, l, r, a,
         b);
}

// Index of the last segment starting at position p; the number of segments
// when p is the total length; -1 when no segment starts there.
int locate(int p) {
  int found = -1;
  int s = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    if (s == p) found = static_cast<int>(i);
    s += segments[i].second - segments[i].first;
  }
  if (p == s) return static_cast<int>(segments.size());
  return found;
}

// Makes the positions x and y segment boundaries.
void split_segments(int x, int y) {
  if (segments.empty()) return;
  int s = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    int f = segments[i].first;
    int old_second = segments[i].second;
    int e = s + old_second - f;
    if (s < y && e > x && (s < x || e > y)) {
      if (s < x) {
        segments[i].second = f + (x - s);
        if (e > y) {
          segments.insert(segments.begin() + i + 1, make_pair(f + (x - s), f + (y - s)));
          segments.insert(segments.begin() + i + 2, make_pair(f + (y - s), old_second));
          return;
        }
        segments.insert(segments.begin() + i + 1, make_pair(f + (x - s), old_second));
        ++i;
      } else {
        segments[i].second = f + (y - s);
        segments.insert(segments.begin() + i + 1, make_pair(f + (y - s), old_second));
        ++i;
      }
    }
    s = e;
  }
}

// Makes the position ranges [x1, y1) and [x2, y2) change places; x1 <= x2.
void swap_segments(int x1, int y1, int x2, int y2) {
  int i1 = locate(x1), j1 = locate(y1), i2 = locate(x2), j2 = locate(y2);
  auto run = [](int from, int to) {
    if (to <= from) return vector<pair<int, int>>();
    return vector<pair<int, int>>(segments.begin() + from, segments.begin() + to);
  };
  vector<pair<int, int>> first_run = run(i1, j1);
  vector<pair<int, int>> second_run = run(i2, j2);
  vector<pair<int, int>> between = run(j1, i2);
  vector<pair<int, int>> rest = run(j2, static_cast<int>(segments.size()));
  segments.resize(i1);
  segments.insert(segments.end(), second_run.begin(), second_run.end());
  segments.insert(segments.end(), between.begin(), between.end());
  segments.insert(segments.end(), first_run.begin(), first_run.end());
  segments.insert(segments.end(), rest.begin(), rest.end());
}

// In the sorted values[first, second): elements <= hi minus elements < lo.
int count_sorted(int first, int second, int lo, int hi) {
  return static_cast<int>(upper_bound(values.begin() + first, values.begin() + second, hi) -
                          lower_bound(values.begin() + first, values.begin() + second, lo));
}

int main() {
  open_files();
  scanf("%d%d", &n, &m);  // both stay 0 when unread
  if (n < 0) refuse("array.in", "n = %d is negative", n);
  if (n > kMaxLength) refuse("array.in", "n = %d is above the capacity %d", n, kMaxLength);
  for (int i = 0; i < n; ++i) {
    int t = 0;
    if (scanf("%d", &t) != 1) note_unread_value(i);
    values.push_back(t);
  }
  segments.push_back(make_pair(0, n));

  vector<vector<int>> queries;
  for (int j = 0; j < m; ++j) {
    int type, l, r, a, b;
    if (scanf("%d", &type) != 1) refuse_unread(j, 0);
    if (type == 1) {
      read_rest(j, l, r, a, b);
      check_exchange(j, l, r, a, b);
      l = l - 1;
      a = a - 1;
      if (l > a) {
        swap(l, a);
        swap(r, b);
      }
      queries.push_back({1, l, r, a, b});
      split_segments(l, r);
      split_segments(a, b);
      swap_segments(l, r, a, b);
    } else {
      read_rest(j, l, r, a, b);
      check_count(j, l, r);
      l = minus_one(l);
      split_segments(l, r);
      queries.push_back({type, l, r, a, b});
    }
  }

  if (!segments.empty()) {
    sort(segments.begin(), segments.end());
    for (const auto& seg : segments)
      if (seg.first != seg.second) sort(values.begin() + seg.first, values.begin() + seg.second);
  }

  for (int j = 0; j < m; ++j) {
    const vector<int>& q = queries[j];
    if (q[0] == 1) {
      swap_segments(q[1], q[2], q[3], q[4]);
    } else {
      int i1 = locate(q[1]), j1 = locate(q[2]);
      // Only an l - 1 after r can be unlocated while r is located; the sum
      // would start before the list.
      if (i1 < 0 && j1 >= 0) {
        if (q[1] == INT_MAX)
          refuse("array.in", "query %d: l = %d is below 1 and no segment starts at l - 1 = %d",
                 j + 1, INT_MIN, q[1]);
        refuse("array.in",
               "query %d: l = %d is above r + 1 = %d and no segment starts at l - 1 = %d", j + 1,
               q[1] + 1, q[2] + 1, q[1]);
      }
      int res = 0;
      for (int i = i1; i < j1; ++i)
        res += count_sorted(segments[i].first, segments[i].second, q[3], q[4]);
      cout << res << "\n";
    }
  }
  return finish();
}
