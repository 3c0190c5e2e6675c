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

namespace {

struct Refusal {
  std::string program;
  std::string input;
  std::string fragment;
};

// A token of N bytes, none of them whitespace, cycling through high bytes, NUL and marks.
std::string binary_token(size_t n) {
  static const char bytes[] = {'\x80', '\xff', '\0', '#', '\x01', '\x7f', '\xe9', '?', '7'};
  std::string s;
  for (size_t i = 0; i < n; i++) s.push_back(bytes[i % sizeof bytes]);
  return s;
}

}  // namespace

TEST(QuilletRefusals, EachProgramRefusesWhatItCannotHold) {
  const std::vector<Refusal> table = {
      // The modulus: missing, no number, zero (also written -0 or after a sign).
      {"quillet_a", "12\n", "no modulus after the pattern"},
      {"quillet_a", "1?3", "no modulus after the pattern"},
      {"quillet_a", "1?3 m=5\n", "the modulus after the pattern is not a number"},
      {"quillet_a", "1?3 0\n", "m = 0 cannot divide"},
      {"quillet_a", "1?3 -0\n", "m = 0 cannot divide"},
      {"quillet_a", "1?3 -\n", "the modulus after the pattern is not a number"},
      {"quillet_b", "", "no pattern"},
      {"quillet_b", " \n\t\n", "no pattern"},
      {"quillet_b", "?\n", "no modulus after the pattern"},
      {"quillet_b", "1?3 abc\n", "the modulus after the pattern is not a number"},
      {"quillet_b", "1?3 0\n", "m = 0 cannot divide"},
      {"quillet_b", "1?3 -0\n", "m = 0 cannot divide"},
      {"quillet_c", "", "no pattern"},
      {"quillet_c", "??\n", "no modulus after the pattern"},
      {"quillet_c", "1?3 ?\n", "the modulus after the pattern is not a number"},
      {"quillet_c", "1?3 0\n", "m = 0 cannot divide"},
      {"quillet_c", "1?3 -x\n", "the modulus after the pattern is not a number"},
      {"quillet_d", "", "no pattern"},
      {"quillet_d", "1?3\n", "no modulus after the pattern"},
      {"quillet_d", "? x\n", "the modulus after the pattern is not a number"},
      {"quillet_d", "1?3 0\n", "m = 0 cannot divide"},
      {"quillet_d", "1?3 -0\n", "m = 0 cannot divide"},
      // The pattern: longer than the table of powers or a half's 32-bit value.
      {"quillet_a", "123456789012345678 5\n",
       "the pattern has 18 characters, above the longest 17"},
      {"quillet_a", std::string(18, '?') + " 5\n", "18 characters, above the longest 17"},
      {"quillet_a", std::string(17, '?') + " 5\n",
       "a pattern made only of '?' has 17 characters, above the longest 16"},
      {"quillet_a", binary_token(5000) + " 7\n", "the pattern has 5000 characters"},
      {"quillet_a", std::string(3000, '9') + " 7\n", "the pattern has 3000 characters"},
      {"quillet_b", "1234567890123456789 5\n",
       "the pattern has 19 characters, above the longest 18"},
      {"quillet_b", binary_token(6000) + " 7\n", "the pattern has 6000 characters"},
      {"quillet_c", "123456789012345 5\n", "the pattern has 15 characters, above the longest 14"},
      {"quillet_c", std::string(15, '?') + " 5\n", "15 characters, above the longest 14"},
      {"quillet_c", binary_token(400) + "\n7\n", "the pattern has 400 characters"},
      // quillet_b: a half whose fillings a table cannot hold.
      {"quillet_b", "?????????123456789 7\n",
       "the left half of the pattern has 900000000 fillings, above the capacity 536870911"},
      {"quillet_b", "123456789????????? 7\n",
       "the right half of the pattern has 1000000000 fillings, above the capacity 536870911"},
      {"quillet_b", "12345678????????? 7\n", "the right half of the pattern has 1000000000"},
      {"quillet_b", std::string(18, '?') + " 7\n", "the left half of the pattern has 900000000"},
  };
  for (const Refusal& r : table) expect_refusal(r.program, r.input, r.fragment);
}

TEST(QuilletRefusals, AnswersThatNeverDivideStay) {
  // quillet_a's '?' and its shortcut for patterns made only of '?' (and quillet_c's '?')
  // answer without dividing by m, so a missing or non-positive m is not refused there.
  expect_cases({{"quillet_a", "", "0\n"},
                {"quillet_a", "?\n", "0\n"},
                {"quillet_c", "?\n", "0\n"},
                {"quillet_a", "?? -5\n", "0\n"},
                {"quillet_a", "???\n", "0\n"},
                {"quillet_a", "????????? 0\n", "0\n"}});
}

