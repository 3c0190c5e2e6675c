// circles_c: points on a circle given in degrees; for each query (a, b) prints the
// smaller of the costs 10·arc(a, y) + 20·arc(y, b) + 10 (arcs in radians) over the two
// stored points y next to b (the first at or above b, and the one before it).
// Method: the angles are kept in degrees as read, each with a copy a turn above and a
// turn below (3n values), sorted once; each query is one binary search. Every
// difference is reduced by 360 while it is at least 360 before the shorter arc is
// taken, so no arc is negative; a difference many turns wide takes runs of those
// steps at once, with the bytes of the step-by-step loop.
// Arithmetic: x87 extended precision (long double) for every step; rounded to double
// are the stored angles, each candidate's weight-10 term, the predecessor's whole cost
// and the printed answer. Output "%.20f\n" per query.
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

// A refusal: one line "circles_c: FILE: what is wrong" on standard error, an
// empty "circles.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "circles_c: %s: %s\n", file, what);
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

constexpr double kPi = 3.141592653589793;  // the double nearest to π

// Largest count of doubles a vector can hold in a 32-bit process; every point is
// stored 3 times, so a third of that in points.
constexpr long long kMaxValues = 536870911;
constexpr long long kMaxPoints = kMaxValues / 3;

long double weighted_arc(double x, double y, double w);
long double scaled_radians(double x, double w);
long double take_turns(long double e);

int main() {
  open_files();
  // Read as 64-bit, so that a count beyond the 32-bit range is refused as written.
  long long count = 0;
  int m = 0;
  scanf("%lld%d", &count, &m);
  if (count < 0) refuse("circles.in", "n = %lld is negative", count);
  if (count > kMaxPoints)
    refuse("circles.in", "n = %lld is above the capacity %lld (each point is stored 3 times)",
           count, kMaxPoints);
  if (m > 0 && count == 0) refuse("circles.in", "n = 0 leaves no points for m = %d queries", m);
  const int n = static_cast<int>(count);
  vector<double> points(n);
  for (int i = 0; i < n; i++) {
    scanf("%lf", &points[i]);
    // Not ordered against any angle, so the points could not be sorted.
    if (std::isnan(points[i]))
      refuse("circles.in", "point %d: the angle %.15g is not a number", i + 1, points[i]);
    // Element i is read again after each append: the vector may have moved.
    points.push_back(static_cast<double>(static_cast<long double>(points[i]) + 360));
    points.push_back(static_cast<double>(static_cast<long double>(points[i]) - 360));
  }
  sort(points.begin(), points.end());
  for (int q = 0; q < m; q++) {
    double a = 0, b = 0;
    scanf("%lf%lf", &a, &b);
    vector<double>::iterator s = lower_bound(points.begin(), points.end(), b);
    // Both candidates must be stored values.
    if (s == points.end())
      refuse("circles.in", "query %d: b = %.15g lies above every point, even a turn up", q + 1, b);
    if (s == points.begin())
      refuse("circles.in", "query %d: b = %.15g lies at or below every point, even a turn down",
             q + 1, b);
    double S = *s;
    double P = *(s - 1);
    // The weight-10 terms are stored, as is the predecessor's whole cost.
    double near_p = static_cast<double>(weighted_arc(a, P, 10));
    double cost_p = static_cast<double>(near_p + weighted_arc(P, b, 20) + 10);
    double near_s = static_cast<double>(weighted_arc(a, S, 10));
    long double cost_s = near_s + weighted_arc(S, b, 20) + 10;
    long double answer = cost_p > cost_s ? cost_s : cost_p;
    printf("%.20f\n", static_cast<double>(answer));
  }
  return finish();
}

// The shorter arc between two angles in degrees, after reducing their difference into
// one turn, in radians and multiplied by the weight w.
long double weighted_arc(double x, double y, double w) {
  long double e = fabs(static_cast<long double>(x) - static_cast<long double>(y));
  // Where taking 360 off leaves the difference as it was, the reduction never ends.
  if (e >= 360 && e - 360 == e)
    refuse(
        "circles.in",
        "the angles %.15g and %.15g are too far apart: taking 360 off their difference no longer "
        "changes it",
        x, y);
  e = take_turns(e);
  long double f = 360 - e;
  while (f >= 360) f = f - 360;  // e = 0 gives 360 here, which becomes 0
  long double d = f > e ? e : f;
  return w * ((d * kPi) / 180);
}

// An angle in degrees turned into radians and multiplied by w.
long double scaled_radians(double x, double w) {
  return ((static_cast<long double>(kPi) * x) / 180) * w;
}

// e after taking 360 off while it is at least 360, one rounded step at a time: the
// same bytes as that loop, without taking each of its steps, some 10^19 for the farthest.
// Inside one binade [2^k, 2^(k+1)) a step whose exact result stays at or above 2^k
// is rounded to that binade's grid of 2^(k-63), so it subtracts a whole number of
// grid units that depends only on 360's place on the grid: always the same, but for
// a tie, which goes to the even unit, so after one step the count is the same for
// every further step too. Those steps are counted and taken at once; the steps into
// the next binade down are taken one at a time. Below 2^20 turns the loop runs as
// it is.
long double take_turns(long double e) {
  const long double run_from = 360.0L * (1 << 20);
  while (e >= run_from) {
    e = e - 360;  // this step makes a tie's unit count even
    if (e < run_from) break;
    const int k = ilogbl(e);
    const long double low = ldexpl(1, k);
    const long double above = e - low;  // exact: e and 2^k are within a factor 2
    if (above < 360) continue;          // the next step leaves the binade
    // In grid units: the step, e above 2^k, and the least of that which stays.
    const uint64_t step = static_cast<uint64_t>(ldexpl(e - (e - 360), 63 - k));
    const uint64_t units = static_cast<uint64_t>(ldexpl(above, 63 - k));
    const uint64_t least = static_cast<uint64_t>(ceill(ldexpl(360, 63 - k)));
    const uint64_t steps = (units - least) / step + 1;
    e = low + ldexpl(static_cast<long double>(units - steps * step), k - 63);
  }
  while (e >= 360) e = e - 360;
  return e;
}
