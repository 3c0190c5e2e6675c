// array_a: range counts under exchanges of equal-length position ranges,
// answered offline on a list of blocks of the input array.
//
// Method: the current array is a sequence of blocks (ranges of input
// indices); an exchange only reorders block ids. A first pass cuts blocks at
// every boundary a query needs and performs the exchanges; sorting the block
// order by input range restores the initial arrangement, and every block gets
// a sorted copy of its values. A second pass replays the queries: exchanges
// reorder ids again, counts add two binary searches per block.
//
// Conventions: positions 1-based in the file, 0-based and inclusive inside;
// value bounds inclusive, signed 32-bit; a count with a > b gives minus the
// values strictly between b and a. One count per line, ended by '\n'. An
// exchange of unequal lengths fails the assertion "r - l == b - a" before any
// output. Refused: a count of n or a query the file does not hold, a cut
// outside the block list, and an exchange of reversed or overlapping ranges.
// Cost: O(m * (m + n)) for the passes, plus the counts' searches.

#include <sys/stat.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

using namespace std;

// A refusal: one line "array_a: FILE: what is wrong" on standard error, an
// empty "array.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "array_a: %s: %s\n", file, what);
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

// A range start..end (inclusive) of input indices; end = start - 1 is empty.
struct Block {
  int start;
  int end;
  int id;
  vector<int> sorted;
};

// A stored query: l, r 0-based; a, b 0-based for an exchange, bounds for a count.
struct Query {
  int l, r, a, b, type;
};

vector<int> values;
vector<int> order;
vector<Block> blocks;
vector<Query> queries;
vector<int> plain;
int n, m;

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

