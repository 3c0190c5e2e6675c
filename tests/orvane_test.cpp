// Tests of the orvane programs: the longest chain of steps to the nearest following
// strictly greater value on a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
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

// The counts each program takes: one below the lowest is refused as negative, one
// above the highest as above the capacity (the fixed tables of orvane_a, orvane_c
// and orvane_d; the vectors a 32-bit address space holds for the others).
struct Limits {
  std::string program;
  long long lowest;
  long long highest;
};

const std::vector<Limits> kLimits = {
    {"orvane_a", 0, 200089}, {"orvane_b", 0, 1073741823}, {"orvane_c", INT_MIN, 250002},
    {"orvane_d", 0, 262144}, {"orvane_e", 0, 1073741823}, {"orvane_f", 0, 536870911},
};

// Refused counts, each given with a stale answer file that must not survive.
TEST(OrvaneRefusals, CountsOutsideTheLimits) {
  struct Refusal {
    std::string program;
    std::string input;
    std::string fragment;
  };
  const std::vector<Refusal> table = {
      {"orvane_a", "200090\n1 2 3\n", "n = 200090 is above the capacity 200089"},
      {"orvane_a", "2147483647\n", "n = 2147483647 is above the capacity 200089"},
      {"orvane_a", "-1\n", "n = -1 is negative"},
      {"orvane_a", "-2147483648\n5\n", "n = -2147483648 is negative"},
      {"orvane_b", "1073741824\n1\n", "n = 1073741824 is above the capacity 1073741823"},
      {"orvane_b", "2147483647\n", "n = 2147483647 is above the capacity 1073741823"},
      {"orvane_b", "-1\n1\n", "n = -1 is negative"},
      {"orvane_b", "-2147483648\n", "n = -2147483648 is negative"},
      {"orvane_c", "250003\n1 2\n", "n = 250003 is above the capacity 250002"},
      {"orvane_c", "2147483647\n", "n = 2147483647 is above the capacity 250002"},
      {"orvane_d", "262145\n1\n", "n = 262145 is above the capacity 262144"},
      {"orvane_d", "2147483647\n", "n = 2147483647 is above the capacity 262144"},
      {"orvane_d", "-1\n", "n = -1 is negative"},
      {"orvane_d", "-2147483648\n", "n = -2147483648 is negative"},
      {"orvane_e", "1073741824\n1\n", "n = 1073741824 is above the capacity 1073741823"},
      {"orvane_e", "2147483647\n", "n = 2147483647 is above the capacity 1073741823"},
      {"orvane_e", "-5\n1 2 3 4 5\n", "n = -5 is negative"},
      {"orvane_f", "536870912\n1\n", "n = 536870912 is above the capacity 536870911"},
      {"orvane_f", "2147483647\n", "n = 2147483647 is above the capacity 536870911"},
      {"orvane_f", "-1\n", "n = -1 is negative"},
      {"orvane_f", "-2147483648\n", "n = -2147483648 is negative"},
  };
  for (const Refusal& c : table) {
    RunResult r = run_program(c.program, {{"orvane.in", c.input}, {"orvane.out", "stale\n"}});
    check_refusal(r, c.program, "orvane.in", c.fragment, c.program + " on\n" + c.input);
  }
  // The whole line, as a user reads it.
  EXPECT_EQ(run_task("orvane_d", "300000\n").err,
            "orvane_d: orvane.in: n = 300000 is above the capacity 262144\n");
}

// Next to the refusals, the counts that still answer: each fixed table filled to
// its last entry by a file that ends after n (the missing values are 0, or for
// orvane_c the last one read), a count that one variant refuses and another takes,
// and the empty file.
TEST(OrvaneRefusals, CountsAtTheLimitsStillAnswer) {
  run_cases({
      {"orvane_a", "200089\n", "1\n"},
      {"orvane_c", "250002\n", "1\n"},
      {"orvane_c", "250002\n3 1 2", "3\n"},
      {"orvane_d", "262144\n", "1\n"},
      {"orvane_d", "250003\n-1", "2\n"},
      {"orvane_f", "262145\n4 5", "3\n"},
      {"orvane_f", "300000\n", "1\n"},
      {"orvane_b", "", "0\n"},
      {"orvane_d", "", "0\n"},
      {"orvane_e", "", "0\n"},
      {"orvane_f", "", "0\n"},
  });
}

