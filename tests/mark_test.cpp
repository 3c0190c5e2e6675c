// Mark programs: the documented table, and random words (exact halves above all)
// against the answer computed with exact integer comparisons.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const char* const kPrograms[] = {"mark_a", "mark_b", "mark_c"};

// The answer letter: max(vmax - 1, mean rounded), a half going up when half_up.
std::string expected(const std::string& word, bool half_up) {
  long long sum = 0, n = (long long)word.size();
  int vmax = 0;
  for (char ch : word) {
    sum += ch - 'A';
    vmax = std::max(vmax, ch - 'A');
  }
  long long r = sum / n;  // sum >= 0: floor
  long long twice_rest = 2 * (sum - r * n);
  if (twice_rest > n || (twice_rest == n && half_up)) r++;
  return std::string(1, (char)('A' + std::max<long long>(vmax - 1, r))) + "\n";
}

TEST(MarkExamples, DocumentedTable) {
  struct Row {
    std::string word, a, b, c;
  };
  const std::vector<Row> rows = {
      {"A", "A", "A", "A"},    {"Z", "Z", "Z", "Z"},          {"AB", "A", "B", "A"},
      {"CD", "C", "D", "C"},   {"YZ", "Y", "Z", "Y"},         {"ACCC", "B", "C", "B"},
      {"AZ", "Y", "Y", "Y"},   {"ABC", "B", "B", "B"},        {"ABCD", "C", "C", "C"},
      {"AAAB", "A", "A", "A"}, {"YYZ", "Y", "Y", "Y"},        {"YZZ", "Z", "Z", "Z"},
      {"WORD", "V", "V", "V"}, {"\n\t  AB\n", "A", "B", "A"}, {"AB CDEF\n", "A", "B", "A"},
  };
  for (const Row& row : rows) {
    const std::string want[3] = {row.a, row.b, row.c};
    for (int p = 0; p < 3; p++) {
      RunResult r = run_task(kPrograms[p], row.word);
      EXPECT_EQ(r.exit_code, 0) << kPrograms[p] << " on " << row.word << describe(r);
      EXPECT_EQ(r.output, want[p] + "\n") << kPrograms[p] << " on " << row.word << describe(r);
    }
  }
}

// Random words; half of them built so that the mean is exactly vmax - 1/2.
TEST(MarkRandom, AgreeWithExactRounding) {
  const unsigned seed = 11101;
  std::mt19937 rng(seed);
  for (int round = 0; round < 400; round++) {
    std::string word;
    if (round % 2 == 0) {
      // k letters at vmax and k at vmax - 1, then pairs that keep the mean where it is.
      int vmax = std::uniform_int_distribution<int>(1, 25)(rng);
      int k = std::uniform_int_distribution<int>(1, 6)(rng);
      for (int i = 0; i < k; i++) word += (char)('A' + vmax), word += (char)('A' + vmax - 1);
      std::shuffle(word.begin(), word.end(), rng);
    } else {
      int len = std::uniform_int_distribution<int>(1, round % 3 ? 8 : 40)(rng);
      int lo = std::uniform_int_distribution<int>(0, 25)(rng);
      int hi = std::uniform_int_distribution<int>(lo, std::min(25, lo + (round % 5) + 1))(rng);
      for (int i = 0; i < len; i++)
        word += (char)('A' + std::uniform_int_distribution<int>(lo, hi)(rng));
    }
    const std::string down = expected(word, false), up = expected(word, true);
    const std::string want[3] = {down, up, down};
    for (int p = 0; p < 3; p++) {
      RunResult r = run_task(kPrograms[p], word + "\n");
      ASSERT_EQ(r.output, want[p]) << "seed " << seed << " round " << round << " " << kPrograms[p]
                                   << " on " << word << describe(r);
    }
  }
}

// Long words: the sums stay exact and the mean's halves still round each program's way.
TEST(MarkLong, LongWords) {
  std::vector<std::string> words = {
      std::string(200000, 'Z'),
      std::string(150000, 'Y') + std::string(150000, 'Z'),  // exact half below Z
      std::string(99999, 'A') + "B",
      std::string(100000, 'M') + std::string(100001, 'N'),
  };
  for (const std::string& w : words) {
    const std::string down = expected(w, false), up = expected(w, true);
    const std::string want[3] = {down, up, down};
    for (int p = 0; p < 3; p++) {
      RunResult r = run_task(kPrograms[p], w);
      EXPECT_EQ(r.output, want[p])
          << kPrograms[p] << " on a word of " << w.size() << " letters" << describe(r);
    }
  }
}

}  // namespace
