// Beasts programs: the documented cases, beasts_c's trace, random cross-checks of all
// three programs against a direct count of the progression's terms, the inputs each
// program refuses, its wrapping at the edges of its widths, and damaged inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct Interval {
  long long low, high;
};

struct Input {
  long long start, step;
  std::vector<Interval> intervals;

  std::string text() const {
    std::ostringstream os;
    os << start << " " << step << " " << intervals.size() << "\n";
    for (const Interval& iv : intervals) os << iv.low << " " << iv.high << "\n";
    return os.str();
  }
};

// Floor of a / b for b > 0.
__int128 floor_div(__int128 a, __int128 b) {
  __int128 q = a / b;
  if (q * b > a) q--;
  return q;
}

// Number of k >= 0 with low <= start + k*step <= high, by the bounds on k.
long long count_terms(long long start, long long step, Interval iv) {
  __int128 kmin = -floor_div(-(__int128(iv.low) - start), step);  // ceiling
  if (kmin < 0) kmin = 0;
  __int128 kmax = floor_div(__int128(iv.high) - start, step);
  return kmax >= kmin ? (long long)(kmax - kmin + 1) : 0;
}

// The same count by walking the terms; only for short walks.
long long walk_terms(long long start, long long step, Interval iv) {
  long long count = 0;
  for (long long t = start; t <= iv.high; t += step)
    if (t >= iv.low) count++;
  return count;
}

// The trace beasts_c must write: for every interval reaching A, the offsets of the
// first term at or after max(L, A) and of the last term at or before R.
std::string expected_trace(const Input& in) {
  std::ostringstream os;
  for (const Interval& iv : in.intervals) {
    if (iv.high < in.start) continue;
    long long from = iv.low > in.start ? iv.low - in.start : 0;
    long long first = (from + in.step - 1) / in.step * in.step;
    long long last = (iv.high - in.start) / in.step * in.step;
    os << first << " " << last << "\n";
  }
  return os.str();
}

struct Case {
  std::string program, input, output, err;
};

TEST(BeastsExamples, DocumentedCases) {
  const std::vector<Case> cases = {
      {"beasts_a", "0 1 0\n", "0\n", ""},
      {"beasts_b", "0 1 0\n", "0\n", ""},
      {"beasts_c", "0 1 0\n", "0\n", ""},
      {"beasts_a", "5 3 1\n1 20\n", "6\n", ""},
      {"beasts_b", "5 3 1\n1 20\n", "6\n", ""},
      {"beasts_c", "5 3 1\n1 20\n", "6\n", "0 15\n"},
      {"beasts_a", "5 3 1\n1 4\n", "0\n", ""},
      {"beasts_b", "5 3 1\n1 4\n", "0\n", ""},
      {"beasts_c", "5 3 1\n1 4\n", "0\n", ""},
      {"beasts_a", "5 3 1\n6 7\n", "0\n", ""},
      {"beasts_b", "5 3 1\n6 7\n", "0\n", ""},
      {"beasts_c", "5 3 1\n6 7\n", "0\n", "3 0\n"},
      {"beasts_a", "5 3 2\n8 8\n5 5\n", "2\n", ""},
      {"beasts_b", "5 3 2\n8 8\n5 5\n", "2\n", ""},
      {"beasts_c", "5 3 2\n8 8\n5 5\n", "2\n", "3 3\n0 0\n"},
      {"beasts_a", "0 2 4\n-10 -1\n-3 3\n4 4\n5 5\n", "3\n", ""},
      {"beasts_b", "0 2 4\n-10 -1\n-3 3\n4 4\n5 5\n", "3\n", ""},
      {"beasts_c", "0 2 4\n-10 -1\n-3 3\n4 4\n5 5\n", "3\n", "0 2\n4 4\n6 4\n"},
      // Input spread over lines and blanks in any way.
      {"beasts_c", "  0\n2\t4 -10\n-1 -3 3 4\n4 5 5", "3\n", "0 2\n4 4\n6 4\n"},
      // A negative count of intervals reads nothing more.
      {"beasts_a", "0 1 -3\n", "0\n", ""},
      {"beasts_c", "0 1 -3\n", "0\n", ""},
      // Reduction modulo 1000000007 after every interval.
      {"beasts_a", "1 1 2\n1 1000000000\n1 1000000000\n", "2000000000\n", ""},
      {"beasts_c", "1 1 2\n1 1000000000\n1 1000000000\n", "999999993\n",
       "0 999999999\n0 999999999\n"},
      // Ends beyond 32 bits.
      {"beasts_a", "0 1000000 1\n0 1000000000000\n", "1000001\n", ""},
      {"beasts_b", "0 1000000 1\n0 1000000000000\n", "1000001\n", ""},
      // 64-bit start and step in beasts_a.
      {"beasts_a",
       "-4000000000000000000 1000000000000000000 1\n-5000000000000000000 "
       "4500000000000000000\n",
       "9\n", ""},
      {"beasts_a", "-5 3 1\n-9223372036854775800 -6\n", "0\n", ""},
      // Rounding the first offset up past the top of the range wraps (no term lies there).
      {"beasts_c", "0 10 2\n0 2147483647\n2147483647 2147483647\n", "214748365\n",
       "0 2147483640\n-2147483646 2147483640\n"},
      {"beasts_b", "0 10 1\n2147483647 2147483647\n", "0\n", ""},
      {"beasts_a",
       "0 10 2\n9223372036854775800 9223372036854775807\n9223372036854775807 "
       "9223372036854775807\n",
       "1\n", ""},
  };
  for (const Case& c : cases) {
    RunResult r = run_task(c.program, c.input);
    EXPECT_EQ(r.exit_code, 0) << c.program << " on\n" << c.input << describe(r);
    EXPECT_EQ(r.output, c.output) << c.program << " on\n" << c.input << describe(r);
    EXPECT_EQ(r.err, c.err) << c.program << " on\n" << c.input << describe(r);
  }
}