// A negative m divides like any other, each remainder taking the sign of its value: every
// remainder of quillet_a and quillet_c lies above m, so they answer m itself, while
// quillet_b and quillet_d answer their least remainder.
TEST(QuilletNegativeModulus, AnsweredAsTheProgramsDivide) {
  const std::string int_min_half = "\x1b,),(-*,(";  // nine bytes whose value is -2^31
  expect_cases({
      {"quillet_a", "12 -7\n", "-7\n"},
      {"quillet_b", "12 -7\n", "5\n"},
      {"quillet_c", "12 -7\n", "-7\n"},
      {"quillet_a", "?5 -3\n", "-3\n"},
      {"quillet_b", "?5 -3\n", "2\n"},
      {"quillet_c", "?5 -3\n", "-3\n"},
      // By -1 every remainder is 0, also that of quillet_b's halves of value -2^31.
      {"quillet_a", "12 -1\n", "-1\n"},
      {"quillet_b", "12 -1\n", "0\n"},
      {"quillet_c", "12 -1\n", "-1\n"},
      {"quillet_b", "123456789" + int_min_half + " -1\n", "0\n"},
      {"quillet_b", int_min_half + "123456789 -1\n", "0\n"},
      // Near -2^31 m - g wraps as in 32-bit arithmetic; a number below the 32-bit range
      // is read as -2^31.
      {"quillet_a", "1?3 -2147483648\n", "-2147483648\n"},
      {"quillet_b", "1?3 -2147483648\n", "103\n"},
      {"quillet_c", "1?3 -2147483648\n", "-2147483648\n"},
      {"quillet_a", "1?3 -99999999999\n", "-2147483648\n"},
      {"quillet_b", "1?3 -99999999999\n", "103\n"},
      {"quillet_c", "1?3 -99999999999\n", "-2147483648\n"},
      {"quillet_a", "9?9?9?9?9?9?9 -2147483000\n", "-2147483000\n"},
      {"quillet_b", "9?9?9?9?9?9?9 -2147483000\n", "12460909\n"},
      {"quillet_c", "9?9?9?9?9?9?9 -2147483000\n", "-2147483000\n"},
      {"quillet_b", "214748364?9?9 -2147483647\n", "-2147482740\n"},
      // "?" and quillet_a's shortcut for patterns made only of '?' answer 0 for every m;
      // quillet_c enumerates those patterns.
      {"quillet_a", "? -5\n", "0\n"},
      {"quillet_b", "? -5\n", "0\n"},
      {"quillet_c", "? -5\n", "0\n"},
      {"quillet_a", "?? -5\n", "0\n"},
      {"quillet_b", "?? -5\n", "0\n"},
      {"quillet_c", "?? -5\n", "-5\n"},
  });
}

namespace {

// Every value of a half of quillet_b's split; LEADING: its first '?' takes 1 to 9.
void half_values(const std::string& part, bool leading, size_t pos, long long value,
                 std::vector<long long>& out) {
  if (pos == part.size()) {
    out.push_back(value);
    return;
  }
  if (part[pos] != '?') {
    half_values(part, leading, pos + 1, value * 10 + (part[pos] - '0'), out);
    return;
  }
  for (int d = (pos == 0 && leading) ? 1 : 0; d <= 9; d++)
    half_values(part, leading, pos + 1, value * 10 + d, out);
}

// quillet_b's answer for a pattern of digits and '?' and a negative m down to -2^30: the
// remainders are those by |m|, every sum of two is at least 0 and so not below m, and
// each right remainder meets the least scaled left one.
long long half_split_least(const std::string& p, long long m) {
  const long long mod = -m;
  const size_t left_len = p.size() / 2;
  long long scale = 1;
  for (size_t i = left_len; i < p.size(); i++) scale *= 10;
  std::vector<long long> left, right;
  half_values(p.substr(0, left_len), true, 0, 0, left);
  half_values(p.substr(left_len), false, 0, 0, right);
  long long least_left = mod;
  for (long long v : left) least_left = std::min(least_left, v % mod * (scale % mod) % mod);
  long long best = mod;
  for (long long v : right) best = std::min(best, (v % mod + least_left) % mod);
  return best;
}

}  // namespace