// A full circle one above each fixed table is refused, where the same circle one
// shorter answers (OrvaneCapacity).
TEST(OrvaneRefusals, FullCircleOneAboveTheTables) {
  for (const auto& run : std::vector<std::pair<std::string, int>>{
           {"orvane_a", 200090}, {"orvane_c", 250003}, {"orvane_d", 262145}}) {
    RunResult r = run_task(run.first, input_of(increasing(run.second)));
    check_refusal(r, run.first, "orvane.in", "n = " + std::to_string(run.second) + " is above",
                  run.first + " on increasing values");
  }
}

// The count the programs read: the first number as scanf's "%d" takes it (strtol's
// conversion, clamped at the range of long, then cut to int), 0 when none leads.
int count_read(const std::string& input) {
  return static_cast<int>(std::strtol(input.c_str(), nullptr, 10));
}

// Replaces the leading count of a valid input.
std::string with_count(const std::string& input, const std::string& count) {
  size_t end = input.find('\n');
  return count + input.substr(end);
}

// A valid count that only makes a run long: quadratic rotations for orvane_b and
// orvane_e, gigabytes of vectors for orvane_f.
bool too_costly(const std::string& program, int n) {
  if (program == "orvane_b" || program == "orvane_e") return n > 3000;
  if (program == "orvane_f") return n > 300000;
  return false;
}

// Seeded damage to valid circles, run on every program: each run answers or refuses
// by the contract, refuses exactly when the count read is outside its limits, and
// the variants that read the values alike (all but orvane_c, which repeats the last
// value read where one is missing) give the same answer. Costly valid counts are
// not run.
TEST(OrvaneRefusals, MutatedInputsAnswerOrRefuse) {
  const unsigned seed = 1327;
  std::mt19937 rng(seed);
  // Every limit once, and counts that leave values missing or unread.
  const std::vector<std::string> counts = {
      "200089",      "200090",    "250002",     "250003",     "262144",     "262145",
      "536870911",   "536870912", "1073741823", "1073741824", "2147483647", "-1",
      "-2147483648", "0",         "+4",         "-0",         "65536"};
  std::vector<std::string> bases = {example_input("orvane")};
  for (int k = 0; k < 6; k++) {
    std::vector<int> a(1 + rng() % 10);
    for (int& v : a)
      v = k % 2 ? static_cast<int>(rng()) : static_cast<int>(rng() % 6) - (k % 3 ? 0 : INT_MAX);
    bases.push_back(input_of(a));
  }
  std::map<std::string, int> refused, answered;
  const int kInputs = 48;
  for (int iter = 0; iter < kInputs; iter++) {
    const std::string& base = bases[rng() % bases.size()];
    std::string input;
    if (iter < static_cast<int>(counts.size())) {
      input = with_count(base, counts[iter]);
    } else {
      switch (rng() % 3) {
        case 0:  // one more or one fewer value than the count says
          input = with_count(base, std::to_string(count_read(base) + (rng() % 2 ? 1 : -1)));
          break;
        case 1:
          input = mutate(with_count(base, counts[rng() % counts.size()]), rng);
          break;
        default:
          input = mutate(base, rng);
      }
    }
    const int n = count_read(input);
    std::map<std::string, std::string> answers;
    for (const Limits& limits : kLimits) {
      const std::string& program = limits.program;
      const bool inside = n >= limits.lowest && n <= limits.highest;
      if (inside && too_costly(program, n)) continue;
      const std::string context = "seed " + std::to_string(seed) + ", input " +
                                  std::to_string(iter) + ", n " + std::to_string(n);
      RunResult r = expect_answer_or_refusal(program, input, context);
      EXPECT_EQ(r.exit_code, inside ? 0 : 1) << program << " / " << context << " on\n"
                                             << input.substr(0, 200) << "\n"
                                             << describe(r);
      if (r.exit_code == 0) {
        answered[program]++;
        if (program != "orvane_c" && n >= 1) answers[program] = r.output;
      } else {
        refused[program]++;
      }
    }
    for (const auto& answer : answers)
      EXPECT_EQ(answer.second, answers.begin()->second)
          << answer.first << " and " << answers.begin()->first << ", input " << iter << " on\n"
          << input.substr(0, 200);
  }
  for (const Limits& limits : kLimits) {
    EXPECT_GT(refused[limits.program], 0) << limits.program;
    EXPECT_GT(answered[limits.program], 0) << limits.program;
  }
}

}  // namespace