// Small values: all three against walking the terms, beasts_c's trace included.
TEST(BeastsRandom, SmallValuesAgreeWithWalk) {
  const unsigned seed = 9101;
  std::mt19937_64 rng(seed);
  auto pick = [&](long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
  };
  for (int round = 0; round < 400; round++) {
    Input in;
    in.start = pick(-30, 30);
    in.step = pick(1, round % 3 == 0 ? 3 : 12);
    int n = (int)pick(0, 6);
    long long total = 0;
    for (int i = 0; i < n; i++) {
      long long a = pick(-50, 80), b = pick(-50, 80);
      if (round % 4 == 0) b = a + pick(0, 2);  // short intervals hit the gaps
      Interval iv{std::min(a, b), std::max(a, b)};
      in.intervals.push_back(iv);
      total += walk_terms(in.start, in.step, iv);
    }
    const std::string text = in.text();
    const std::string want = std::to_string(total) + "\n";
    for (const char* prog : {"beasts_a", "beasts_b", "beasts_c"}) {
      RunResult r = run_task(prog, text);
      ASSERT_EQ(r.output, want) << "seed " << seed << " round " << round << " " << prog << " on\n"
                                << text << describe(r);
    }
    RunResult r = run_task("beasts_c", text);
    ASSERT_EQ(r.err, expected_trace(in)) << "seed " << seed << " round " << round << " on\n"
                                         << text << describe(r);
  }
}