// Seeded random patterns against negative moduli: quillet_a and quillet_c answer m on
// any bytes (0 for "?" and for quillet_a's patterns made only of '?'), m being -2^31
// when the number is below the 32-bit range; quillet_b on digit patterns with m down to
// -2^30 as half_split_least gives it.
class QuilletNegativeRandom : public ::testing::TestWithParam<std::string> {};

TEST_P(QuilletNegativeRandom, MatchesTheDivision) {
  const std::string prog = GetParam();
  const unsigned seed = 20261219;
  std::mt19937 rng(seed);
  static const char odd[] = {'\x80', '\xff', '\0', '#', '/', '\x01', '\x7f', 'A', '\xe9'};
  for (int iter = 0; iter < 100; iter++) {
    int len = 1 + (int)(rng() % 8);
    int q = (int)(rng() % (std::min(len, 6) + 1));
    std::string p = random_pattern(rng, len, q);
    if (iter % 5 == 0 && len > 1) p = std::string(len, '?');
    if (iter % 5 == 1 && q > 0 && p[0] != '?') p[p.find('?')] = p[0], p[0] = '?';
    if (prog != "quillet_b")
      for (char& c : p)
        if (c != '?' && rng() % 4 == 0) c = odd[rng() % sizeof odd];
    long long m;         // the modulus divided by
    std::string m_text;  // as written, when it is past the 32-bit range
    switch (rng() % 6) {
      case 0:
        m = -1 - (long long)(rng() % 3);
        break;
      case 1:
        m = -1 - (long long)(rng() % 1000);
        break;
      case 2:
        m = -1 - (long long)(rng() % 1000000);
        break;
      case 3:
        m = -(1LL << 30) + (long long)(rng() % 2000);
        break;
      case 4:
        m = -(1LL << 31) + (long long)(rng() % 1000);
        break;
      default:
        m = -(1LL << 31);
        m_text = "-" + std::to_string((1ULL << 31) + 1 + rng() % 1000000);
        break;
    }
    if (prog == "quillet_b" && m < -(1LL << 30)) m = -(1LL << 30), m_text.clear();
    const std::string input = p + " " + (m_text.empty() ? std::to_string(m) : m_text) + "\n";
    long long want;
    if (prog == "quillet_b")
      want = half_split_least(p, m);
    else if (p == "?" || (prog == "quillet_a" && p.find_first_not_of('?') == std::string::npos))
      want = 0;
    else
      want = m;
    RunResult r = run_task(prog, input);
    ASSERT_EQ(r.output, std::to_string(want) + ending(prog))
        << "seed " << seed << " iteration " << iter << " input \"" << input
        << "\": " << describe(r);
    ASSERT_TRUE(r.err.empty()) << describe(r);
  }
}

INSTANTIATE_TEST_SUITE_P(Exact, QuilletNegativeRandom, ::testing::ValuesIn(kExact),
                         [](const auto& info) { return info.param; });

TEST(QuilletRandomSearch, NegativeModulus) {
  // The value 2^63 wraps to -2^63, whose remainder by -1 is 0; a number below the 64-bit
  // range is read as -2^63.
  expect_cases({{"quillet_d", "12 -7\n", "5"},
                {"quillet_d", "?5 -3\n", "0"},
                {"quillet_d", "9223372036854775808 -1\n", "0"},
                {"quillet_d", "1?3 -99999999999999999999\n", "103"}});
}

TEST(QuilletLimits, PatternsAtTheLongestAnswer) {
  const std::string a17 = "1234567890123456?", a17b = "?23456789012345?7";
  const std::string b18 = "12345678?12345678?", b18b = "999999999999999999";
  const std::string c14 = "1?345678?0123?", c14b = "?2345678901234";
  std::vector<Case> cases;
  auto add = [&](const std::string& prog, const std::string& p, long long m) {
    cases.push_back({prog, input_of(p, m), std::to_string(brute_least(p, m)) + ending(prog)});
  };
  for (long long m : {1000003LL, 1LL << 30}) {
    add("quillet_a", a17, m);
    add("quillet_a", a17b, m);
    add("quillet_b", a17, m);
    add("quillet_b", b18, m);
    add("quillet_b", b18b, m);
    for (const auto& prog : kExact) add(prog, c14, m), add(prog, c14b, m);
  }
  // The longest pattern made only of '?' that quillet_a's shortcut takes.
  cases.push_back({"quillet_a", std::string(16, '?') + " 2147483647\n", "0\n"});
  expect_cases(cases);
}

