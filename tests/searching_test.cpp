// Searching programs: the documented cases, the bounds at x = ±len and next to them,
// and random words and x against the rule written out directly.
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

}  // namespace
