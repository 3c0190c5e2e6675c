// Suitcase programs: the documented answers, both programs against an exhaustive
// search for small n, the closed formula at random and extreme n in each width, the
// inputs each program refuses, and damaged inputs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace {

// Largest perimeter over every way to put each of the sticks 1..n on one of four
// sides or leave it out, the sides pairing up as c, c, d, d with c, d > 0.
struct Search {
  int n;
  int side[4] = {0, 0, 0, 0};
  int best = 0;

  void go(int stick) {
    if (stick > n) {
      const int pairings[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
      for (const auto& p : pairings) {
        int a = side[p[0]], b = side[p[1]], c = side[p[2]], d = side[p[3]];
        if (a > 0 && c > 0 && a == b && c == d && 2 * (a + c) > best) best = 2 * (a + c);
      }
      return;
    }
    go(stick + 1);
    for (int s = 0; s < 4; s++) {
      side[s] += stick;
      go(stick + 1);
      side[s] -= stick;
    }
  }
};

int exhaustive(int n) {
  Search s{n};
  s.go(1);
  return s.best;
}

// n(n + 1)/2 rounded down to an even number, exactly.
std::string formula(long long n) {
  __int128 t = (__int128)n * (n + 1) / 2;
  if (t % 2) t -= 1;
  return std::to_string((long long)t) + "\n";
}

TEST(SuitcaseExamples, DocumentedAnswers) {
  struct Row {
    std::string program, input, output;
  };
  std::vector<Row> rows;
  for (const char* prog : {"suitcase_a", "suitcase_b"}) {
    for (int n = 0; n <= 6; n++) rows.push_back({prog, std::to_string(n) + "\n", "0\n"});
    rows.push_back({prog, "7\n", "28\n"});
    rows.push_back({prog, "8\n", "36\n"});
    rows.push_back({prog, "9\n", "44\n"});
    rows.push_back({prog, "10\n", "54\n"});
    rows.push_back({prog, "11\n", "66\n"});
    rows.push_back({prog, "12\n", "78\n"});
    rows.push_back({prog, "1000000000\n", "500000000500000000\n"});
    rows.push_back({prog, "2147483646\n", "2305843005992468480\n"});
    rows.push_back({prog, "  \n\t 7 99\n", "28\n"});  // leading blanks; rest not read
    rows.push_back({prog, "7", "28\n"});              // no newline after n
  }
  rows.push_back({"suitcase_b", "3037000499\n", "4611686016981624750\n"});
  rows.push_back({"suitcase_b", "-1\n", "0\n"});
  rows.push_back({"suitcase_b", "-9223372036854775808\n", "0\n"});
  for (const Row& row : rows) {
    RunResult r = run_task(row.program, row.input);
    EXPECT_EQ(r.exit_code, 0) << row.program << " on " << row.input << describe(r);
    EXPECT_EQ(r.output, row.output) << row.program << " on " << row.input << describe(r);
  }
}

// The formula from 7 on and the search below it against trying every placement.
TEST(SuitcaseSearch, SmallNAgreeWithExhaustiveSearch) {
  for (int n = 0; n <= 10; n++) {
    const std::string want = std::to_string(exhaustive(n)) + "\n";
    for (const char* prog : {"suitcase_a", "suitcase_b"}) {
      RunResult r = run_task(prog, std::to_string(n) + "\n");
      EXPECT_EQ(r.output, want) << prog << " n = " << n << describe(r);
    }
  }
}

// Random n over each program's exact range, every residue mod 4 included.
TEST(SuitcaseRandom, FormulaOverTheWholeRange) {
  const unsigned seed = 10101;
  std::mt19937_64 rng(seed);
  for (int round = 0; round < 200; round++) {
    long long na = std::uniform_int_distribution<long long>(7, 2147483646LL)(rng);
    long long nb = std::uniform_int_distribution<long long>(7, 3037000499LL)(rng);
    if (round < 8) {  // both ends, each residue
      na = round < 4 ? 7 + round : 2147483646LL - (round - 4);
      nb = round < 4 ? 7 + round : 3037000499LL - (round - 4);
    }
    RunResult ra = run_task("suitcase_a", std::to_string(na) + "\n");
    ASSERT_EQ(ra.output, formula(na)) << "seed " << seed << " n = " << na << describe(ra);
    RunResult rb = run_task("suitcase_b", std::to_string(nb) + "\n");
    ASSERT_EQ(rb.output, formula(nb)) << "seed " << seed << " n = " << nb << describe(rb);
  }
}

// Past the exact range suitcase_b's product wraps; the run must still end normally
// with one integer (the value itself is not fixed).
TEST(SuitcaseWide, WrappingProductEndsNormally) {
  for (const char* n : {"3037000500", "9223372036854775807", "4294967296"}) {
    RunResult r = run_task("suitcase_b", std::string(n) + "\n");
    EXPECT_EQ(r.exit_code, 0) << n << describe(r);
    EXPECT_TRUE(!r.output.empty() && r.output.back() == '\n') << n << describe(r);
  }
}

TEST(SuitcaseRefusals, RefusedInputs) {
  struct Row {
    std::vector<std::string> programs;
    std::string input, fragment;
  };
  const std::vector<Row> rows = {
      {{"suitcase_a", "suitcase_b"}, "", "the file ends before n"},
      {{"suitcase_a", "suitcase_b"}, " \n\t", "the file ends before n"},
      {{"suitcase_a"}, "x\n", "n is not an integer"},
      {{"suitcase_b"}, "x\n", "n is not a 64-bit integer"},
      // suitcase_a: below 0 the search never reaches its last stick.
      {{"suitcase_a"}, "-1\n", "n = -1 is below 0"},
      {{"suitcase_a"}, "-2147483648\n", "n = -2147483648 is below 0"},
      {{"suitcase_a"}, "2147483648\n", "n is not a 32-bit integer"},
      {{"suitcase_a"}, "-2147483649\n", "n is not a 32-bit integer"},
      {{"suitcase_a"}, "99999999999999999999999\n", "n is not a 32-bit integer"},
      {{"suitcase_b"}, "9223372036854775808\n", "n is not a 64-bit integer"},
      {{"suitcase_b"}, "-9223372036854775809\n", "n is not a 64-bit integer"},
  };
  for (const Row& row : rows)
    for (const std::string& prog : row.programs) expect_refusal(prog, row.input, row.fragment);
}

// The ends of each width still answer; past suitcase_a's exact range n + 1 wraps to
// -2^31 in 32 bits, and suitcase_b's product wraps modulo 2^64, as on the 32-bit platform.
TEST(SuitcaseEdges, AnsweredAtTheWidths) {
  expect_output("suitcase_a", "0\n", "0\n");
  expect_output("suitcase_a", "2147483646\n", "2305843005992468480\n");
  expect_output("suitcase_a", "2147483647\n", "-2305843008139952128\n");
  expect_output("suitcase_b", "9223372036854775807\n", "-4611686018427387904\n");
  expect_output("suitcase_b", "-9223372036854775808\n", "0\n");
  expect_output("suitcase_b", "-2147483649\n", "0\n");
}

// Damaged valid inputs, and n pushed to the ends of both widths: every run answers
// or refuses by the contract, never a signal, a sanitizer report or a hang.
TEST(SuitcaseMutations, EveryRunAnswersOrRefuses) {
  const unsigned seed = 10102;
  std::mt19937 rng(seed);
  const std::vector<std::string> bases = {"0\n",          "6\n",          "7\n",         "12\n",
                                          "1000000000\n", "2147483646\n", "3037000499\n"};
  static const char* const extremes[] = {
      "-1",          "-6",         "-2147483648",         "2147483647",          "2147483648",
      "-2147483649", "3037000500", "9223372036854775807", "-9223372036854775808"};
  for (int round = 0; round < 70; round++) {
    const std::string& base = bases[round % bases.size()];
    const std::string input =
        round % 3 == 0 ? std::string(extremes[rng() % 9]) + "\n" : mutate(base, rng);
    const std::string context = "seed " + std::to_string(seed) + " round " + std::to_string(round);
    for (const char* prog : {"suitcase_a", "suitcase_b"})
      expect_answer_or_refusal(prog, input, context);
  }
}

}  // namespace