TEST(QuilletLimits, SumsPastTwoToTheThirtyWrapAsIn32Bits) {
  // m above 2^30 is not refused: the sum of two remainders wraps past 2^31 and the
  // answer is what 32-bit arithmetic gives, the same as before any checks were added.
  expect_cases({{"quillet_a", "214748364?9?9 2147483647\n", "909\n"},
                {"quillet_b", "214748364?9?9 2147483647\n", "-2147482740\n"},
                {"quillet_c", "214748364?9?9 2147483647\n", "909\n"},
                {"quillet_a", "1?3?5?7?9?1?3? 2147483647\n", "-2147479149\n"},
                {"quillet_b", "1?3?5?7?9?1?3? 2147483647\n", "-2146693030\n"},
                {"quillet_c", "1?3?5?7?9?1?3? 2147483647\n", "-2147479149\n"},
                {"quillet_a", "2147483646? 2147483647\n", "2147483637\n"},
                {"quillet_b", "2147483646? 2147483647\n", "2147483637\n"}});
}

TEST(QuilletLimits, OtherCharactersEnterByTheirCode) {
  // Bytes that are no digits add their code minus '0', which may be negative; at the
  // longest patterns the values wrap as in the programs' own widths.
  const std::string hi14 = "\x80\xff\x80\xff\x80\xff\x80\xff\x80\xff\x80\xff\x80?";
  expect_exact({{"#?##/?\x7f 1000003\n", "-942985"}, {hi14 + " 999983\n", "-437107"}});
  expect_cases({{"quillet_a", std::string(16, '\x80') + "? 2147483647\n", "-1773487861\n"},
                {"quillet_a", std::string(16, '\x7f') + "? 2147483647\n", "344594580\n"},
                {"quillet_a", std::string(16, '\xff') + "? 1000000007\n", "-633333310\n"},
                {"quillet_b", std::string(17, '\x80') + "? 2147483647\n", "-1292429421\n"},
                {"quillet_b", std::string(17, '\x7f') + "? 2147483647\n", "1593430233\n"},
                {"quillet_b", std::string(18, '\x80') + " 1000000007\n", "484314420\n"}});
}

TEST(QuilletRandomSearch, LongPatternWrapsAtTheLargestModulus) {
  // 19 nines wrap past 2^63 in the 64-bit value; m is the largest 64-bit integer.
  expect_cases({{"quillet_d", "9999999999999999999 9223372036854775807\n",
                 std::to_string((long long)(9999999999999999999ULL))}});
}