// Ends beyond 32 bits: beasts_a (64-bit start and step too) and beasts_b (32-bit start
// and step, counts kept small for its stepping) against the count by bounds.
TEST(BeastsRandom, WideEndsAgreeWithCount) {
  const unsigned seed = 9102;
  std::mt19937_64 rng(seed);
  auto pick = [&](long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
  };
  const long long big = 2000000000000000000LL;  // every difference fits 64 bits
  for (int round = 0; round < 300; round++) {
    // beasts_a: anything whose differences fit 64 bits.
    Input a;
    a.start = pick(-big, big);
    a.step = round % 2 ? pick(1, big / 4) : pick(1, 1000);
    long long total = 0;
    int n = (int)pick(1, 5);
    for (int i = 0; i < n; i++) {
      long long x = pick(-big, big), y = pick(-big, big);
      if (round % 3 == 0) {
        x = a.start + pick(-2, 2) * a.step + pick(-2, 2);
        y = x + pick(0, 2) * a.step + pick(-1, 1);
        if (y < x) y = x;
      }
      Interval iv{std::min(x, y), std::max(x, y)};
      a.intervals.push_back(iv);
      total += count_terms(a.start, a.step, iv);
    }
    RunResult ra = run_task("beasts_a", a.text());
    ASSERT_EQ(ra.output, std::to_string(total) + "\n")
        << "seed " << seed << " round " << round << " on\n"
        << a.text() << describe(ra);

    // beasts_b: 32-bit start and step, 64-bit ends with at most a few hundred terms each.
    Input b;
    b.start = pick(-2147483648LL, 2147483647LL);
    b.step = round % 2 ? pick(1, 2147483647LL) : pick(1, 1000);
    total = 0;
    n = (int)pick(1, 5);
    for (int i = 0; i < n; i++) {
      long long centre = b.start + pick(-300, 300) * b.step;
      if (round % 5 == 0) centre = pick(-1000000000000LL, 1000000000000LL);
      long long x = centre + pick(-2, 2) * b.step + pick(-3, 3);
      long long y = x + pick(0, 200) * b.step + pick(-3, 3);
      if (y < x) y = x;
      if (y - b.start > 400 * b.step) y = x + pick(0, 3);  // keep the walk short
      if (y - b.start > 400 * b.step) {
        x = b.start - pick(0, 10) * b.step;
        y = x + pick(0, 10);
      }
      Interval iv{x, y};
      b.intervals.push_back(iv);
      total += count_terms(b.start, b.step, iv);
    }
    RunResult rb = run_task("beasts_b", b.text());
    ASSERT_EQ(rb.output, std::to_string(total) + "\n")
        << "seed " << seed << " round " << round << " on\n"
        << b.text() << describe(rb);
  }
}

// beasts_c over the whole 32-bit range, with the total reduced after every interval.
TEST(BeastsRandom, ThirtyTwoBitModularTotal) {
  const unsigned seed = 9103;
  std::mt19937_64 rng(seed);
  auto pick = [&](long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
  };
  for (int round = 0; round < 300; round++) {
    Input in;
    in.start = pick(-1000000000, 1000000000);
    in.step = round % 2 ? pick(1, 3) : pick(1, 1000000000);
    long long total = 0;
    int n = (int)pick(1, 8);
    for (int i = 0; i < n; i++) {
      // Both differences from A must fit 32 bits.
      long long x = pick(in.start - 1000000000, in.start + 1000000000);
      long long y = pick(in.start - 1000000000, in.start + 1000000000);
      Interval iv{std::min(x, y), std::max(x, y)};
      in.intervals.push_back(iv);
      total = (total + count_terms(in.start, in.step, iv)) % 1000000007;
    }
    RunResult r = run_task("beasts_c", in.text());
    ASSERT_EQ(r.output, std::to_string(total) + "\n")
        << "seed " << seed << " round " << round << " on\n"
        << in.text() << describe(r);
    ASSERT_EQ(r.err, expected_trace(in)) << "seed " << seed << " round " << round << " on\n"
                                         << in.text() << describe(r);
  }
}

// A refusal by the contract after TRACE, the lines beasts_c wrote for the intervals
// before the refused one (empty for the other programs).
void expect_refusal_after(const std::string& program, const std::string& input,
                          const std::string& fragment, const std::string& trace) {
  const RunResult r = run_task(program, input);
  const std::string where = program + " on\n" + input;
  ASSERT_EQ(r.err.compare(0, trace.size(), trace), 0) << where << describe(r);
  RunResult refusal = r;
  refusal.err = r.err.substr(trace.size());
  check_refusal(refusal, program, "beasts.in", fragment, where);
}

const std::vector<std::string> kAll = {"beasts_a", "beasts_b", "beasts_c"};

