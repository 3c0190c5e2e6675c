// Tests of collectivism_a and collectivism_b: the longest run of sorted values within
// the budget k, each program's tie-break between equal longest runs and its output
// form, checked on fixed cases and against brute force on seeded random inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

struct Case {
  std::string program;
  std::string input;
  std::string expected;
};

// The chosen run (start, length) in sorted order; a longest feasible run, the first
// or the last of them. Found by trying every run.
std::pair<int, int> brute_run(const std::vector<std::pair<int, int>>& sorted, long long k,
                              bool last_start) {
  int n = static_cast<int>(sorted.size());
  int best_start = 0, best_length = 0;
  for (int s = 0; s < n; s++) {
    long long sum = 0;
    for (int len = 1; s + len <= n; len++) {
      sum += sorted[s + len - 1].first;
      long long cost = sum - static_cast<long long>(len) * sorted[s].first;
      if (cost > k) continue;
      if (len > best_length || (last_start && len == best_length)) {
        best_length = len;
        best_start = s;
      }
    }
  }
  return {best_start, best_length};
}

// The same by two pointers: for every end the smallest feasible start.
std::pair<int, int> window_run(const std::vector<std::pair<int, int>>& sorted, long long k,
                               bool last_start) {
  int n = static_cast<int>(sorted.size());
  int best_start = 0, best_length = 0;
  long long sum = 0;
  int s = 0;
  for (int e = 0; e < n; e++) {
    sum += sorted[e].first;
    while (sum - static_cast<long long>(e - s + 1) * sorted[s].first > k) sum -= sorted[s++].first;
    int len = e - s + 1;
    if (len > best_length || (last_start && len == best_length)) {
      best_length = len;
      best_start = s;
    }
  }
  return {best_start, best_length};
}

// Expected answer of PROGRAM for the values and k, using the given run finder.
template <typename Finder>
std::string expected_output(const std::string& program, const std::vector<int>& values, long long k,
                            Finder find) {
  std::vector<std::pair<int, int>> sorted;
  for (size_t i = 0; i < values.size(); i++) sorted.push_back({values[i], static_cast<int>(i)});
  std::sort(sorted.begin(), sorted.end());
  bool is_a = program == "collectivism_a";
  std::pair<int, int> run = find(sorted, k, is_a);
  std::vector<int> outside;
  for (int j = 0; j < static_cast<int>(sorted.size()); j++)
    if (j < run.first || j >= run.first + run.second) outside.push_back(sorted[j].second + 1);
  std::sort(outside.begin(), outside.end());
  std::string out = std::to_string(outside.size()) + "\n";
  for (size_t j = 0; j < outside.size(); j++) {
    out += std::to_string(outside[j]);
    if (is_a)
      out += j + 1 == outside.size() ? "\n" : " ";
    else
      out += " ";
  }
  return out;
}

std::string make_input(const std::vector<int>& values, long long k, std::mt19937_64& rng) {
  static const char* const separators[] = {" ", " ", " ", "\n", "\t", "  ", "\r\n"};
  std::string in = std::to_string(values.size()) + " " + std::to_string(k) + "\n";
  for (size_t i = 0; i < values.size(); i++) {
    if (i) in += separators[rng() % 7];
    in += std::to_string(values[i]);
  }
  return in + "\n";
}

const char* const kPrograms[] = {"collectivism_a", "collectivism_b"};

}  // namespace

TEST(CollectivismExamples, Table) {
  const std::vector<Case> cases = {
      // Three longest runs: a takes the last (values 3 4 5), b the first (1 2 3).
      {"collectivism_a", "5 3\n5 1 3 2 4\n", "2\n2 4\n"},
      {"collectivism_b", "5 3\n5 1 3 2 4\n", "2\n1 5 "},
      // A single value stays inside.
      {"collectivism_a", "1 0\n-7\n", "0\n"},
      {"collectivism_b", "1 0\n-7\n", "0\n"},
      {"collectivism_a", "1 2147483647\n2147483647\n", "0\n"},
      {"collectivism_b", "1 2147483647\n2147483647\n", "0\n"},
      // k = 0: only equal values; the last or the first pair.
      {"collectivism_a", "4 0\n1 1 2 2\n", "2\n1 2\n"},
      {"collectivism_b", "4 0\n1 1 2 2\n", "2\n3 4 "},
      // The whole run would cost 4000000000, past 32 bits.
      {"collectivism_a", "3 2000000000\n2000000000 2000000000 0\n", "1\n3\n"},
      {"collectivism_b", "3 2000000000\n2000000000 2000000000 0\n", "1\n2 "},
      // L x v(s) needs the full 64-bit product: 3 x -2147483648 and the sum near -2^33.
      {"collectivism_a", "4 1\n-2147483648 -2147483648 -2147483648 2147483647\n", "1\n4\n"},
      {"collectivism_b", "4 1\n-2147483648 -2147483648 -2147483648 2147483647\n", "1\n4 "},
      // The longest run ends at the last sorted value.
      {"collectivism_a", "5 0\n10 1 2 3 10\n", "3\n2 3 4\n"},
      {"collectivism_b", "5 0\n10 1 2 3 10\n", "3\n2 3 4 "},
      // k large enough for the whole sequence.
      {"collectivism_a", "4 2147483647\n9 -3 100 4\n", "0\n"},
      {"collectivism_b", "4 2147483647\n9 -3 100 4\n", "0\n"},
      // b only: n = 0 and k < 0.
      {"collectivism_b", "0 5\n", "0\n"},
      {"collectivism_b", "3 -1\n7 8 9\n", "3\n1 2 3 "},
      {"collectivism_b", "4 -2147483648\n5 5 1 5\n", "4\n1 2 3 4 "},
  };
  for (const Case& c : cases) expect_output(c.program, c.input, c.expected);
}

