// Beasts programs: the documented cases, beasts_c's trace, and random cross-checks
// of all three programs against a direct count of the progression's terms.
#include <gtest/gtest.h>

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

}  // namespace
