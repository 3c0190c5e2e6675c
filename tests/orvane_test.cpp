// Tests of the orvane programs: the longest chain of steps to the nearest following
// strictly greater value on a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::vector<std::string> kPrograms = {"orvane_a", "orvane_b", "orvane_c",
                                            "orvane_d", "orvane_e", "orvane_f"};

// The longest chain, by following every chain on the circle step by step.
int brute_force(const std::vector<int>& a) {
  int n = static_cast<int>(a.size());
  int best = 0;
  for (int s = 0; s < n; s++) {
    int p = s;
    int length = 1;
    for (;;) {
      int next = -1;
      for (int k = 1; k < n; k++) {
        int q = (p + k) % n;
        if (a[q] > a[p]) {
          next = q;
          break;
        }
      }
      if (next < 0) break;
      p = next;
      length++;
    }
    if (length > best) best = length;
  }
  return best;
}

std::string input_of(const std::vector<int>& a) {
  std::ostringstream ss;
  ss << a.size() << "\n";
  for (size_t i = 0; i < a.size(); i++) ss << (i ? " " : "") << a[i];
  ss << "\n";
  return ss.str();
}

std::string answer_line(long long answer) { return std::to_string(answer) + "\n"; }

std::vector<int> increasing(int n) {
  std::vector<int> a(n);
  for (int i = 0; i < n; i++) a[i] = i + 1;
  return a;
}

struct Case {
  std::string program;  // "all" for every program
  std::string input;
  std::string expected;
};

void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::vector<std::string> programs = {c.program};
    if (c.program == "all") programs = kPrograms;
    for (const std::string& program : programs) expect_output(program, c.input, c.expected);
  }
}

TEST(OrvaneExamples, SmallCircles) {
  run_cases({
      {"all", "1\n5\n", "1\n"},
      {"all", "3\n5 5 5\n", "1\n"},
      {"all", "2\n7 7\n", "1\n"},
      {"all", "3\n1 1 2\n", "2\n"},
      {"all", "3\n3 1 2\n", "3\n"},
      {"all", "4\n4 3 2 1\n", "2\n"},
      {"all", "4\n1 2 3 4\n", "4\n"},
      {"all", "4\n1 2 2 3\n", "3\n"},
      {"all", "5\n2 2 1 3 1\n", "3\n"},
      {"all", "5\n1 5 2 4 3\n", "3\n"},
      // Signed comparison over the whole range of int.
      {"all", "3\n2147483647 -2147483648 0\n", "3\n"},
      {"all", "4\n-1 -2 -3 -4\n", "2\n"},
      // Any white space separates; text after the n-th value is ignored.
      {"all", "5\n2\n2\n1\n3\n1", "3\n"},
      {"all", "  3\t3\r\n1\n\n 2 99 100 101\n", "3\n"},
  });
}

// Each program has its own answer when there is no position.
TEST(OrvaneExamples, NoPositions) {
  run_cases({
      {"orvane_a", "0\n", "1\n"},
      {"orvane_a", "", "1\n"},
      {"orvane_b", "0\n", "0\n"},
      {"orvane_c", "0\n", "0\n"},
      {"orvane_c", "", "0\n"},
      {"orvane_c", "-1\n", "0\n"},
      {"orvane_c", "-7\n1 2 3\n", "0\n"},
      {"orvane_c", "-2147483648\n", "0\n"},
      {"orvane_d", "0\n", "0\n"},
      {"orvane_e", "0\n", "0\n"},
      {"orvane_f", "0\n", "0\n"},
  });
}

// A value missing from the input counts as 0: 5 0 0 has the chain 0, 5.
TEST(OrvaneExamples, MissingValuesAreZero) {
  for (const char* program : {"orvane_a", "orvane_b", "orvane_d", "orvane_e", "orvane_f"})
    run_cases({{program, "3\n5\n", "2\n"}, {program, "4\n-3 -1", "3\n"}});
}

// Random circles, many of them with few distinct values, against the brute force.
// Every program sees the same circles, so the variants are also checked to agree.
void check_random(const std::string& program) {
  const unsigned seed = 20261216;
  std::mt19937 rng(seed);
  int failures = 0;
  for (int iter = 0; iter < 400 && failures < 5; iter++) {
    int n;
    if (iter < 20)
      n = 1 + iter % 2;  // n = 1 and 2
    else if (iter % 10 == 0)
      n = 20 + rng() % 40;
    else
      n = 1 + rng() % 12;
    std::vector<int> a(n);
    int mode = iter % 4;
    int range = 1 + rng() % 4;
    for (int& v : a) {
      if (mode == 0)
        v = static_cast<int>(rng() % range);  // many equal values
      else if (mode == 1)
        v = static_cast<int>(rng() % (n + 1));
      else if (mode == 2)
        v = static_cast<int>(rng());  // the whole signed range
      else
        v = rng() % 8 == 0 ? INT_MIN + static_cast<int>(rng() % 2)  // the extremes
                           : static_cast<int>(rng() % 5) - 2 + (rng() % 8 == 0 ? INT_MAX - 2 : 0);
    }
    std::string input = input_of(a);
    RunResult r = run_task(program, input);
    std::string expected = answer_line(brute_force(a));
    if (r.exit_code != 0 || r.output != expected) {
      failures++;
      ADD_FAILURE() << program << ", seed " << seed << ", case " << iter << ", input:\n"
                    << input << "expected " << expected << describe(r);
    }
  }
}

