// Tests of the array programs: edge cases of each variant, and a random
// cross-check of all three against a direct simulation.

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::vector<std::string> kPrograms = {"array_a", "array_b", "array_c"};

// Count queries that reveal the whole array when its values lie in lo..hi:
// for every position p and value v, "count p..p within v..v".
std::string probe_queries(int n, int lo, int hi) {
  std::ostringstream q;
  for (int p = 1; p <= n; ++p)
    for (int v = lo; v <= hi; ++v) q << "0 " << p << ' ' << p << ' ' << v << ' ' << v << '\n';
  return q.str();
}

int probe_count(int n, int lo, int hi) { return n * (hi - lo + 1); }

// The array read back from the probes' answers (0 where no value matched).
std::vector<int> decode_probes(const std::string& output, int n, int lo, int hi) {
  std::istringstream in(output);
  std::vector<int> arr(n, 0);
  for (int p = 0; p < n; ++p)
    for (int v = lo; v <= hi; ++v) {
      int c = 0;
      in >> c;
      if (c == 1) arr[p] = v;
    }
  return arr;
}

struct Case {
  const char* name;
  std::string input;
  std::vector<std::string> expected;  // for array_a, array_b, array_c
};

std::vector<Case> edge_cases() {
  auto same = [](const std::string& s) { return std::vector<std::string>{s, s, s}; };
  return {
      {"no queries", "3 0\n1 2 3\n", same("")},
      {"empty array", "0 0\n", same("")},
      {"exchanges only", "4 2\n1 2 3 4\n1 1 2 3 4\n1 1 1 4 4\n", same("")},
      {"every type but 1 counts", "3 3\n1 2 3\n0 1 3 1 2\n2 1 3 2 3\n-1 1 3 3 3\n",
       same("2\n2\n1\n")},
      {"empty count range", "3 2\n1 2 3\n0 2 1 -5 5\n0 1 3 1 3\n", same("0\n3\n")},
      {"empty exchange changes nothing", "3 4\n1 2 3\n1 2 1 3 2\n0 1 1 1 1\n0 2 2 2 2\n0 3 3 3 3\n",
       same("1\n1\n1\n")},
      {"bounds reversed", "1 2\n5\n0 1 1 6 4\n0 1 1 5 4\n", {"-1\n0\n", "-1\n0\n", "0\n0\n"}},
      {"full value range", "3 1\n-2147483648 0 2147483647\n0 1 3 -2147483648 2147483647\n",
       same("3\n")},
      {"later range named first", "4 2\n1 2 3 4\n1 3 4 1 2\n0 1 1 3 3\n", same("1\n")},
      {"count at its own point of the input",
       "4 4\n1 2 3 4\n0 1 1 1 1\n1 1 1 4 4\n0 1 1 1 1\n0 1 1 4 4\n", same("1\n0\n1\n")},
      {"exchange moves the front block",
       "5 4\n1 2 3 4 5\n1 1 2 4 5\n1 1 1 5 5\n0 1 2 4 5\n0 5 5 1 1\n", same("1\n0\n")},
  };
}

TEST(ArrayEdges, EachProgram) {
  for (const Case& c : edge_cases())
    for (size_t i = 0; i < kPrograms.size(); ++i)
      expect_output(kPrograms[i], c.input, c.expected[i], c.name);
}

// Exchanges whose result is read back position by position.
struct Shuffle {
  const char* name;
  std::vector<int> initial;
  std::string exchanges;
  int exchange_count;
  std::vector<std::string> programs;
  std::vector<int> expected;
};

TEST(ArrayEdges, ExchangeResults) {
  const std::vector<Shuffle> shuffles = {
      {"adjacent ranges", {1, 2, 3, 4}, "1 1 2 3 4\n", 1, kPrograms, {3, 4, 1, 2}},
      {"adjacent ranges, later first", {1, 2, 3, 4}, "1 3 4 1 2\n", 1, kPrograms, {3, 4, 1, 2}},
      {"several exchanges",
       {1, 2, 3, 4, 5, 6},
       "1 1 2 5 6\n1 2 3 4 5\n1 6 6 1 1\n",
       3,
       kPrograms,
       {2, 4, 1, 6, 3, 5}},
      {"unequal lengths shift the middle",
       {1, 2, 3, 4, 5},
       "1 1 1 3 5\n",
       1,
       {"array_b"},
       {3, 4, 5, 2, 1}},
      {"unequal lengths swap r - l + 1 pairs",
       {1, 2, 3, 4, 5},
       "1 1 1 3 5\n",
       1,
       {"array_c"},
       {3, 2, 1, 4, 5}},
      {"overlapping ranges swap in increasing offset",
       {1, 2, 3},
       "1 1 2 2 3\n",
       1,
       {"array_c"},
       {2, 3, 1}},
  };
  for (const Shuffle& s : shuffles) {
    int n = static_cast<int>(s.initial.size());
    std::ostringstream in;
    in << n << ' ' << s.exchange_count + probe_count(n, 1, n) << '\n';
    for (int v : s.initial) in << v << ' ';
    in << '\n' << s.exchanges << probe_queries(n, 1, n);
    for (const std::string& prog : s.programs) {
      RunResult r = run_task(prog, in.str());
      ASSERT_EQ(r.exit_code, 0) << prog << " / " << s.name << ": " << describe(r);
      EXPECT_EQ(decode_probes(r.output, n, 1, n), s.expected) << prog << " / " << s.name;
    }
  }
}

