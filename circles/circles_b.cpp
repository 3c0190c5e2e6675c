// circles_b: points on a circle given in degrees; for each query (a, b) prints the
// smaller of the costs 10·arc(a, y) + 20·arc(y, b) + 10 (arcs in radians) over the two
// stored points y next to b (the first at or above b, and the one before it).
// Method: the angles are kept in degrees as read, sorted, and one copy of the smallest
// is appended a turn up (n + 1 values); when b is at or below the smallest angle the
// largest one is the predecessor. Arcs are the shorter way round on 360 degrees, with
// no reduction of a difference above 360 (such an arc is negative), turned into
// radians as (d·π)/180 and weighted.
// Arithmetic: x87 extended precision (long double) for every step; the stored angles
// and the printed answer are rounded to double. Output "%.9f\n" per query.
// Cost: O((n + m) log n) time, n + 1 doubles of memory; needs n >= 1.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace std;

// A refusal: one line "circles_b: FILE: what is wrong" on standard error, an
// empty "circles.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "circles_b: %s: %s\n", file, what);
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

// Largest count of doubles a vector can hold in a 32-bit process; the list holds the
// n angles and the wrap copy.
constexpr long long kMaxValues = 536870911;
constexpr long long kMaxPoints = kMaxValues - 1;

long double weighted_arc(double x, double y, double w);
long double scaled_radians(double x, double w);

int main() {
  open_files();
  // Read as 64-bit, so that a count beyond the 32-bit range is refused as written.
  long long count = 0;
  int m = 0;
  scanf("%lld%d", &count, &m);
  if (count < 0) refuse("circles.in", "n = %lld is negative", count);
  if (count == 0) refuse("circles.in", "n = 0: there is no smallest point to copy a turn up");
  if (count > kMaxPoints)
    refuse("circles.in", "n = %lld is above the capacity %lld (one more value is the wrap copy)",
           count, kMaxPoints);
  const int n = static_cast<int>(count);
  vector<double> points(n);
  for (int i = 0; i < n; i++) {
    scanf("%lf", &points[i]);
    // Not ordered against any angle, so the points could not be sorted.
    if (std::isnan(points[i]))
      refuse("circles.in", "point %d: the angle %.15g is not a number", i + 1, points[i]);
  }
  sort(points.begin(), points.end());
  // The wrap copy of the smallest angle, one turn up.
  double wrap = static_cast<double>(static_cast<long double>(points[0]) + 360);
  points.push_back(wrap);
  for (int q = 0; q < m; q++) {
    double a = 0, b = 0;
    scanf("%lf%lf", &a, &b);
    vector<double>::iterator s = lower_bound(points.begin(), points.end(), b);
    // The successor must be a stored value; the predecessor always is.
    if (s == points.end())
      refuse("circles.in", "query %d: b = %.15g lies above the smallest point plus 360", q + 1, b);
    double S = *s;
    double P = s == points.begin() ? points[points.size() - 2] : *(s - 1);
    // Shorter arc on 360 degrees, unreduced, in radians, times the weight.
    auto term = [](double x, double y, double w) -> long double {
      long double c = fabs(static_cast<long double>(x) - static_cast<long double>(y));
      long double d = c > 360 - c ? 360 - c : c;
      return ((d * kPi) / 180) * w;
    };
    auto cost = [&](double y) -> long double { return (term(a, y, 10) + term(y, b, 20)) + 10; };
    long double cost_s = cost(S);
    long double cost_p = cost(P);
    long double answer = cost_p > cost_s ? cost_s : cost_p;
    printf("%.9f\n", static_cast<double>(answer));
  }
  return finish();
}

// The shorter arc between two angles in degrees, unreduced, in radians times w.
long double weighted_arc(double x, double y, double w) {
  long double c = fabs(static_cast<long double>(x) - static_cast<long double>(y));
  long double d = c > 360 - c ? 360 - c : c;
  return ((d * kPi) / 180) * w;
}

// An angle in degrees turned into radians and multiplied by w.
long double scaled_radians(double x, double w) {
  return ((static_cast<long double>(kPi) * x) / 180) * w;
}
