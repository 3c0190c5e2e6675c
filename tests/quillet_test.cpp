// Quillet: least remainder of a digit pattern with '?' over fillings without a leading zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::vector<std::string> kExact = {"quillet_a", "quillet_b", "quillet_c"};

// The ending each program writes after the number: "\n" (quillet_b's endl), none in quillet_d.
std::string ending(const std::string& program) { return program == "quillet_d" ? "" : "\n"; }

// Least remainder over every valid filling, by plain enumeration: a '?' in the first
// position of a pattern of two or more characters takes 1 to 9.
void brute_fill(const std::string& p, size_t pos, long long value, long long m, long long& best) {
  if (pos == p.size()) {
    best = std::min(best, value % m);
    return;
  }
  if (p[pos] != '?') {
    brute_fill(p, pos + 1, value * 10 + (p[pos] - '0'), m, best);
    return;
  }
  int first = (pos == 0 && p.size() > 1) ? 1 : 0;
  for (int d = first; d <= 9; d++) brute_fill(p, pos + 1, value * 10 + d, m, best);
}

long long brute_least(const std::string& p, long long m) {
  long long best = m;
  brute_fill(p, 0, 0, m, best);
  return best;
}

std::string input_of(const std::string& pattern, long long m) {
  return pattern + " " + std::to_string(m) + "\n";
}

// A random pattern of LEN characters with Q '?' at random positions.
std::string random_pattern(std::mt19937& rng, int len, int q) {
  std::string p(len, '0');
  for (char& c : p) c = char('0' + rng() % 10);
  std::vector<int> pos(len);
  for (int i = 0; i < len; i++) pos[i] = i;
  std::shuffle(pos.begin(), pos.end(), rng);
  for (int i = 0; i < q; i++) p[pos[i]] = '?';
  return p;
}

// A modulus from one of the ranges that matter: tiny, small, near 2^30, above the number.
long long random_modulus(std::mt19937& rng, int len) {
  switch (rng() % 5) {
    case 0:
      return 1 + rng() % 12;
    case 1:
      return 1 + rng() % 1000;
    case 2:
      return 1 + rng() % 1000000;
    case 3:
      return (1LL << 30) - (long long)(rng() % 2000);
    default: {
      long long p = 1;
      for (int i = 0; i < len && p <= (1LL << 30) / 10; i++) p *= 10;
      return std::min<long long>(1LL << 30, p + rng() % 1000);
    }
  }
}

struct Case {
  std::string program;
  std::string input;
  std::string expected;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) expect_output(c.program, c.input, c.expected);
}

// Every exact program on the same (input, number) rows, each with its own ending.
void expect_exact(const std::vector<std::pair<std::string, std::string>>& rows,
                  const std::vector<std::string>& programs = kExact) {
  std::vector<Case> cases;
  for (const auto& row : rows)
    for (const auto& prog : programs) cases.push_back({prog, row.first, row.second + ending(prog)});
  expect_cases(cases);
}

}  // namespace

TEST(QuilletExamples, OneCharacter) {
  expect_exact({{"? 5\n", "0"},
                {"? 1\n", "0"},
                {"? 1073741824\n", "0"},
                {"7 5\n", "2"},
                {"7 100\n", "7"},
                {"0 3\n", "0"}});
}

TEST(QuilletExamples, NoUnknownDigits) {
  expect_exact({{"123 10\n", "3"},
                {"1234 100\n", "34"},
                {"99999999 1073741824\n", "99999999"},
                {"12345678901234 1073741824\n", std::to_string(12345678901234LL % (1LL << 30))},
                {"100 1\n", "0"}});
}

TEST(QuilletExamples, OnlyUnknownDigits) {
  expect_exact({{"?? 100\n", "10"},
                {"??? 1000\n", "100"},
                {"??? 999\n", "0"},
                {"?? 10\n", "0"},
                {"?? 91\n", "0"},
                {"?? 99\n", "0"},
                {"???? 1073741824\n", "1000"},
                {"?????? 1073741824\n", "100000"}});
}

TEST(QuilletExamples, LongPatternsOnlyUnknownDigitsTakeTheShortcut) {
  // quillet_a answers these from m against 10^len, without enumerating.
  expect_cases({{"quillet_a", "???????????????? 1073741824\n", "0\n"},
                {"quillet_a", "????????? 1000000000\n", "100000000\n"},
                {"quillet_a", "?????????? 1073741824\n", "0\n"}});
}

TEST(QuilletExamples, LeadingUnknownDigit) {
  expect_exact({{"?5 7\n", "0"},
                {"?0 100\n", "10"},
                {"?00 1000\n", "100"},
                {"?0? 1000\n", "100"},
                {"?99 100\n", "99"}});
}

TEST(QuilletExamples, KnownLeadingZeroIsADigit) {
  expect_exact({{"0? 7\n", "0"}, {"0? 100\n", "0"}, {"0?? 1000\n", "0"}, {"00 5\n", "0"}});
}

TEST(QuilletExamples, SumWrapsPastModulus) {
  expect_exact({{"1? 13\n", "0"}, {"12? 7\n", "0"}, {"9?9 1000\n", "909"}, {"1?? 97\n", "0"}});
}