// Reads the five numbers of query J (0-based). A malformed number is kept
// only as the last number of the input: before any other it would leave that
// one without a value.
void read_query(int j, int& type, int& l, int& r, int& a, int& b) {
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

// Query J (0-based) cuts the block list after the positions l - 2 and r - 1
// (1-based l and r), which must lie in -1..n - 1: l in 1..n + 1, r in 0..n.
// The same holds for a and b of an exchange. FIRST and LAST name the pair.
void check_ends(int j, const char* first, int x, const char* last, int y) {
  if (x >= 1 && x <= n + 1 && y >= 0 && y <= n) return;
  if (x < 1) refuse("array.in", "query %d: %s = %d is below 1", j + 1, first, x);
  if (x > n + 1)
    refuse("array.in", "query %d: %s = %d is above n + 1 = %d", j + 1, first, x, n + 1);
  if (y < 0) refuse("array.in", "query %d: %s = %d is below 0", j + 1, last, y);
  refuse("array.in", "query %d: %s = %d is above n = %d", j + 1, last, y, n);
}

// An exchange of equal lengths, 0-based: the block runs of its two ranges are
// moved as wholes, so each range must run forwards (l <= r + 1) and the two
// must share no position, unless they are the same range.
void check_exchange(int j, int l, int r, int a, int b) {
  if (r < l - 1) refuse("array.in", "query %d: r = %d is below l - 1 = %d", j + 1, r + 1, l);
  if (l <= r && l != a && max(l, a) <= min(r, b))
    refuse("array.in", "query %d: the ranges l..r = %d..%d and a..b = %d..%d overlap", j + 1, l + 1,
           r + 1, a + 1, b + 1);
}

int block_length(int id) { return blocks[id].end - blocks[id].start + 1; }

// Index in order of the first entry whose cumulative end is p.
int block_ending_at(int p) {
  int cum = -1;
  for (size_t i = 0;; ++i) {
    if (i == order.size()) {
#line 94 "array_a"
      assert(0);
    }
    cum += block_length(order[i]);
    if (cum == p) return static_cast<int>(i);
  }
}

// Makes a block boundary follow position p.
void split_after(int p) {
  int prev = -1;
  size_t at = 0;
  for (;; ++at) {
    int cum = prev + block_length(order[at]);
    if (cum == p) return;
    if (p < cum) break;
    prev = cum;
  }
  int x = order[at];
  int s = blocks[x].start, e = blocks[x].end;
  int c = p - prev - 1;
  int k = static_cast<int>(blocks.size());
  blocks.push_back(Block{s, s + c, k, {}});
  blocks.push_back(Block{s + c + 1, e, k + 1, {}});
  vector<int> rebuilt;
  rebuilt.reserve(order.size() + 1);
  int ee = 0;
  for (int id : order) {
    if (id == x) {
      ++ee;
#line 119 "array_a"
      assert(ee <= 1);
      rebuilt.push_back(k);
      rebuilt.push_back(k + 1);
    } else {
      rebuilt.push_back(id);
    }
  }
  order.swap(rebuilt);
}

// Exchanges the position ranges l..r and a..b; their boundaries exist.
void swap_block_ranges(int l, int r, int a, int b) {
  if (a < l) {
    swap(l, a);
    swap(r, b);
  }
  int i1 = block_ending_at(l - 1) + 1;
  int j1 = block_ending_at(r) + 1;
  int i2 = block_ending_at(a - 1) + 1;
  int j2 = block_ending_at(b) + 1;
  vector<int> tmp = order;
  tmp.erase(tmp.begin() + i2, tmp.begin() + j2);
  tmp.insert(tmp.begin() + i2, order.begin() + i1, order.begin() + j1);
  tmp.erase(tmp.begin() + i1, tmp.begin() + j1);
  tmp.insert(tmp.begin() + i1, order.begin() + i2, order.begin() + j2);
  order.swap(tmp);
}

// Values v with a <= v <= b at positions l..r; both boundaries exist.
int count_in_range(int l, int r, int a, int b) {
  int e = block_ending_at(l - 1) + 1;
  int f = block_ending_at(r);
  if (e > f) return 0;
  int sum = 0;
  for (int i = e; i <= f; ++i) {
    const vector<int>& s = blocks[order[i]].sorted;
    sum +=
        static_cast<int>(upper_bound(s.begin(), s.end(), b) - lower_bound(s.begin(), s.end(), a));
  }
  return sum;
}

// Order of the preparation sort: by input range.
bool block_less(int x, int y) {
  if (blocks[x].start != blocks[y].start) return blocks[x].start < blocks[y].start;
  return blocks[x].end < blocks[y].end;
}

int main() {
  // n and m stay 0 when unread, and a malformed one keeps cin's value: refused
  // only as an n out of range, or as an m whose queries cannot be read after it.
  const Read got_n = read_number(n);
  const Read got_m = read_number(m);
  if (got_n != kRead && n != 0) refuse_unread(got_n, "", "n");
  if (got_m != kRead && got_m != kUnread && m > 0) refuse_unread(got_m, "", "m");
  if (n < 0) refuse("array.in", "n = %d is negative", n);
  if (n > kMaxLength) refuse("array.in", "n = %d is above the capacity %d", n, kMaxLength);
  values.resize(n);
  for (int i = 0; i < n; ++i)
    if (scanf("%d", &values[i]) != 1) note_unread_value(i);
  plain = values;
  blocks.push_back(Block{0, n - 1, 0, {}});
  order.push_back(0);

  for (int j = 0; j < m; ++j) {
    int type, l, r, a, b;
    read_query(j, type, l, r, a, b);
    check_ends(j, "l", l, "r", r);
    r = r - 1;
    l = l - 1;
    split_after(l - 1);
    split_after(r);
    if (type == 1) {
      // The length check needs b - a as an int: true whenever a and b are ends.
      const long long width = static_cast<long long>(b) - a;
      if (width < INT_MIN || width > INT_MAX) check_ends(j, "a", a, "b", b);
#line 240 "array_a"
      assert(r - l == b - a);
      check_ends(j, "a", a, "b", b);
      a = a - 1;
      b = b - 1;
      check_exchange(j, l, r, a, b);
      split_after(a - 1);
      split_after(b);
      swap_block_ranges(l, r, a, b);
    }
    queries.push_back(Query{l, r, a, b, type});
  }

  sort(order.begin(), order.end(), block_less);
  for (int id : order) {
    Block& blk = blocks[id];
    for (int k = blk.start; k <= blk.end; ++k) blk.sorted.push_back(values[k]);
    sort(blk.sorted.begin(), blk.sorted.end());
  }

  for (int j = 0; j < m; ++j) {
    const Query& q = queries[j];
    if (q.type == 1) {
      swap_block_ranges(q.l, q.r, q.a, q.b);
    } else {
      cout << count_in_range(q.l, q.r, q.a, q.b) << '\n';
    }
  }
  return finish();
}

// Reference and diagnostic helpers, kept for checking the block list by hand.

vector<int> copy_plain() { return plain; }

void print_vector(vector<int>& v) {
  for (int x : v) {
    cout << x << ' ';
    cerr << x << ' ';
  }
  cerr << '\n';
  cout << '\n';
}

long long random64() {
  long long x = rand();
  long long y = rand();
  return x ^ (y << 16);
}

vector<int> current_array() {
  vector<int> cur;
  for (int id : order)
    for (int k = blocks[id].start; k <= blocks[id].end; ++k) cur.push_back(values[k]);
  return cur;
}

// The reference exchange on the plain copy, 0-based and inclusive.
void naive_swap(int l, int r, int a, int b) {
  if (a < l) {
    swap(l, a);
    swap(r, b);
  }
  vector<int> tmp = plain;
  tmp.erase(tmp.begin() + a, tmp.begin() + b + 1);
  tmp.insert(tmp.begin() + a, plain.begin() + l, plain.begin() + r + 1);
  tmp.erase(tmp.begin() + l, tmp.begin() + r + 1);
  tmp.insert(tmp.begin() + l, plain.begin() + a, plain.begin() + b + 1);
  plain = tmp;
}
