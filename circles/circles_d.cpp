// circles_d: points on a circle given in degrees; for each query (a, b) prints the
// smaller of the costs 10·arc(a, y) + 20·arc(y, b) + 10 over the two stored points y
// next to b (the first at or above b, and the one before it).
// Method: every point is converted to radians, rounded to double and stored with one
// copy a turn above and one a turn below (3n values), sorted once; each query is one
// binary search. A difference is reduced by 2π while it exceeds 2π (exactly 2π stays
// and gives the arc 0), then the shorter way round is taken, so no arc is negative;
// a difference many turns wide takes runs of those steps at once, with the bytes of
// the step-by-step loop.
// Arithmetic: x87 extended precision (long double) for every step; only the stored
// points and the printed answer are rounded to double. Output "%.10f\n" per query.
// Cost: O((n + m) log n) time, plus at most 2^20 steps and a few per binade for a
// difference of more turns; 3n doubles of memory.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace std;

// A refusal: one line "circles_d: FILE: what is wrong" on standard error, an
// empty "circles.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "circles_d: %s: %s\n", file, what);
  if (FILE* out = fopen("circles.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("circles.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("circles.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("circles.out", "w", stdout) == nullptr) refuse("circles.out", "%s", strerror(errno));
  if (input_error != 0) refuse("circles.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "circles.out".
int finish() {
  if (fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("circles.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("circles.out", "%s", strerror(errno != 0 ? errno : EIO));
}

constexpr double kPi = 3.141592653589793;     // the double nearest to π
constexpr double kTwoPi = 6.283185307179586;  // exactly 2 · kPi

// Largest count of doubles a vector can hold in a 32-bit process; every point is
// stored 3 times, so a third of that in points.
constexpr long long kMaxValues = 536870911;
constexpr long long kMaxPoints = kMaxValues / 3;

long double arc_distance(double a, double b);
long double take_turns(long double c);

int main() {
  open_files();
  // Read as 64-bit, so that a count beyond the 32-bit range is refused as written.
  long long n = 0;
  int m = 0;
  scanf("%lld%d", &n, &m);
  if (n > kMaxPoints)
    refuse("circles.in", "n = %lld is above the capacity %lld (each point is stored 3 times)", n,
           kMaxPoints);
  if (m > 0 && n <= 0) refuse("circles.in", "n = %lld leaves no points for m = %d queries", n, m);
  vector<double> points;
  for (long long i = 0; i < n; i++) {
    double x = 0;
    scanf("%lf", &x);
    // Not ordered against any angle, so the points could not be sorted.
    if (std::isnan(x))
      refuse("circles.in", "point %lld: the angle %.15g is not a number", i + 1, x);
    // Radians, division first; stored, so rounded to double.
    double r = static_cast<double>(static_cast<long double>(x) / 180 * kPi);
    points.push_back(r);
    points.push_back(static_cast<double>(static_cast<long double>(r) + kTwoPi));
    points.push_back(static_cast<double>(static_cast<long double>(r) - kTwoPi));
  }
  sort(points.begin(), points.end());
  for (int q = 0; q < m; q++) {
    double a = 0, b = 0;
    scanf("%lf%lf", &a, &b);
    const double b_degrees = b;
    // The query angles in radians stay in extended precision; the rounded copies
    // stored back are not used again.
    long double A = static_cast<long double>(a) / 180 * kPi;
    long double B = static_cast<long double>(b) / 180 * kPi;
    a = static_cast<double>(A);
    b = static_cast<double>(B);
    vector<double>::iterator s =
        lower_bound(points.begin(), points.end(), B,
                    [](double y, long double v) { return static_cast<long double>(y) < v; });
    // Both candidates must be stored values.
    if (s == points.end())
      refuse("circles.in", "query %d: b = %.15g lies above every point, even a turn up", q + 1,
             b_degrees);
    if (s == points.begin())
      refuse("circles.in", "query %d: b = %.15g lies at or below every point, even a turn down",
             q + 1, b_degrees);
    double S = *s;
    double P = *(s - 1);
    // Shorter arc on 2π, after reducing the difference into one turn.
    auto arc = [q](double y, long double z) -> long double {
      long double c = fabs(static_cast<long double>(y) - z);
      // Where taking 2π off leaves the difference as it was, the reduction never ends.
      if (c > kTwoPi && c - kTwoPi == c)
        refuse("circles.in",
               "query %d: a point %Lg radians from a or b is too far: taking a turn off no longer "
               "changes the difference",
               q + 1, c);
      c = take_turns(c);
      long double t = kTwoPi - c;
      return c > t ? t : c;
    };
    auto cost = [&](double y) -> long double { return (arc(y, A) * 10 + 10) + arc(y, B) * 20; };
    long double cost_s = cost(S);
    long double cost_p = cost(P);
    long double answer = cost_s > cost_p ? cost_p : cost_s;
    printf("%.10f\n", static_cast<double>(answer));
  }
  return finish();
}

// The arc between two angles in radians, the shorter way round, reduced into one turn.
long double arc_distance(double a, double b) {
  long double c = fabs(static_cast<long double>(a) - static_cast<long double>(b));
  c = take_turns(c);
  long double t = kTwoPi - c;
  return c > t ? t : c;
}

// c after taking 2π off while it exceeds 2π, one rounded step at a time: the same
// bytes as that loop, without taking each of its steps, some 10^19 for the farthest.
// Inside one binade [2^k, 2^(k+1)) a step whose exact result stays at or above 2^k
// is rounded to that binade's grid of 2^(k-63), so it subtracts a whole number of
// grid units that depends only on 2π's place on the grid: always the same, but for
// a tie, which goes to the even unit, so after one step the count is the same for
// every further step too. Those steps are counted and taken at once; the steps into
// the next binade down are taken one at a time. Below 2^20 turns the loop runs as
// it is.
long double take_turns(long double c) {
  const long double run_from = static_cast<long double>(kTwoPi) * (1 << 20);
  while (c >= run_from) {
    c = c - kTwoPi;  // this step makes a tie's unit count even
    if (c < run_from) break;
    const int k = ilogbl(c);
    const long double low = ldexpl(1, k);
    const long double above = c - low;  // exact: c and 2^k are within a factor 2
    if (above < kTwoPi) continue;       // the next step leaves the binade
    // In grid units: the step, c above 2^k, and the least of that which stays.
    const uint64_t step = static_cast<uint64_t>(ldexpl(c - (c - kTwoPi), 63 - k));
    const uint64_t units = static_cast<uint64_t>(ldexpl(above, 63 - k));
    const uint64_t least = static_cast<uint64_t>(ceill(ldexpl(kTwoPi, 63 - k)));
    const uint64_t steps = (units - least) / step + 1;
    c = low + ldexpl(static_cast<long double>(units - steps * step), k - 63);
  }
  while (c > kTwoPi) c = c - kTwoPi;
  return c;
}