namespace {

// The longest pattern each exact program takes, and lengths made only of '?' that reach
// its checks quickly (quillet_b's all-'?' patterns below 17 build tables of 10^8).
int longest(const std::string& program) {
  return program == "quillet_a" ? 17 : program == "quillet_c" ? 14 : 18;
}

std::vector<int> unknown_only_lengths(const std::string& program) {
  if (program == "quillet_a") return {16, 17};
  if (program == "quillet_b") return {17, 18};
  return {15, 16};
}

std::string random_digits(std::mt19937& rng, size_t n) {
  std::string s;
  for (size_t i = 0; i < n; i++) s.push_back(char('0' + rng() % 10));
  return s;
}

// One damage aimed at the quillet checks, chosen by KIND: the modulus replaced by an
// edge of its width, removed or made no number; the pattern taken to its longest and
// past it, made only of '?', given a half of nine '?', or given bytes that are no digits;
// the input emptied; one of the generic damages; or m past 2^30.
std::string quillet_mutation(const std::string& program, const std::string& input, int kind,
                             int round, std::mt19937& rng) {
  static const std::vector<std::string> moduli = {"0",
                                                  "-1",
                                                  "1",
                                                  "1073741824",
                                                  "1073741825",
                                                  "2147483647",
                                                  "2147483648",
                                                  "-2147483648",
                                                  "9223372036854775807",
                                                  "-9223372036854775808",
                                                  "-99999999999999999999",
                                                  "x",
                                                  ""};
  const size_t space = input.find(' ');
  std::string pattern = input.substr(0, space);
  const std::string rest = input.substr(space);
  switch (kind) {
    case 0:
    case 1: {
      const std::string& m = moduli[(2 * round + kind) % moduli.size()];
      return pattern + (m.empty() ? "\n" : " " + m + "\n");
    }
    case 2: {  // one past the longest, the longest, far past it
      const size_t lengths[] = {size_t(longest(program) + 1), size_t(longest(program)), 5000, 40};
      const size_t want = lengths[round % 4];
      if (pattern.size() < want) pattern += random_digits(rng, want - pattern.size());
      return pattern.substr(0, want) + rest;
    }
    case 3: {
      const std::vector<int> lengths = unknown_only_lengths(program);
      return std::string(lengths[round % lengths.size()], '?') + rest;
    }
    case 4:  // a half of nine '?'
      return (round % 2 ? std::string(9, '?') + random_digits(rng, 9)
                        : random_digits(rng, 9) + std::string(9, '?')) +
             rest;
    case 5: {  // bytes that are no digits, at the longest pattern
      static const char odd[] = {'\x80', '\xff', '\0', '#', '/', '\x01', '\x7f', 'A', '\xe9'};
      if ((int)pattern.size() < longest(program))
        pattern += random_digits(rng, longest(program) - pattern.size());
      for (char& c : pattern)
        if (c != '?' && rng() % 2) c = odd[rng() % sizeof odd];
      return pattern + rest;
    }
    case 6:
      return round % 2 ? std::string("") : std::string(" \n\t");
    case 9: {  // m past 2^30 on remainders spread over it, so that their sums pass 2^31
      const long long m = round % 3 == 0   ? 2147483647LL
                          : round % 3 == 1 ? 2000000000LL + rng() % 147483647
                                           : (1LL << 30) + 1 + rng() % 1000000000;
      return input_of(random_pattern(rng, std::min(longest(program), 14), 6), m);
    }
    default:
      return mutate(input, rng);
  }
}

// Runs ROUNDS rounds of the mutations above on the given valid inputs; every run must
// answer or refuse by the contract. Returns the standard error of every refusal.
std::vector<std::string> mutated_runs(const std::string& program,
                                      const std::vector<std::string>& valid,
                                      const std::vector<int>& kinds, int rounds, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::string> refusals;
  int answers = 0;
  for (int round = 0; round < rounds; round++) {
    for (int kind : kinds) {
      const std::string& base = valid[rng() % valid.size()];
      const std::string input = quillet_mutation(program, base, kind, round, rng);
      const std::string context = "seed " + std::to_string(seed) + " round " +
                                  std::to_string(round) + " kind " + std::to_string(kind);
      RunResult r = expect_answer_or_refusal(program, input, context);
      if (::testing::Test::HasFailure()) return refusals;
      if (r.exit_code == 0)
        answers++;
      else
        refusals.push_back(r.err);
    }
  }
  EXPECT_GT(answers, 0) << program << ": no mutated input was answered";
  return refusals;
}

void expect_reached(const std::string& program, const std::vector<std::string>& refusals,
                    const std::vector<std::string>& fragments) {
  for (const auto& fragment : fragments) {
    bool seen = false;
    for (const auto& err : refusals) seen = seen || err.find(fragment) != std::string::npos;
    EXPECT_TRUE(seen) << program << ": no mutation reached the check \"" << fragment << "\"";
  }
}

const std::vector<std::string> kValidInputs = {
    "1?2?3 97\n", "?5 7\n", "12345678901234 1073741824\n", "?0?1?2?3?4?5?6 1000000\n",
    "9876543?123456 1000003\n"};

}  // namespace

class QuilletMutations : public ::testing::TestWithParam<std::string> {};

TEST_P(QuilletMutations, EveryRunAnswersOrRefuses) {
  const std::string prog = GetParam();
  const std::vector<std::string> refusals =
      mutated_runs(prog, kValidInputs, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 8, 20261217);
  std::vector<std::string> checks = {
      "no modulus after the pattern", "the modulus after the pattern is not a number",
      "m = 0 cannot divide", "no pattern", "above the longest " + std::to_string(longest(prog))};
  if (prog == "quillet_a") {
    checks.push_back("a pattern made only of '?'");
    checks.erase(std::find(checks.begin(), checks.end(), "no pattern"));  // "" answers 0
  }
  if (prog == "quillet_b") checks.push_back("left half"), checks.push_back("right half");
  expect_reached(prog, refusals, checks);
}

INSTANTIATE_TEST_SUITE_P(Exact, QuilletMutations, ::testing::ValuesIn(kExact),
                         [](const auto& info) { return info.param; });

// quillet_d answers after 1.9 s of processor time, so a handful of runs: its modulus
// checks, a pattern far past 18 characters and bytes that are no digits.
TEST(QuilletRandomSearch, MutatedRunsAnswerOrRefuse) {
  const std::vector<std::string> refusals = mutated_runs(
      "quillet_d", {"1?2?3 97\n", "9876543?123456 1000003\n"}, {0, 1, 2, 5, 6, 7}, 1, 20261218);
  expect_reached("quillet_d", refusals, {"m = 0 cannot divide", "no pattern"});
}