TEST(OrvaneRandom, ProgramA) { check_random("orvane_a"); }
TEST(OrvaneRandom, ProgramB) { check_random("orvane_b"); }
TEST(OrvaneRandom, ProgramC) { check_random("orvane_c"); }
TEST(OrvaneRandom, ProgramD) { check_random("orvane_d"); }
TEST(OrvaneRandom, ProgramE) { check_random("orvane_e"); }
TEST(OrvaneRandom, ProgramF) { check_random("orvane_f"); }

// Larger circles: long chains, deep forests and large groups to merge.
TEST(OrvaneRandom, MediumCirclesAllAgree) {
  const unsigned seed = 580;
  std::mt19937 rng(seed);
  for (int iter = 0; iter < 12; iter++) {
    int n = 200 + rng() % 1800;
    std::vector<int> a(n);
    for (int i = 0; i < n; i++) {
      switch (iter % 4) {
        case 0:  // rotated increasing runs with noise: long chains that wrap
          a[(i + n / 3) % n] = i / 3 + static_cast<int>(rng() % 3);
          break;
        case 1:  // ruler sequence: a bushy forest with many equal values
          a[i] = __builtin_ctz(static_cast<unsigned>(i + 1));
          break;
        case 2:
          a[i] = static_cast<int>(rng() % 50);
          break;
        default:
          a[i] = static_cast<int>(rng());
      }
    }
    std::string input = input_of(a);
    std::string expected = answer_line(brute_force(a));
    for (const std::string& program : kPrograms) {
      RunResult r = run_task(program, input);
      ASSERT_EQ(r.output, expected) << program << ", seed " << seed << ", case " << iter << ", n "
                                    << n << ": " << describe(r);
    }
  }
}

// orvane_e finishes every rotation of a small circle and then equals orvane_b.
TEST(OrvaneBudget, SmallInputsEqualRotationBruteForce) {
  std::mt19937 rng(7);
  for (int iter = 0; iter < 30; iter++) {
    int n = 1 + rng() % 300;
    std::vector<int> a(n);
    for (int& v : a) v = static_cast<int>(rng() % (1 + iter * 3));
    std::string input = input_of(a);
    RunResult b = run_task("orvane_b", input);
    RunResult e = run_task("orvane_e", input);
    ASSERT_EQ(b.exit_code, 0) << describe(b);
    ASSERT_EQ(e.output, b.output) << "case " << iter << ", input:\n" << input << describe(e);
  }
}

// Far too many rotations for the budget: the search stops and prints the best chain
// of the turns it scanned. On 2 3 ... n 1 the one chain of length n starts at the
// last position; every earlier start has a chain of length n - 1.
TEST(OrvaneBudget, StopsWithBestSoFar) {
  const int n = 200000;
  std::vector<int> a(n);
  for (int i = 0; i < n; i++) a[i] = i + 2;
  a[n - 1] = 1;
  RunResult r = run_task("orvane_e", input_of(a));
  EXPECT_EQ(r.exit_code, 0) << describe(r);
  EXPECT_EQ(r.output, answer_line(n - 1)) << describe(r);
  RunResult f = run_task("orvane_f", input_of(a));
  EXPECT_EQ(f.output, answer_line(n)) << describe(f);
}

// Each program at its capacity on increasing values: the chain from position 0
// holds every position, and the recursion of orvane_c and orvane_d is n deep.
TEST(OrvaneCapacity, IncreasingValues) {
  const std::vector<std::pair<std::string, int>> runs = {
      {"orvane_a", 200089}, {"orvane_c", 250002}, {"orvane_d", 262144}, {"orvane_f", 262144}};
  for (const auto& run : runs) {
    RunResult r = run_task(run.first, input_of(increasing(run.second)));
    EXPECT_EQ(r.exit_code, 0) << run.first << ": " << describe(r);
    EXPECT_EQ(r.output, answer_line(run.second)) << run.first << ": " << describe(r);
  }
}

// The same circle turned so that the longest chain wraps past the end of the input.
TEST(OrvaneCapacity, RotatedIncreasingValues) {
  const std::vector<std::pair<std::string, int>> runs = {
      {"orvane_a", 200089}, {"orvane_c", 250002}, {"orvane_d", 262144}, {"orvane_f", 262144}};
  for (const auto& run : runs) {
    std::vector<int> a = increasing(run.second);
    std::rotate(a.begin(), a.begin() + run.second / 3, a.end());
    RunResult r = run_task(run.first, input_of(a));
    EXPECT_EQ(r.exit_code, 0) << run.first << ": " << describe(r);
    EXPECT_EQ(r.output, answer_line(run.second)) << run.first << ": " << describe(r);
  }
}

}  // namespace
