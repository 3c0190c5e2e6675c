// Mark programs: the documented table, and random words (exact halves above all)
// against the answer computed with exact integer comparisons; words of any bytes and
// of lengths that wrap the 32-bit sums against the programs' formulas; the input
// without a word, which is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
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

// A word given as runs of one byte each: (byte, how many times).
using Runs = std::vector<std::pair<char, long long>>;

Runs runs_of(const std::string& word) {
  Runs runs;
  for (char ch : word) {
    if (!runs.empty() && runs.back().first == ch) {
      runs.back().second++;
    } else {
      runs.push_back({ch, 1});
    }
  }
  return runs;
}

// The answer line of PROGRAM by its formulas, for any bytes: signed 8-bit codes,
// sums wrapping modulo 2^32, the letter written as the low byte of its code.
std::string formula_answer(const std::string& program, const Runs& word) {
  long long n = 0;
  for (const auto& run : word) n += run.second;
  int code = 0;
  if (program == "mark_a") {
    int dmin = 30;
    uint32_t sum = 0;
    for (const auto& [ch, count] : word) {
      const int d = 90 - (signed char)ch;
      dmin = std::min(dmin, d);
      sum += (uint32_t)d * (uint32_t)count;
    }
    const int len = (int)n;
    const int q = (int)(sum + (uint32_t)(len / 2)) / len;
    code = 90 - std::min(dmin + 1, q);
  } else {
    int vmax = 0;
    uint32_t sum = 0;
    for (const auto& [ch, count] : word) {
      const int v = (signed char)ch - 65;
      vmax = std::max(vmax, v);
      sum += (uint32_t)v * (uint32_t)count;
    }
    int r;
    if (program == "mark_b") {
      const double mean = (double)((long double)(int)sum / (long double)n);
      r = (int)std::round(mean);
    } else {
      const long double mean = (long double)(int)sum / (long double)n;
      const int t = (int)mean;
      r = mean - t > 0.5L ? t + 1 : t;
    }
    code = 65 + std::max(vmax - 1, r);
  }
  return std::string(1, (char)(unsigned char)code) + "\n";
}

bool is_blank(char ch) { return std::string(" \t\n\v\f\r").find(ch) != std::string::npos; }

// The word that stream extraction takes from INPUT.
std::string first_word(const std::string& input) {
  size_t from = 0;
  while (from < input.size() && is_blank(input[from])) from++;
  size_t to = from;
  while (to < input.size() && !is_blank(input[to])) to++;
  return input.substr(from, to - from);
}

TEST(MarkFormulas, GuardsTheReference) {
  // Capital-letter words: the exact rounding above, every program's way.
  for (const std::string word : {"A", "AB", "ACCC", "YZ", "WORD", "AAAB", "YZZ"}) {
    EXPECT_EQ(formula_answer("mark_a", runs_of(word)), expected(word, false)) << word;
    EXPECT_EQ(formula_answer("mark_b", runs_of(word)), expected(word, true)) << word;
    EXPECT_EQ(formula_answer("mark_c", runs_of(word)), expected(word, false)) << word;
  }
  EXPECT_EQ(formula_answer("mark_a", {{'a', 1}}), "a\n");
  EXPECT_EQ(formula_answer("mark_b", {{'\0', 1}}), "@\n");  // max(-1, -65) = -1
}

// Bytes other than capital letters enter the formulas with their signed codes; the
// printed letter is the low byte of the code, whatever its value.
TEST(MarkFormulas, AnyBytes) {
  const std::vector<std::string> words = {
      "a",
      "z",
      "abc",
      "Zz",
      "0",
      "AZaz09",
      "@",
      "[",
      "\x7f",
      "\x80",
      "\xff",
      "\x80\x80Z",
      std::string(1, '\0'),
      std::string("A\0B", 3),
      "\xe9t\xe9",
      "Hello!",
      "\x01\x02",
      "AAA\xffZZ",
      "\x80\x7f\x80\x7f",
  };
  for (const std::string& word : words)
    for (const char* program : kPrograms)
      expect_output(program, word + "\n", formula_answer(program, runs_of(word)), "bytes");
}