TEST(QuilletExamples, SumsNearTwoToTheThirty) {
  // Remainders close to m = 2^30 whose sums reach nearly 2^31.
  const long long m = 1LL << 30;
  for (const char* p : {"107374182?", "?073741823", "10737?182?", "21474836??", "1?7?7?1?2?"}) {
    long long want = brute_least(p, m);
    expect_exact({{input_of(p, m), std::to_string(want)}});
  }
}

TEST(QuilletExamples, WhitespaceAndTrailingText) {
  expect_exact(
      {{"  1?\n\n  13   ", "0"}, {"?5\t7 trailing words 99\n", "0"}, {"1?\r\n13\r\n", "0"}});
}

TEST(QuilletExamples, EndingsAreExact) {
  expect_cases({{"quillet_a", "123 10\n", "3\n"},
                {"quillet_b", "123 10\n", "3\n"},
                {"quillet_c", "123 10\n", "3\n"},
                {"quillet_d", "123 10\n", "3"}});
}

TEST(QuilletExamples, OddLengthPutsTheExtraCharacterRight) {
  // For 12? the left half is 1 and the right half 2?, scaled by 100.
  expect_exact({{"12? 1000\n", "120"}, {"?2? 50\n", "20"}, {"1???? 100000\n", "10000"}});
}

// Each exact program against the brute force on many seeded random patterns of up to
// 8 characters and 6 '?', including the shapes that steer the two groups or halves.
class QuilletRandom : public ::testing::TestWithParam<std::string> {};

TEST_P(QuilletRandom, MatchesBruteForce) {
  const std::string prog = GetParam();
  const unsigned seed = 20261216;
  std::mt19937 rng(seed);
  for (int iter = 0; iter < 500; iter++) {
    int len = 1 + (int)(rng() % 8);
    int q = (int)(rng() % (std::min(len, 6) + 1));
    std::string p = random_pattern(rng, len, q);
    switch (iter % 6) {
      case 0:  // leading '?'
        if (q > 0 && p[0] != '?') p[p.find('?')] = p[0], p[0] = '?';
        break;
      case 1:  // known leading '0'
        if (p[0] != '?') p[0] = '0';
        break;
      case 2:  // only '?'
        if (len <= 6) p = std::string(len, '?');
        break;
      default:
        break;
    }
    if (iter < 20) p = iter % 2 ? "?" : std::string(1, char('0' + iter / 2));
    long long m = random_modulus(rng, len);
    std::string input = input_of(p, m);
    std::string want = std::to_string(brute_least(p, m)) + ending(prog);
    RunResult r = run_task(prog, input);
    ASSERT_EQ(r.output, want) << "seed " << seed << " iteration " << iter << " input \"" << input
                              << "\": " << describe(r);
  }
}

INSTANTIATE_TEST_SUITE_P(Exact, QuilletRandom, ::testing::ValuesIn(kExact),
                         [](const auto& info) { return info.param; });

// The three exact programs agree on patterns too long for the brute force.
TEST(QuilletAgreement, LongerPatterns) {
  const unsigned seed = 580;
  std::mt19937 rng(seed);
  for (int iter = 0; iter < 150; iter++) {
    int len = 9 + (int)(rng() % 6);  // up to 14 characters, quillet_c's longest
    int q = (int)(rng() % 10);
    std::string p = random_pattern(rng, len, q);
    if (iter % 4 == 0 && q > 0 && p[0] != '?') p[p.find('?')] = p[0], p[0] = '?';
    long long m = random_modulus(rng, len);
    std::string input = input_of(p, m);
    std::string first;
    for (const auto& prog : kExact) {
      RunResult r = run_task(prog, input);
      ASSERT_EQ(r.exit_code, 0) << prog << " on \"" << input << "\": " << describe(r);
      if (first.empty()) first = r.output;
      ASSERT_EQ(r.output, first) << "seed " << seed << " iteration " << iter << " input \"" << input
                                 << "\": " << prog << " disagrees with quillet_a";
    }
  }
}

// quillet_d spends 1.9 s of processor time on every run, so only a few runs.
TEST(QuilletRandomSearch, WithoutUnknownDigitsGivesTheExactRemainder) {
  expect_cases({{"quillet_d", "123456789012345678 1000000007\n",
                 std::to_string(123456789012345678LL % 1000000007LL)}});
}

TEST(QuilletRandomSearch, ModulusIsSixtyFourBit) {
  expect_cases({{"quillet_d", "123456789012345678 999999999999999999\n", "123456789012345678"}});
}

TEST(QuilletRandomSearch, NeverBelowTheLeastRemainder) {
  const std::string input = "?3?7? 9973\n";
  const long long least = brute_least("?3?7?", 9973);
  RunResult r = run_task("quillet_d", input);
  ASSERT_EQ(r.exit_code, 0) << describe(r);
  ASSERT_FALSE(r.output.empty()) << describe(r);
  ASSERT_EQ(r.output.find_first_not_of("0123456789"), std::string::npos) << describe(r);
  long long got = std::stoll(r.output);
  EXPECT_GE(got, least) << describe(r);
  EXPECT_LT(got, 9973) << describe(r);
}

TEST(QuilletRandomSearch, SingleUnknownNeverTakesZero) {
  // A drawn 0 in the first position becomes 1, so ? with m = 10 never reaches 0.
  expect_cases({{"quillet_d", "? 10\n", "1"}});
}