TEST(BeastsRefusals, RefusedInputs) {
  struct Row {
    std::vector<std::string> programs;
    std::string input, fragment, trace;  // trace: beasts_c's lines before the refusal
  };
  const std::vector<Row> rows = {
      // Numbers missing or past the width: the stream would leave the rest unset.
      {kAll, "", "the file ends before A", ""},
      {kAll, "5", "the file ends before B", ""},
      {kAll, "5 3\n", "the file ends before n", ""},
      {kAll, "5 3 2\n1 20\n", "the file ends before L of interval 2", "0 15\n"},
      {kAll, "5 3 2\n1 20\n4", "the file ends before R of interval 2", "0 15\n"},
      {kAll, "5 3 1000000\n1 20\n", "the file ends before L of interval 2", "0 15\n"},
      {kAll, "5 3 1\nx 20\n", "L of interval 1 is not a", ""},
      {kAll, "5 3 2\n1 20\n4 #\n", "R of interval 2 is not a", "0 15\n"},
      {kAll, "1 1 2147483648\n", "n is not a 32-bit integer", ""},
      {{"beasts_a"}, "5 x 1\n", "B is not a 64-bit integer", ""},
      {{"beasts_b", "beasts_c"}, "5 x 1\n", "B is not a 32-bit integer", ""},
      {{"beasts_b", "beasts_c"}, "2147483648 1 0\n", "A is not a 32-bit integer", ""},
      {{"beasts_b", "beasts_c"}, "5 -2147483649 0\n", "B is not a 32-bit integer", ""},
      {{"beasts_a", "beasts_b"},
       "5 3 1\n1 9223372036854775808\n",
       "R of interval 1 is not a 64-bit integer",
       ""},
      {{"beasts_a"}, "-9223372036854775809 1 0\n", "A is not a 64-bit integer", ""},
      {{"beasts_c"}, "5 3 1\n1 2147483648\n", "R of interval 1 is not a 32-bit integer", ""},
      {{"beasts_c"}, "5 3 1\n-2147483649 20\n", "L of interval 1 is not a 32-bit integer", ""},
      // B = 0 once an interval reaches A and divides by it.
      {kAll, "5 0 2\n1 4\n8 20\n", "B = 0 is not a step: interval 2 divides by it", ""},
      {{"beasts_a", "beasts_c"}, "5 0 1\n1 20\n", "B = 0 is not a step: interval 1 divides", ""},
      // beasts_b: a stepping that would never pass R - A ...
      {{"beasts_b"}, "5 0 1\n1 20\n", "B = 0 is below 1: its terms never pass R of interval 1", ""},
      {{"beasts_b"},
       "5 -3 2\n1 4\n1 20\n",
       "B = -3 is below 1: its terms never pass R of interval 2",
       ""},
      {{"beasts_b"}, "0 -2147483648 1\n0 0\n", "B = -2147483648 is below 1", ""},
      // ... or would pass the top of the 64-bit range on its way.
      {{"beasts_b"},
       "0 1 1\n9223372036854775807 9223372036854775807\n",
       "interval 1: stepping by B = 1 past R - A = 9223372036854775807 passes the 64-bit range",
       ""},
      {{"beasts_b"},
       "0 2147483647 1\n9223372036854775806 9223372036854775806\n",
       "stepping by B = 2147483647 past R - A = 9223372036854775806",
       ""},
      {{"beasts_b"}, "0 2147483647 1\n0 9223372036854775807\n", "passes the 64-bit range", ""},
      {{"beasts_b"},
       "0 10 2\n1 2\n9223372036854775801 9223372036854775807\n",
       "interval 2: rounding L - A = 9223372036854775801 up to a multiple of B = 10 passes the "
       "64-bit range",
       ""},
      // beasts_a: a wrapped offset of -2^63 divided by B = -1 (L - A, R - A, their span).
      {{"beasts_a"},
       "-1 -1 1\n9223372036854775807 9223372036854775807\n",
       "interval 1: the offset -9223372036854775808 divided by B = -1 leaves the 64-bit range",
       ""},
      {{"beasts_a"},
       "-1 -1 2\n1 2\n-5 9223372036854775807\n",
       "interval 2: the offset -9223372036854775808 divided by B = -1",
       ""},
      {{"beasts_a"},
       "-2 -1 1\n9223372036854775807 -1\n",
       "the offset -9223372036854775808 divided by B = -1",
       ""},
  };
  for (const Row& row : rows)
    for (const std::string& prog : row.programs)
      expect_refusal_after(prog, row.input, row.fragment, prog == "beasts_c" ? row.trace : "");
}

