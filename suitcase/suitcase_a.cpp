// suitcase_a: with one stick of each length 1..n, each used at most once, prints the
// largest perimeter of a rectangle whose four sides are made of whole sticks, or 0.
// Method: for n <= 6 an exhaustive search over the five places of every stick (left
// out or on one of the four sides), keeping the least left-over length; from 7 on the
// total length rounded down to even, n + 1 in 32 bits and the product in 64 bits.
// Limits: 0 <= n <= 2147483646; n missing, past 32 bits or below 0 is refused.
// Output: one integer and a newline.
// Cost: 5^n leaves for n <= 6, O(1) beyond.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace std;

// A refusal: one line "suitcase_a: FILE: what is wrong" on standard error, an
// empty "suitcase.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "suitcase_a: %s: %s\n", file, what);
  if (FILE* out = fopen("suitcase.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("suitcase.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("suitcase.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("suitcase.out", "w", stdout) == nullptr)
    refuse("suitcase.out", "%s", strerror(errno));
  if (input_error != 0) refuse("suitcase.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "suitcase.out".
int finish() {
  if (fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("suitcase.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("suitcase.out", "%s", strerror(errno != 0 ? errno : EIO));
}

vector<int> sides(4);  // current lengths of the four sides
int best;              // least left-over length over the rectangles found

// Places the sticks depth..n in every way, starting from the current sides, and lowers
// best at every rectangle; sides is unchanged on return.
void search_sides(int depth, int n) {
  if (depth == n + 1) {
    vector<int> sorted_sides = sides;
    sort(sorted_sides.begin(), sorted_sides.end());
    if (sorted_sides[0] > 0 && sorted_sides[0] == sorted_sides[1] &&
        sorted_sides[2] == sorted_sides[3]) {
      int left_over = n * (n + 1) / 2 - 2 * sorted_sides[0] - 2 * sorted_sides[2];
      if (left_over < best) best = left_over;
    }
    return;
  }
  search_sides(depth + 1, n);
  for (int side = 0; side < 4; side++) {
    sides[side] += depth;
    search_sides(depth + 1, n);
    sides[side] -= depth;
  }
}

int main() {
  open_files();
  // Read wide, so that a number past 32 bits is told apart (ERANGE past 64 bits).
  long long wide_n;
  errno = 0;
  const int got = scanf("%lld", &wide_n);
  if (got == EOF) refuse("suitcase.in", "the file ends before n");
  if (got != 1) refuse("suitcase.in", "n is not an integer");
  if (errno == ERANGE || wide_n < INT_MIN || wide_n > INT_MAX)
    refuse("suitcase.in", "n is not a 32-bit integer");
  const int n = static_cast<int>(wide_n);
  // Below 0 the search would never reach its last stick and recurse without end.
  if (n < 0) refuse("suitcase.in", "n = %d is below 0", n);
  for (int side = 0; side < 4; side++) sides[side] = 0;
  if (n <= 6) {
    best = n * (n + 1) / 2;
    search_sides(1, n);
    printf("%d\n", n * (n + 1) / 2 - best);
  } else {
    // n + 1 is a 32-bit sum: at n = 2147483647 it wraps to -2^31, as on the 32-bit platform.
    const int next = static_cast<int>(static_cast<unsigned>(n) + 1u);
    long long total = ((long long)next * n) >> 1;
    if ((n & 3) == 1 || (n & 3) == 2) total -= 1;  // odd total: drop one unit
    printf("%lld\n", total);
  }
  return finish();
}