// array_a stops at its assertion before writing anything, counts before it included.
TEST(ArrayEdges, BlockListAssertsEqualLengths) {
  RunResult r = run_task("array_a", "5 3\n1 2 3 4 5\n0 1 5 1 5\n1 1 1 3 5\n0 1 5 1 5\n");
  EXPECT_EQ(r.exit_code, -1) << describe(r);
  EXPECT_EQ(r.signal, SIGABRT) << describe(r);
  EXPECT_TRUE(r.has_output);
  EXPECT_EQ(r.output, "");
  EXPECT_NE(r.err.find("array_a:240: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Assertion `r - l == b - a' failed."), std::string::npos) << r.err;
}

// Direct simulation of valid input; a_form selects the count of array_a and
// array_b for reversed bounds (elements <= b minus elements < a).
std::string simulate(std::vector<int> arr, const std::vector<std::vector<long long>>& queries,
                     bool a_form) {
  std::ostringstream out;
  for (const auto& q : queries) {
    int l = static_cast<int>(q[1]) - 1, r = static_cast<int>(q[2]) - 1;
    if (q[0] == 1) {
      int a = static_cast<int>(q[3]) - 1;
      for (int k = 0; k <= r - l; ++k) std::swap(arr[l + k], arr[a + k]);
    } else {
      long long lo = q[3], hi = q[4];
      int c = 0;
      for (int i = l; i <= r; ++i) {
        if (a_form)
          c += (arr[i] <= hi) - (arr[i] < lo);
        else
          c += (arr[i] >= lo && arr[i] <= hi);
      }
      out << c << '\n';
    }
  }
  return out.str();
}

struct RandomInput {
  std::vector<int> values;
  std::vector<std::vector<long long>> queries;
  std::string text() const {
    std::ostringstream s;
    s << values.size() << ' ' << queries.size() << '\n';
    for (int v : values) s << v << ' ';
    s << '\n';
    for (const auto& q : queries)
      s << q[0] << ' ' << q[1] << ' ' << q[2] << ' ' << q[3] << ' ' << q[4] << '\n';
    return s.str();
  }
};

RandomInput random_input(std::mt19937& rng, int max_n, int max_m, int value_span) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  RandomInput in;
  int n = pick(1, max_n), m = pick(0, max_m);
  for (int i = 0; i < n; ++i) {
    int roll = pick(0, 20);
    in.values.push_back(roll == 0   ? -2147483647 - 1
                        : roll == 1 ? 2147483647
                                    : pick(-value_span, value_span));
  }
  for (int j = 0; j < m; ++j) {
    if (pick(0, 1) == 0 && n >= 2) {
      // An exchange of two disjoint ranges of equal length, either named first.
      int len = pick(1, n / 2);
      int first = pick(1, n - 2 * len + 1);
      int second = pick(first + len, n - len + 1);
      if (pick(0, 1)) std::swap(first, second);
      if (pick(0, 15) == 0) len = 0;
      in.queries.push_back({1, first, first + len - 1, second, second + len - 1});
    } else {
      int l = pick(1, n), r = pick(l, n);
      if (pick(0, 15) == 0) r = l - 1;
      long long lo = pick(-value_span - 1, value_span + 1),
                hi = pick(-value_span - 1, value_span + 1);
      if (pick(0, 3) != 0 && lo > hi) std::swap(lo, hi);
      if (pick(0, 20) == 0) lo = -2147483647LL - 1, hi = 2147483647;
      int type = std::vector<int>{0, 2, -1, 7}[pick(0, 3)];
      in.queries.push_back({type, l, r, lo, hi});
    }
  }
  return in;
}

// Runs all three programs on seeded random inputs against the simulation.
void check_random(unsigned seed, int iterations, int max_n, int max_m, int value_span) {
  std::mt19937 rng(seed);
  for (int iter = 0; iter < iterations; ++iter) {
    RandomInput in = random_input(rng, max_n, max_m, value_span);
    std::string text = in.text();
    for (const std::string& prog : kPrograms) {
      std::string expected = simulate(in.values, in.queries, prog != "array_c");
      RunResult r = run_task(prog, text);
      ASSERT_EQ(r.exit_code, 0) << prog << " seed " << seed << " iteration " << iter << "\n"
                                << text << describe(r);
      ASSERT_EQ(r.output, expected) << prog << " seed " << seed << " iteration " << iter << "\n"
                                    << text;
    }
  }
}

TEST(ArrayRandom, AgreeWithSimulation) { check_random(1101, 300, 12, 14, 4); }

TEST(ArrayRandom, LargerInputsAgree) { check_random(1102, 6, 3000, 400, 1000); }

}  // namespace