// What still answers: B below 1 where nothing divides by it or steps with it, and the
// edges of each width, where differences and sums wrap as 32- or 64-bit arithmetic does.
TEST(BeastsEdges, AnsweredAtTheWidths) {
  const std::vector<Case> cases = {
      // B = 0 or negative, never used to divide or step.
      {"beasts_a", "5 0 0\n", "0\n", ""},
      {"beasts_b", "5 0 0\n", "0\n", ""},
      {"beasts_c", "5 0 0\n", "0\n", ""},
      {"beasts_a", "5 0 2\n1 4\n-7 3\n", "0\n", ""},
      {"beasts_b", "5 0 2\n1 4\n-7 3\n", "0\n", ""},
      {"beasts_c", "5 0 2\n1 4\n-7 3\n", "0\n", ""},
      {"beasts_b", "5 -3 1\n1 4\n", "0\n", ""},
      {"beasts_b", "5 -3 1\n20 6\n", "0\n", ""},
      // A negative B in the closed forms: remainders and quotients by it are safe.
      {"beasts_a", "5 -3 1\n1 20\n", "-4\n", ""},
      {"beasts_c", "5 -3 1\n1 20\n", "-4\n", "0 15\n"},
      {"beasts_a", "5 -1 2\n1 20\n30 40\n", "-23\n", ""},
      {"beasts_c", "5 -1 2\n1 20\n30 40\n", "-23\n", "0 15\n25 35\n"},
      {"beasts_c", "0 -1 1\n0 2147483647\n", "-147483632\n", "0 2147483647\n"},
      // Valid inputs at the extremes of each width.
      {"beasts_a", "-9223372036854775808 9223372036854775807 1\n-9223372036854775808 -1\n", "2\n",
       ""},
      {"beasts_a", "-1 1 1\n9223372036854775806 9223372036854775806\n", "1\n", ""},
      {"beasts_b", "-2147483648 2147483647 1\n-2147483648 2147483647\n", "3\n", ""},
      {"beasts_b", "5 1 1\n9223372036854775807 9223372036854775807\n", "1\n", ""},
      {"beasts_b", "0 1 1\n9223372036854775806 9223372036854775806\n", "1\n", ""},
      // The last term whose next step still fits 64 bits, and a rounding up to the top.
      {"beasts_b", "0 2147483647 1\n9223372034707292159 9223372034707292159\n", "1\n", ""},
      {"beasts_b", "0 2147483647 1\n9223372036854775805 9223372036854775805\n", "0\n", ""},
      {"beasts_c", "-2147483648 1 1\n-2147483648 -2\n", "147483633\n", "0 2147483646\n"},
      {"beasts_c", "2147483647 2147483647 1\n2147483647 2147483647\n", "1\n", "0 0\n"},
      {"beasts_a", "5 3 1\n1 2147483648\n", "715827882\n", ""},
      {"beasts_b", "5 3 1\n1 2147483648\n", "715827882\n", ""},
      // Past the widths: the 64-bit count, the total and the differences wrap ...
      {"beasts_a", "0 1 1\n0 9223372036854775807\n", "-9223372036854775808\n", ""},
      {"beasts_a", "0 1 2\n0 4611686018427387904\n0 4611686018427387904\n",
       "-9223372036854775806\n", ""},
      {"beasts_a", "-1 1 1\n9223372036854775807 9223372036854775807\n", "1\n", ""},
      {"beasts_b", "-1 1 1\n9223372036854775807 9223372036854775807\n", "0\n", ""},
      // ... and so do beasts_c's 32-bit ones, before the reduction.
      {"beasts_c", "0 1 1\n0 2147483647\n", "-147483634\n", "0 2147483647\n"},
      {"beasts_c", "0 1 2\n0 2147483646\n0 2147483646\n", "-2\n", "0 2147483646\n0 2147483646\n"},
      {"beasts_c", "-1 1 1\n2147483647 2147483647\n", "0\n", ""},
      {"beasts_c", "1 1 1\n-2147483648 5\n", "-147483628\n", "2147483647 4\n"},
  };
  for (const Case& c : cases) {
    RunResult r = run_task(c.program, c.input);
    EXPECT_EQ(r.exit_code, 0) << c.program << " on\n" << c.input << describe(r);
    EXPECT_EQ(r.output, c.output) << c.program << " on\n" << c.input << describe(r);
    EXPECT_EQ(r.err, c.err) << c.program << " on\n" << c.input << describe(r);
  }
}

