// Crosswords programs: four words laid out as a closed rectangular frame; the count over all
// 24 role assignments. crosswords_a prints the exact count, the others its signed 32-bit reading;
// crosswords_d writes no final newline. A word longer than the signed 32-bit lengths hold
// is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::vector<std::string> kPrograms = {"crosswords_a", "crosswords_b", "crosswords_c",
                                            "crosswords_d"};

// What PROGRAM writes for a frame count of COUNT.
std::string expected_output(const std::string& program, long long count) {
  if (program == "crosswords_a") return std::to_string(count) + "\n";
  const int32_t wrapped = static_cast<int32_t>(static_cast<uint32_t>(count));
  if (program == "crosswords_d") return std::to_string(wrapped);
  return std::to_string(wrapped) + "\n";
}

void expect_count(const std::string& program, const std::string& input, long long count) {
  expect_output(program, input, expected_output(program, count));
}

// Frames of one role assignment, straight from the definition: every choice of the two columns
// in T, the offset in B, the row distance and the offsets in L and R.
long long brute_frames(const std::string& T, const std::string& B, const std::string& L,
                       const std::string& R) {
  const long long nT = T.size(), nB = B.size(), nL = L.size(), nR = R.size();
  long long frames = 0;
  for (long long i = 0; i < nT; ++i)
    for (long long j = i + 1; j < nT; ++j)
      for (long long p = 0; p + (j - i) < nB; ++p)
        for (long long k = 1; k < nL && k < nR; ++k)
          for (long long s = 0; s + k < nL; ++s)
            for (long long s2 = 0; s2 + k < nR; ++s2)
              if (L[s] == T[i] && L[s + k] == B[p] && R[s2] == T[j] && R[s2 + k] == B[p + j - i])
                ++frames;
  return frames;
}

// Exact answer: frames summed over the 24 orders of the four words in the roles T, B, L, R.
long long brute_count(const std::vector<std::string>& words) {
  std::vector<int> order = {0, 1, 2, 3};
  long long total = 0;
  do {
    total += brute_frames(words[order[0]], words[order[1]], words[order[2]], words[order[3]]);
  } while (std::next_permutation(order.begin(), order.end()));
  return total;
}

std::string repeat(char c, int n) { return std::string(n, c); }

std::string four(const std::string& w) { return w + " " + w + " " + w + " " + w + "\n"; }

TEST(CrosswordsBrute, MatchesKnownCounts) {
  // Guards the reference used by the random cross-check.
  EXPECT_EQ(brute_count({"aa", "aa", "aa", "aa"}), 24);
  EXPECT_EQ(brute_count({"aaa", "aaa", "aaa", "aaa"}), 600);
  EXPECT_EQ(brute_count({"ab", "ba", "ab", "ba"}), 8);
  EXPECT_EQ(brute_count({"ab", "ab", "ab", "ab"}), 0);
}

struct ExampleCase {
  std::string input;
  long long count;  // exact number of frames
};

TEST(CrosswordsExamples, SmallCounts) {
  const std::vector<ExampleCase> cases = {
      {four("aa"), 24},     {four("aaa"), 600},    {four("abc"), 24},    {"ab ba ab ba\n", 8},
      {"ab ab ba ba\n", 8}, {"ab ab ab ab\n", 0},  {"AA aa aa aa\n", 0},  // case matters
      {"a aa aa aa\n", 0},  // a word too short for two crossings
      {"aa aa aa a\n", 0},  {"aaaa aa aa a\n", 0}, {"ab ba ba ab\n", 8},
  };
  for (const auto& program : kPrograms)
    for (const auto& c : cases) expect_count(program, c.input, c.count);
}

// Counts near and past 2^31: crosswords_a exact, the others wrapped to signed 32 bits.
TEST(CrosswordsExamples, ThirtyOneLetters) {
  for (const auto& program : kPrograms) {
    const RunResult r = run_task(program, four(repeat('a', 31)));
    EXPECT_EQ(r.output, program == "crosswords_d" ? "2145528600" : "2145528600\n")
        << program << "\n"
        << describe(r);
  }
}

TEST(CrosswordsExamples, ThirtyTwoLettersWrap) {
  for (const auto& program : kPrograms) {
    const RunResult r = run_task(program, four(repeat('a', 32)));
    const std::string want = program == "crosswords_a"   ? "2603833344\n"
                             : program == "crosswords_d" ? "-1691133952"
                                                         : "-1691133952\n";
    EXPECT_EQ(r.output, want) << program << "\n" << describe(r);
  }
}

TEST(CrosswordsInput, WhitespaceAndExtraWords) {
  const std::vector<ExampleCase> cases = {
      {"aa\naa\naa\naa\n", 24},
      {"aa aa aa aa", 24},                         // no line end at the end of the file
      {"  \t\n aa\t\taa\r\naa \n\n  aa  \n", 24},  // any whitespace, CRLF
      {"aa aa aa aa aaa\nzz\n", 24},               // words after the fourth are not read
      {"ab ba ab ba ab ab ab ab\n", 8},
  };
  for (const auto& program : kPrograms)
    for (const auto& c : cases) expect_count(program, c.input, c.count);
}

TEST(CrosswordsInput, MissingWordsCountZero) {
  for (const auto& program : kPrograms)
    for (const std::string input : {"", "\n", "aa aa aa\n", "aaa\n", "aa  aa\n\n"})
      expect_count(program, input, 0);
}

TEST(CrosswordsInput, OutputFileIsReplaced) {
  const std::string stale(200, 'x');
  for (const auto& program : kPrograms) {
    const RunResult r =
        run_program(program, {{"crosswords.in", four("aa")}, {"crosswords.out", stale}});
    EXPECT_EQ(r.output, expected_output(program, 24)) << program << "\n" << describe(r);
  }
}

