// Searching programs: the documented cases, the bounds at x = ±len and next to them,
// and random words and x against the rule written out directly; x missing or out of
// range, damaged inputs, and a length that wraps in 32 bits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace {

std::string rule(const std::string& word, long long x, bool strict) {
  bool l = false, r = false;
  for (char c : word) l |= c == 'L', r |= c == 'R';
  long long len = (long long)word.size();
  bool yes =
      (l && r) || (l && (strict ? x < -len : x <= -len)) || (r && (strict ? x > len : x >= len));
  return yes ? "YES\n" : "NO\n";
}

struct Row {
  std::string input, a, b;
};

TEST(SearchingExamples, DocumentedCases) {
  const std::vector<Row> rows = {
      {"LLR 0\n", "YES\n", "YES\n"},
      {"LLR -2147483648\n", "YES\n", "YES\n"},
      {"RLL 2147483647\n", "YES\n", "YES\n"},
      {"RRR 3\n", "YES\n", "NO\n"},
      {"RRR 4\n", "YES\n", "YES\n"},
      {"RRR 2\n", "NO\n", "NO\n"},
      {"RRR -3\n", "NO\n", "NO\n"},
      {"LL -2\n", "YES\n", "NO\n"},
      {"LL -3\n", "YES\n", "YES\n"},
      {"LL -1\n", "NO\n", "NO\n"},
      {"LL 2\n", "NO\n", "NO\n"},
      {"ABC 2147483647\n", "NO\n", "NO\n"},
      {"ABC -2147483648\n", "NO\n", "NO\n"},
      {"lr 5\n", "NO\n", "NO\n"},
      {"lr -5\n", "NO\n", "NO\n"},
      {"xRy 3\n", "YES\n", "NO\n"},
      {"xLy -3 junk\n", "YES\n", "NO\n"},
      {"\n  R\n\n 1", "YES\n", "NO\n"},
      {"R 2147483647\n", "YES\n", "YES\n"},
      {"L -2147483648\n", "YES\n", "YES\n"},
  };
  for (const Row& row : rows) {
    for (auto [prog, want] :
         {std::pair<const char*, std::string>{"searching_a", row.a}, {"searching_b", row.b}}) {
      RunResult r = run_task(prog, row.input);
      EXPECT_EQ(r.exit_code, 0) << prog << " on " << row.input << describe(r);
      EXPECT_EQ(r.output, want) << prog << " on " << row.input << describe(r);
    }
  }
}

// Random words over a few letters, x mostly within one of ±len.
TEST(SearchingRandom, AgreeWithRule) {
  const unsigned seed = 13101;
  std::mt19937 rng(seed);
  const std::string letters = "LRAZlr";
  for (int round = 0; round < 400; round++) {
    int len = std::uniform_int_distribution<int>(1, round % 10 ? 6 : 2000)(rng);
    int alphabet = std::uniform_int_distribution<int>(1, (int)letters.size())(rng);
    int offset = std::uniform_int_distribution<int>(0, (int)letters.size() - alphabet)(rng);
    std::string word;
    for (int i = 0; i < len; i++)
      word += letters[offset + std::uniform_int_distribution<int>(0, alphabet - 1)(rng)];
    long long x = (round % 2 ? len : -len) + std::uniform_int_distribution<int>(-2, 2)(rng);
    if (round % 7 == 0) x = std::uniform_int_distribution<int>(-3000, 3000)(rng);
    const std::string input = word + " " + std::to_string(x) + "\n";
    RunResult a = run_task("searching_a", input);
    ASSERT_EQ(a.output, rule(word, x, false))
        << "seed " << seed << " round " << round << " searching_a on " << input << describe(a);
    RunResult b = run_task("searching_b", input);
    ASSERT_EQ(b.output, rule(word, x, true))
        << "seed " << seed << " round " << round << " searching_b on " << input << describe(b);
  }
}

// x is read as a signed 32-bit number: out of range it is the nearest end, and when the
// file ends before it (or it is no number) it is 0, which no one-sided word passes.
TEST(SearchingInput, MissingOrOutOfRangeX) {
  const std::vector<Row> rows = {
      {"R", "NO\n", "NO\n"},
      {"L", "NO\n", "NO\n"},
      {"L\n  \n", "NO\n", "NO\n"},
      {"RL", "YES\n", "YES\n"},
      {"R abc\n", "NO\n", "NO\n"},
      {"L -\n", "NO\n", "NO\n"},
      {"", "NO\n", "NO\n"},
      {" \n", "NO\n", "NO\n"},
      {"R 2147483648\n", "YES\n", "YES\n"},  // x = 2147483647
      {"RRRRR 99999999999999999999\n", "YES\n", "YES\n"},
      {"L -2147483649\n", "YES\n", "YES\n"},  // x = -2147483648
      {"L -99999999999999999999\n", "YES\n", "YES\n"},
      {"R -99999999999999999999\n", "NO\n", "NO\n"},
  };
  for (const Row& row : rows) {
    expect_output("searching_a", row.input, row.a);
    expect_output("searching_b", row.input, row.b);
  }
}

// Seeded damage to valid inputs, x pushed to ±len and to the ends of the 32-bit range:
// nothing is refused, every run answers YES or NO; never a signal or a sanitizer report.
TEST(SearchingMutations, AlwaysAnswer) {
  const unsigned seed = 131013;
  std::mt19937 rng(seed);
  const std::vector<std::string> words = {"LLR", "RRR", "LL", "ABC", "xRy", "L", "R", "lr"};
  const char* const extremes[] = {"2147483647", "-2147483648", "0", "-1"};
  for (int round = 0; round < 100; round++) {
    const std::string word = words[rng() % words.size()];
    const long long len = (long long)word.size();
    std::string input;
    switch (rng() % 3) {
      case 0:  // x at or next to one of the bounds
        input = word + " " + std::to_string((rng() % 2 ? len : -len) + (long long)(rng() % 3) - 1);
        break;
      case 1:
        input = word + "\n" + extremes[rng() % 4] + "\n";
        break;
      default:
        input = mutate(word + " " + std::to_string((long long)(rng() % 21) - 10) + "\n", rng);
    }
    for (const char* program : {"searching_a", "searching_b"}) {
      const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);
      const RunResult r = expect_answer_or_refusal(program, input, where);
      EXPECT_EQ(r.exit_code, 0) << program << " " << where << describe(r);
      EXPECT_TRUE(r.output == "YES\n" || r.output == "NO\n") << program << " " << where;
      if (HasFailure()) return;
    }
  }
}

// A word of 2147483648 characters: its length read as a signed 32-bit number is
// -2147483648, and -len wraps to the same value, as in 32-bit arithmetic. About 2 GiB of
// memory and up to two minutes per run, so run on request:
// searching_test --gtest_also_run_disabled_tests --gtest_filter='*Huge*'.
TEST(SearchingInput, DISABLED_HugeWordLengthWraps) {
  const long long zeros = 2147483647;  // and one 'L'
  for (auto [program, want] :
       {std::pair<const char*, std::string>{"searching_a", "YES\n"}, {"searching_b", "NO\n"}}) {
    const RunResult r = run_program(program, {}, [&](const std::string& dir) {
      write_sparse(dir + "/searching.in", "", zeros, "L -2147483648\n");
    });
    EXPECT_EQ(r.exit_code, 0) << program << describe(r);
    EXPECT_EQ(r.err, "") << program << describe(r);
    EXPECT_EQ(r.output, want) << program << describe(r);
  }
}

}  // namespace