// Loop steps beasts_b takes on INPUT, read as it reads it and rounded up, so that a
// damaged input that is merely slow (10^18 terms) is left out of its runs.
double stepping_of(const std::string& input) {
  std::istringstream in(input);
  int start, step, n;
  if (!(in >> start >> step >> n) || step <= 0) return 0;
  double steps = 0;
  for (int i = 0; i < n; i++) {
    long long low, high;
    if (!(in >> low >> high)) break;
    const double from = std::max<double>((double)low, (double)start);
    if ((double)high >= from) steps += ((double)high - from) / step + 1;
  }
  return steps;
}

// One damage aimed at the checks: B at 0, -1 or the 32-bit least, n raised past the
// intervals, an end or A pushed to an extreme of a width, or B = -1 with an end at
// the top or the bottom of the 64-bit range.
std::string damage(const std::string& input, std::mt19937& rng) {
  std::istringstream in(input);
  std::vector<std::string> t;
  for (std::string token; in >> token;) t.push_back(token);
  auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
  static const char* const ends[] = {
      "9223372036854775807", "-9223372036854775808", "9223372036854775806", "2147483647",
      "-2147483648",         "2147483648",           "-2147483649",         "0"};
  const size_t n_ends = sizeof ends / sizeof *ends;
  const size_t intervals = (t.size() - 3) / 2;
  switch (pick(5)) {
    case 0: {
      static const char* const steps[] = {"0", "-1", "-2147483648", "1"};
      t[1] = steps[pick(4)];
      break;
    }
    case 1:
      t[2] = pick(2) ? std::to_string(std::stoll(t[2]) + 1) : "2147483647";
      break;
    case 2:
      if (intervals > 0) t[3 + pick(2 * intervals)] = ends[pick(n_ends)];
      break;
    case 3:
      t[0] = ends[pick(n_ends)];
      break;
    default:
      t[1] = "-1";
      if (pick(2)) t[0] = pick(2) ? "-1" : "-2";
      if (intervals > 0) t[3 + pick(2 * intervals)] = ends[pick(2)];
  }
  std::string text;
  for (size_t i = 0; i < t.size(); i++)
    text += t[i] + (i == 2 || (i > 2 && i % 2 == 0) ? "\n" : " ");
  return text;
}

// Damaged valid inputs: every run answers or refuses by the contract, never a signal,
// a sanitizer report or a hang; beasts_c's trace may come before its refusal.
TEST(BeastsMutations, EveryRunAnswersOrRefuses) {
  const unsigned seed = 9104;
  std::mt19937 rng(seed);
  // Small B and wide ends for the closed forms; for beasts_b's stepping a large B, so
  // that an end pushed far still takes few steps.
  const std::vector<std::string> bases = {
      "5 3 3\n1 20\n6 7\n8 8\n",
      "0 2 4\n-10 -1\n-3 3\n4 4\n5 5\n",
      "1 1 2\n1 1000000000\n1 1000000000\n",
      "-4000000000000000000 1000000000000000000 2\n-5000000000000000000 4500000000000000000\n"
      "0 5000000000000000000\n",
      "0 1000000007 3\n-1000 1000000\n0 0\n5 999999\n",
      "-5 2147483647 2\n-2000000 2000000\n3 4\n",
      "0 1000 2\n9223372036854770000 9223372036854775000\n1 5\n",  // near the top
  };
  for (int round = 0; round < 120; round++) {
    const std::string& base = bases[(round / 2) % bases.size()];
    const std::string input = round % 2 == 0 ? damage(base, rng) : mutate(base, rng);
    const std::string context = "seed " + std::to_string(seed) + " round " + std::to_string(round);
    for (const std::string& prog : kAll) {
      if (prog == "beasts_b" && stepping_of(input) > 2e7) continue;
      expect_answer_or_refusal(prog, input, context, prog == "beasts_c");
    }
  }
}

}  // namespace
