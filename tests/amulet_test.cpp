// Amulet programs: the documented table and the extremes of each read width, and
// random x against a reference that rounds every step to the 64-bit significand of
// the extended format by way of 113-bit arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct Row {
  std::string input, a, b, c;
};

void check_row(const Row& row) {
  const std::pair<const char*, std::string> runs[] = {
      {"amulet_a", row.a}, {"amulet_b", row.b}, {"amulet_c", row.c}};
  for (const auto& [prog, want] : runs) {
    if (want.empty()) continue;
    expect_output(prog, row.input, want + "\n");
  }
}

TEST(AmuletExamples, DocumentedTable) {
  const std::vector<Row> rows = {
      {"0 0\n", "0.0000000000", "0", "0.000000000"},
      {"1 0\n", "0.2928932188", "0.29289321881345253828", "0.292893219"},
      {"-1 0\n", "1.7071067812", "-0.29289321881345253828", "-0.292893219"},
      {"3 0\n", "0.8786796564", "0.87867965644035761485", "0.878679656"},
      {"7 0\n", "2.0502525317", "2.050252531694167768", "2.050252532"},
      {"-5 0\n", "8.5355339059", "-1.4644660940672626914", "-1.464466094"},
      {"100 0\n", "29.2893218813", "29.289321881345252052", "29.289321881"},
      // The second number has no effect, and may be missing or unreadable.
      {"100 -7\n", "29.2893218813", "29.289321881345252052", "29.289321881"},
      {"  100\n", "29.2893218813", "29.289321881345252052", "29.289321881"},
      {"100 abc\n", "29.2893218813", "29.289321881345252052", "29.289321881"},
  };
  for (const Row& row : rows) check_row(row);
}

// The ends of each program's range: |x| < 2^30 for amulet_a, every int for the others.
TEST(AmuletExamples, Extremes) {
  const std::vector<Row> rows = {
      {"1073741823 1\n", "314491698.7130943537", "314491698.71309441328", "314491698.713094294"},
      {"-1073741823 1\n", "1832991947.2869055271", "-314491698.71309441328",
       "-314491698.713094294"},
      {"2147483647 1\n", "", "628983397.71908199787", "628983397.719081879"},
      {"-2147483648 1\n", "", "-628983398.01197528839", "-628983398.011975050"},
  };
  for (const Row& row : rows) check_row(row);
  // Past amulet_a's range 8x^2 wraps; the run still ends normally with one line.
  for (const char* x : {"9223372036854775807", "-9223372036854775808", "3037000500"}) {
    RunResult r = run_task("amulet_a", std::string(x) + " 0\n");
    EXPECT_EQ(r.exit_code, 0) << x << describe(r);
    EXPECT_TRUE(!r.output.empty() && r.output.back() == '\n') << x << describe(r);
  }
}

// Rounds a 113-bit value to the extended format, the way every x87 step is rounded.
long double ext(__float128 v) { return (long double)v; }

std::string reference_b(int x) {
  long double q = ext((__float128)x / (__float128)1.4142135623730951);
  double v = (double)ext((__float128)x - (__float128)q);
  std::ostringstream os;
  os.precision(20);
  os << v << '\n';
  return os.str();
}

std::string reference_c(int x) {
  long double p = ext((__float128)0.7071067811865476 * (__float128)x);
  double v = (double)ext((__float128)x - (__float128)p);
  char buf[64];
  snprintf(buf, sizeof buf, "%.9f\n", v);
  return buf;
}

// amulet_a: ten decimals within a few units of the double's precision of the true
// |sqrt(8x^2) - 4x| / 4.
void check_a(long long x, const RunResult& r, unsigned seed) {
  const long double root_half = sqrtl(0.5L);
  long double exact = x >= 0 ? x * (1 - root_half) : -x * (1 + root_half);
  double printed = 0;
  int decimals = -1;
  const std::string& out = r.output;
  size_t dot = out.find('.');
  ASSERT_NE(dot, std::string::npos) << "seed " << seed << " x = " << x << describe(r);
  decimals = (int)(out.size() - dot - 2);
  EXPECT_EQ(decimals, 10) << "seed " << seed << " x = " << x << describe(r);
  EXPECT_EQ(out.back(), '\n');
  printed = std::stod(out);
  EXPECT_LE(std::fabs((long double)printed - exact), 4e-16L * fabsl(exact) + 6e-11L)
      << "seed " << seed << " x = " << x << describe(r);
}

TEST(AmuletRandom, AgreeWithExtendedReference) {
  const unsigned seed = 14101;
  std::mt19937_64 rng(seed);
  for (int round = 0; round < 300; round++) {
    int x;
    switch (round % 3) {
      case 0:
        x = std::uniform_int_distribution<int>(-1000, 1000)(rng);
        break;
      case 1:
        x = std::uniform_int_distribution<int>(-3000000, 3000000)(rng);
        break;
      default:
        x = std::uniform_int_distribution<int>(INT32_MIN, INT32_MAX)(rng);
    }
    const std::string input = std::to_string(x) + " " + std::to_string(round) + "\n";
    RunResult b = run_task("amulet_b", input);
    ASSERT_EQ(b.output, reference_b(x)) << "seed " << seed << " amulet_b x = " << x << describe(b);
    RunResult c = run_task("amulet_c", input);
    ASSERT_EQ(c.output, reference_c(x)) << "seed " << seed << " amulet_c x = " << x << describe(c);
    long long xa = x / 2;  // within amulet_a's range
    RunResult a = run_task("amulet_a", std::to_string(xa) + " 0\n");
    check_a(xa, a, seed);
    if (HasFailure()) return;
  }
}

// x stays 0 when the file ends before it or when it is no number.
TEST(AmuletInput, MissingXIsZero) {
  for (const std::string input : {"", "\n", "   \n\t", "abc 5\n", "- 5\n", "+\n", "x"})
    check_row({input, "0.0000000000", "0", "0.000000000"});
}

// Seeded damage to valid inputs, x pushed to the ends of each width: nothing is refused,
// every run writes one line; never a signal or a sanitizer report.
TEST(AmuletMutations, AlwaysAnswer) {
  const unsigned seed = 141014;
  std::mt19937 rng(seed);
  const std::vector<std::string> bases = {"0 0\n",    "1 0\n",          "-5 3\n",
                                          "100 -7\n", "1073741823 1\n", "  7\n"};
  for (int round = 0; round < 70; round++) {
    const std::string input = mutate(bases[rng() % bases.size()], rng);
    for (const char* program : {"amulet_a", "amulet_b", "amulet_c"}) {
      const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);
      const RunResult r = expect_answer_or_refusal(program, input, where);
      EXPECT_EQ(r.exit_code, 0) << program << " " << where << describe(r);
      EXPECT_TRUE(!r.output.empty() && r.output.back() == '\n' &&
                  r.output.find('\n') == r.output.size() - 1)
          << program << " " << where << describe(r);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