// All four programs against the brute force on short random words over small alphabets:
// repeated letters, case differences, other bytes, fewer or more than four words.
TEST(CrosswordsRandom, AgreeWithBruteForce) {
  const unsigned seed = 20261216;
  std::mt19937 rng(seed);
  const std::vector<std::string> alphabets = {"a", "ab", "aA", "abc", "xy!", "a\x80\xff", "aab"};
  const std::vector<std::string> blanks = {" ", "\n", "\t", "  ", "\r\n", " \n\t"};
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int iter = 0; iter < 200; ++iter) {
    const std::string& alphabet = alphabets[pick(0, alphabets.size() - 1)];
    const int n_words = pick(0, 9) == 0 ? pick(0, 6) : 4;
    std::vector<std::string> words(4);  // the words the programs read; missing ones empty
    std::string input = pick(0, 3) == 0 ? blanks[pick(0, blanks.size() - 1)] : "";
    for (int w = 0; w < n_words; ++w) {
      std::string word;
      const int len = pick(1, 7);
      for (int c = 0; c < len; ++c) word += alphabet[pick(0, alphabet.size() - 1)];
      if (w < 4) words[w] = word;
      if (w > 0) input += blanks[pick(0, blanks.size() - 1)];
      input += word;
    }
    if (pick(0, 1)) input += "\n";
    const long long count = brute_count(words);
    for (const auto& program : kPrograms) {
      const RunResult r = run_task(program, input);
      ASSERT_EQ(r.output, expected_output(program, count))
          << program << ", seed " << seed << ", case " << iter << ", input [" << input << "]\n"
          << describe(r);
    }
  }
}

bool is_blank(char ch) { return std::string(" \t\n\v\f\r").find(ch) != std::string::npos; }

// The four words that stream extraction takes from INPUT; missing ones stay empty.
std::vector<std::string> words_of(const std::string& input) {
  std::vector<std::string> words(4);
  size_t at = 0;
  for (int n = 0; n < 4; n++) {
    while (at < input.size() && is_blank(input[at])) at++;
    const size_t from = at;
    while (at < input.size() && !is_blank(input[at])) at++;
    words[n] = input.substr(from, at - from);
  }
  return words;
}

// Seeded damage to valid inputs: a word dropped, cut to one letter or lengthened, bytes of
// any value, any whitespace, and the generic damage. Every run answers the brute-force count
// (no word here comes near the length limit); never a signal or a sanitizer report.
TEST(CrosswordsMutations, AlwaysAnswerTheCount) {
  const unsigned seed = 810182;
  std::mt19937 rng(seed);
  const std::vector<std::string> bases = {four("aa"),           "ab ba ab ba\n",   four("abc"),
                                          "aab\nbaa\nab\nba\n", "xyz yzx zxy xzy", four("aaaa")};
  for (int round = 0; round < 50; round++) {
    std::string input = bases[rng() % bases.size()];
    std::vector<std::string> words = words_of(input);
    const int w = rng() % 4;
    switch (rng() % 5) {
      case 0:  // one word dropped
        words.erase(words.begin() + w);
        input = words[0] + " " + words[1] + "\n" + words[2] + "\n";
        break;
      case 1:  // one word cut to its first letter
        words[w] = words[w].substr(0, 1);
        input = words[0] + "\v" + words[1] + "\f" + words[2] + "\r\n" + words[3];
        break;
      case 2:  // one word made long, of its own letters or of high bytes and NULs
        words[w] += std::string(1 + rng() % 300, rng() % 2 ? words[w][0] : "\x80\0\xff"[rng() % 3]);
        input = words[0] + "\t" + words[1] + " " + words[2] + "\n\n" + words[3] + "\n";
        break;
      default:
        input = mutate(input, rng);
    }
    const std::vector<std::string> read = words_of(input);
    bool short_words = true;  // the brute force's cost is the sixth power of the length
    for (const std::string& word : read) short_words &= word.size() <= 400;
    const long long count = short_words ? brute_count(read) : -1;
    for (const auto& program : kPrograms) {
      const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);
      const RunResult r = expect_answer_or_refusal(program, input, where);
      EXPECT_EQ(r.exit_code, 0) << program << " " << where << describe(r);
      if (count >= 0) {
        EXPECT_EQ(r.output, expected_output(program, count)) << program << " " << where;
      }
      if (HasFailure()) return;
    }
  }
}

// Lengths enter the loops as signed 32-bit numbers: a word of 2147483648 characters is
// refused, in any place (a word of 2147483647 is valid but takes years to count). About
// 2 GiB of memory and up to two minutes per run, so run on request:
// crosswords_test --gtest_also_run_disabled_tests --gtest_filter='*Huge*'.
TEST(CrosswordsRefusals, DISABLED_HugeWordPastTheLengthLimit) {
  const long long limit = 2147483647;
  struct Case {
    std::string head, tail;
    int word;  // which word is too long, from 1
  };
  const std::vector<Case> cases = {
      {"", " aa aa aa\n", 1}, {"aa\n", "\n", 2}, {"aa aa ", " aa\n", 3}, {"a a a ", "", 4}};
  for (size_t k = 0; k < kPrograms.size(); k++) {
    const Case& c = cases[k];
    const RunResult r = run_program(kPrograms[k], {}, [&](const std::string& dir) {
      write_sparse(dir + "/crosswords.in", c.head, limit + 1, c.tail);
    });
    check_refusal(r, kPrograms[k], "crosswords.in",
                  "word " + std::to_string(c.word) + " is longer than 2147483647 characters",
                  "a word of 2147483648 characters");
  }
}

}  // namespace