TEST(CollectivismInput, WhiteSpaceAndTrailingText) {
  // Numbers separated by any white space; anything after the n-th value is ignored.
  const std::string input = "5\t\t3\r\n\n5\n1   3\r\n2\t4 17 99 not numbers\n";
  expect_output("collectivism_a", input, "2\n2 4\n");
  expect_output("collectivism_b", input, "2\n1 5 ");
  expect_output("collectivism_a", "3 0 1 1 1", "0\n");
  expect_output("collectivism_b", "3 0 1 1 1", "0\n");
}

TEST(CollectivismInput, RewritesExistingOutput) {
  for (const char* program : kPrograms) {
    RunResult r = run_program(
        program, {{"collectivism.in", "2 0\n4 5\n"}, {"collectivism.out", std::string(100, 'x')}});
    EXPECT_EQ(r.exit_code, 0) << describe(r);
    std::string expected = std::string(program) == "collectivism_a" ? "1\n1\n" : "1\n2 ";
    EXPECT_EQ(r.output, expected) << program << describe(r);
  }
}

// Random inputs of several shapes against the brute force over every run.
TEST(CollectivismRandom, AgainstEveryRun) {
  const uint64_t base_seed = 7101;
  for (int t = 0; t < 700; t++) {
    uint64_t seed = base_seed + t;
    std::mt19937_64 rng(seed);
    int shape = t % 5;
    int n = 0;
    long long k = 0;
    std::vector<int> values;
    auto pick = [&](long long lo, long long hi) {
      return lo + static_cast<long long>(rng() % static_cast<uint64_t>(hi - lo + 1));
    };
    if (shape == 0) {  // many equal values, k near 0
      n = pick(1, 8);
      for (int i = 0; i < n; i++) values.push_back(pick(0, 3));
      k = pick(0, 3);
    } else if (shape == 1) {
      n = pick(1, 12);
      for (int i = 0; i < n; i++) values.push_back(pick(-10, 10));
      k = pick(0, 40);
    } else if (shape == 2) {  // values at the ends of the 32-bit range, costs past 32 bits
      static const long long special[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
      n = pick(1, 10);
      for (int i = 0; i < n; i++)
        values.push_back(rng() % 3 ? special[rng() % 7] : static_cast<int32_t>(rng()));
      static const long long ks[] = {0, 1, INT_MAX, 2000000000, 1000000000};
      k = rng() % 2 ? ks[rng() % 5] : pick(0, INT_MAX);
    } else if (shape == 3) {  // longer sequences
      n = pick(40, 250);
      long long range = pick(1, 1000);
      for (int i = 0; i < n; i++) values.push_back(pick(0, range));
      k = pick(0, range * 30);
    } else {  // n = 1
      n = 1;
      values.push_back(static_cast<int32_t>(rng()));
      k = pick(0, INT_MAX);
    }
    std::string input = make_input(values, k, rng);
    for (const char* program : kPrograms) {
      std::string context = std::string(program) + " seed " + std::to_string(seed) + "\n";
      expect_output(program, input, expected_output(program, values, k, brute_run), context);
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// collectivism_b alone: n = 0 and negative budgets list every position.
TEST(CollectivismRandom, NegativeBudgetAndEmpty) {
  const uint64_t base_seed = 6102;
  expect_output("collectivism_b", "0 -3\n", "0\n");
  for (int t = 0; t < 60; t++) {
    std::mt19937_64 rng(base_seed + t);
    int n = 1 + rng() % 10;
    std::vector<int> values;
    for (int i = 0; i < n; i++) values.push_back(static_cast<int32_t>(rng()) >> (rng() % 32));
    long long k = -1 - static_cast<long long>(rng() % 2147483648ULL);
    std::string input = make_input(values, k, rng);
    std::string expected = std::to_string(n) + "\n";
    for (int i = 1; i <= n; i++) expected += std::to_string(i) + " ";
    expect_output("collectivism_b", input, expected,
                  "seed " + std::to_string(base_seed + t) + "\n");
    if (::testing::Test::HasFailure()) return;
  }
}

// Both programs at collectivism_b's full table, n = 100499, against the two-pointer count.
TEST(CollectivismRandom, FullSize) {
  const uint64_t base_seed = 100499;
  const int n = 100499;
  for (int t = 0; t < 4; t++) {
    std::mt19937_64 rng(base_seed + t);
    std::vector<int> values(n);
    long long k;
    if (t == 0) {  // full 32-bit range, largest budget
      for (int& v : values) v = static_cast<int32_t>(rng());
      k = INT_MAX;
    } else if (t == 1) {  // few distinct values, k = 0: the largest group of equals
      for (int& v : values) v = static_cast<int>(rng() % 50) - 25;
      k = 0;
    } else if (t == 2) {
      for (int& v : values) v = static_cast<int>(rng() % 1000000);
      k = 100000000;
    } else {  // the whole sequence fits
      for (int& v : values) v = static_cast<int>(rng() % 20000);
      k = INT_MAX;
    }
    std::string input = make_input(values, k, rng);
    for (const char* program : kPrograms) {
      std::string expected = expected_output(program, values, k, window_run);
      if (t == 3) {
        ASSERT_EQ(expected, "0\n");
      }
      RunResult r = run_task(program, input);
      EXPECT_EQ(r.exit_code, 0) << program << " seed " << base_seed + t << describe(r);
      EXPECT_TRUE(r.output == expected)
          << program << " seed " << base_seed + t << ": output of " << r.output.size()
          << " bytes differs from the expected " << expected.size() << " bytes; begins "
          << r.output.substr(0, 80);
    }
  }
}

// The two references agree, so the full-size check rests on a sound count.
TEST(CollectivismRandom, ReferencesAgree) {
  std::mt19937_64 rng(42);
  for (int t = 0; t < 3000; t++) {
    int n = 1 + rng() % 30;
    std::vector<std::pair<int, int>> sorted;
    int range = 1 + rng() % 100;
    for (int i = 0; i < n; i++) sorted.push_back({static_cast<int>(rng() % range), i});
    std::sort(sorted.begin(), sorted.end());
    long long k = rng() % (range * 5 + 1);
    for (bool last : {false, true})
      ASSERT_EQ(brute_run(sorted, k, last), window_run(sorted, k, last)) << "case " << t;
  }
}

namespace {

struct Refusal {
  std::string program;
  std::string input;
  std::string fragment;
};

// The counts past what each program holds, and what collectivism_a cannot answer:
// no value at all, or a negative budget, which no run fits.
TEST(CollectivismRefusals, Table) {
  const std::vector<Refusal> table = {
      {"collectivism_a", "0 5\n", "n = 0 leaves no value"},
      {"collectivism_a", "", "n = 0 leaves no value"},
      {"collectivism_a", "\n \n", "n = 0 leaves no value"},
      {"collectivism_a", "-1 5\n7\n", "n = -1 is negative"},
      {"collectivism_a", "-2147483648 0\n", "n = -2147483648 is negative"},
      {"collectivism_a", "536870912 0\n1 2 3\n", "n = 536870912 is above the capacity 536870911"},
      {"collectivism_a", "2147483647 0\n", "n = 2147483647 is above the capacity 536870911"},
      {"collectivism_a", "3 -1\n1 2 3\n", "k = -1 is negative"},
      {"collectivism_a", "1 -2147483648\n5\n", "k = -2147483648 is negative"},
      {"collectivism_b", "-1 5\n7\n", "n = -1 is negative"},
      {"collectivism_b", "-2147483648 -1\n", "n = -2147483648 is negative"},
      {"collectivism_b", "100500 0\n1 2 3\n", "n = 100500 is above the capacity 100499"},
      {"collectivism_b", "2147483647 0\n", "n = 2147483647 is above the capacity 100499"},
  };
  for (const Refusal& r : table) expect_refusal(r.program, r.input, r.fragment);
}

// What stays answered at the edges: collectivism_b's n = 0 (an empty file too) and
// its negative budgets; a missing budget or missing values read as 0 in both.
TEST(CollectivismInput, EdgesThatAnswer) {
  const std::vector<Case> cases = {
      {"collectivism_b", "", "0\n"},
      {"collectivism_b", "0 -2147483648\n", "0\n"},
      {"collectivism_b", "1 -1\n5\n", "1\n1 "},
      // No budget after n: k is 0, and the missing values are 0 too.
      {"collectivism_a", "2", "0\n"},
      {"collectivism_b", "2", "0\n"},
      {"collectivism_a", "3\n", "0\n"},
      // Values missing at the end are 0.
      {"collectivism_a", "4 0\n5 0\n", "1\n1\n"},
      {"collectivism_b", "4 0\n5 0\n", "1\n1 "},
  };
  for (const Case& c : cases) expect_output(c.program, c.input, c.expected);
}

// collectivism_b's full table, every position outside: n = 100499 and k < 0. The
// count past it is refused (above); collectivism_a's capacity of 536870911 pairs
// (4 GiB) is far past what a test run can hold.
TEST(CollectivismRandom, FullTableNegativeBudget) {
  const int n = 100499;
  std::mt19937_64 rng(100499 - 1);
  std::vector<int> values(n);
  for (int& v : values) v = static_cast<int32_t>(rng());
  const std::string input = make_input(values, -1, rng);
  std::string expected = std::to_string(n) + "\n";
  for (int i = 1; i <= n; i++) expected += std::to_string(i) + " ";
  const RunResult r = run_task("collectivism_b", input);
  EXPECT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_TRUE(r.output == expected)
      << "output of " << r.output.size() << " bytes, expected " << expected.size();
  expect_refusal("collectivism_b", std::to_string(n + 1) + input.substr(input.find(' ')),
                 "n = 100500 is above the capacity 100499");
}

// Whether PROGRAM refuses n and k by its limits.
bool refused(const std::string& program, long long n, long long k) {
  if (program == "collectivism_a") return n <= 0 || n > 536870911 || k < 0;
  return n < 0 || n > 100499;
}

// Seeded damage to valid inputs for both programs: n pushed to 0, to one past the
// values there are, to each capacity and one past it and to the extremes of int;
// k pushed below 0 and to its extremes; values pushed to the extremes; and the
// generic damage. Where n and k are known the run refuses exactly past the limits
// and otherwise gives the brute-force answer (missing values read as 0); every run
// answers or refuses by the contract, never a signal, a sanitizer report or a hang.
TEST(CollectivismMutations, AnswerOrRefuse) {
  const uint64_t seed = 6101;
  std::mt19937_64 rng(seed);
  std::mt19937 damage(static_cast<unsigned>(seed));
  const long long counts[] = {0,      -1,     1,         2147483647, -2147483648LL,
                              100499, 100500, 536870912, 65536};
  const long long budgets[] = {-1, -2147483648LL, 2147483647, 0};
  const long long extremes[] = {-2147483648LL, 2147483647, 0, -1};
  std::vector<std::string> refusals;
  int answers = 0;
  for (int round = 0; round < 100; round++) {
    std::vector<int> values(1 + rng() % 8);
    for (int& v : values) v = static_cast<int>(rng() % 21) - 10;
    long long n = values.size(), k = rng() % 30;
    bool known = true;
    std::string input;
    switch (round % 5) {
      case 0:  // n moved: the values past it are ignored, missing ones are 0
        n = rng() % 2 ? n + static_cast<long long>(rng() % 3) - 1 : counts[rng() % 9];
        break;
      case 1:
        k = budgets[rng() % 4];
        break;
      case 2:
        for (int& v : values)
          if (rng() % 2) v = static_cast<int>(extremes[rng() % 4]);
        break;
      default:
        known = false;
    }
    input = std::to_string(n) + " " + std::to_string(k) + "\n";
    for (int v : values) input += std::to_string(v) + " ";
    input += "\n";
    if (!known) input = mutate(input, damage);
    std::vector<int> read = values;
    if (known && n >= 0 && n <= 100499) read.resize(n, 0);
    for (const char* program : kPrograms) {
      const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);
      const RunResult r = expect_answer_or_refusal(program, input, where);
      if (known) {
        EXPECT_EQ(r.exit_code, refused(program, n, k) ? 1 : 0) << program << " " << where;
        if (r.exit_code == 0 && n <= 100499) {
          // Past a few values the two-pointer count, which agrees with the brute force.
          EXPECT_EQ(r.output, read.size() <= 20 ? expected_output(program, read, k, brute_run)
                                                : expected_output(program, read, k, window_run))
              << program << " " << where << "\n"
              << input;
        }
      }
      if (r.exit_code == 0)
        answers++;
      else
        refusals.push_back(r.err);
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(answers, 0);
  for (const std::string fragment :
       {"collectivism_a: collectivism.in: n = 0", "collectivism_a: collectivism.in: n = -",
        "collectivism_a: collectivism.in: k = -", "collectivism_a: collectivism.in: n = 536870912",
        "collectivism_b: collectivism.in: n = -", "collectivism_b: collectivism.in: n = 100500"}) {
    bool seen = false;
    for (const auto& err : refusals) seen = seen || err.find(fragment) != std::string::npos;
    EXPECT_TRUE(seen) << "no mutation reached \"" << fragment << "\"";
  }
}

}  // namespace