// Words long enough that the 32-bit sums (and mark_a's sum plus n / 2) wrap: the
// answer follows the wrapped sum, as in 32-bit arithmetic.
TEST(MarkLong, SumsWrapModulo32Bits) {
  const std::vector<Runs> words = {
      {{'\x80', 12000000}},                      // every sum past the 32-bit range
      {{'\x80', 9850000}},                       // mark_a: the sum just below 2^31
      {{'\x80', 9851000}},                       // and just past it
      {{'\x80', 9845000}, {'\0', 2}, {'Z', 9}},  // sum + n / 2 wraps, the sum does not
  };
  for (const Runs& word : words) {
    std::string text;
    for (const auto& [ch, count] : word) text += std::string(count, ch);
    for (const char* program : kPrograms)
      expect_output(program, text, formula_answer(program, word),
                    "a word of " + std::to_string(text.size()) + " bytes");
  }
}

// No word at all: the mean of no letters does not exist, so every program refuses.
TEST(MarkRefusals, NoWord) {
  for (const std::string& input :
       std::vector<std::string>{"", "\n", " ", "\t\r\n  \v\f\n", std::string(5000, ' ')})
    for (const char* program : kPrograms) expect_refusal(program, input, "no word");
  // The shortest words at the edge answer.
  for (const char* program : kPrograms) {
    expect_output(program, "A", "A\n");
    expect_output(program, "\n\nZ", "Z\n");
    expect_output(program, std::string(1, '\0'), formula_answer(program, {{'\0', 1}}));
  }
}

// Seeded damage to valid words: every run answers with the formulas' letter or, when
// no word is left, refuses; never a signal or a sanitizer report.
TEST(MarkMutations, AnswerOrRefuse) {
  const unsigned seed = 111011;
  std::mt19937 rng(seed);
  const std::vector<std::string> bases = {"WORD\n",  "AB\n",  "ACCC\n",          "Z",
                                          "  YZZ\n", "A B\n", "ABCDEFGHIJKLM\n", "\nQ\n"};
  for (int round = 0; round < 80; round++) {
    std::string input = bases[rng() % bases.size()];
    switch (rng() % 4) {
      case 0:  // the word blanked out
        for (char& ch : input)
          if (!is_blank(ch)) ch = " \t\n\v\f\r"[rng() % 6];
        break;
      case 1:  // a run of high bytes or NULs
        input.insert(rng() % (input.size() + 1),
                     std::string(1 + rng() % 3000, "\x80\xff\0"[rng() % 3]));
        break;
      default:
        input = mutate(input, rng);
    }
    const std::string word = first_word(input);
    for (const char* program : kPrograms) {
      const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);
      const RunResult r = expect_answer_or_refusal(program, input, where);
      if (word.empty()) {
        EXPECT_EQ(r.exit_code, 1) << program << " " << where << describe(r);
      } else {
        EXPECT_EQ(r.exit_code, 0) << program << " " << where << describe(r);
        EXPECT_EQ(r.output, formula_answer(program, runs_of(word))) << program << " " << where;
      }
      if (HasFailure()) return;
    }
  }
}

// mark_a divides by the length as a signed 32-bit number: 2147483647 characters answer,
// one more is refused. About 2 GiB of memory and a minute or two per run, so run on
// request: mark_test --gtest_also_run_disabled_tests --gtest_filter='*Huge*'.
TEST(MarkLong, DISABLED_HugeWordAtTheLengthLimit) {
  const long long limit = 2147483647;
  const RunResult at = run_program("mark_a", {}, [&](const std::string& dir) {
    write_sparse(dir + "/mark.in", "", limit - 1, "Q\n");
  });
  EXPECT_EQ(at.exit_code, 0) << describe(at);
  EXPECT_EQ(at.err, "") << describe(at);
  EXPECT_EQ(at.output, formula_answer("mark_a", {{'\0', limit - 1}, {'Q', 1}}));
  const RunResult past = run_program("mark_a", {}, [&](const std::string& dir) {
    write_sparse(dir + "/mark.in", " ", limit, "Q\n");
  });
  check_refusal(past, "mark_a", "mark.in", "the word is longer than 2147483647 characters",
                "a word of 2147483648 characters");
}

}  // namespace
