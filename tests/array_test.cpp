// Tests of the array programs: edge cases of each variant, a random
// cross-check of all three against a direct simulation, the inputs each one
// refuses next to the limits it still answers, and damaged inputs.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <numeric>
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

// ---- Refusals, and the limits each program still answers ----

// What one program does with an input: answers it, refuses it (a fragment of
// the message), or, for array_a, stops at its length assertion.
struct Outcome {
  enum Kind { kAnswer, kRefusal, kAssertion } kind;
  std::string text;
};
Outcome answers(const std::string& output) { return {Outcome::kAnswer, output}; }
Outcome refuses(const std::string& fragment) { return {Outcome::kRefusal, fragment}; }
const Outcome kAsserts = {Outcome::kAssertion, ""};

// array_a's end at its length assertion: abort, nothing written.
void check_assertion(const RunResult& r, const std::string& where) {
  EXPECT_EQ(r.signal, SIGABRT) << where << "\n" << describe(r);
  EXPECT_TRUE(r.has_output) << where;
  EXPECT_EQ(r.output, "") << where;
  EXPECT_NE(r.err.find("array_a:240: "), std::string::npos) << where << "\n" << r.err;
  EXPECT_NE(r.err.find("Assertion `r - l == b - a' failed."), std::string::npos) << where;
}

void expect_outcome(const std::string& prog, const std::string& input, const Outcome& o,
                    const std::string& name) {
  switch (o.kind) {
    case Outcome::kAnswer:
      expect_output(prog, input, o.text, name);
      break;
    case Outcome::kRefusal:
      expect_refusal(prog, input, o.text, name);
      break;
    case Outcome::kAssertion:
      check_assertion(run_task(prog, input), prog + " / " + name);
      break;
  }
}

struct Row {
  const char* name;
  std::string input;
  std::vector<Outcome> outcomes;  // for array_a, array_b, array_c
};

void check_rows(const std::vector<Row>& rows) {
  for (const Row& row : rows)
    for (size_t i = 0; i < kPrograms.size(); ++i)
      expect_outcome(kPrograms[i], row.input, row.outcomes[i], row.name);
}

std::vector<Outcome> all(const Outcome& o) { return {o, o, o}; }

TEST(ArrayLimits, ReadingTheFile) {
  check_rows({
      {"empty file", "", {answers(""), answers(""), refuses("the file ends before n")}},
      {"only n", "5\n", {answers(""), answers(""), refuses("the file ends before m")}},
      {"n not a number", "x\n", {answers(""), answers(""), refuses("n is not a number")}},
      {"m not a number, nothing read after it", "3 x\n", all(answers(""))},
      {"negative m reads no query", "3 -1\n1 2 3\n0 1 3 1 3\n", all(answers(""))},
      {"values cut short, no query", "5 0\n1 2\n", all(answers(""))},
      {"values cut short before the queries", "5 1\n1 2\n",
       all(refuses("the file ends after 2 of the n = 5 values"))},
      {"a value not a number", "3 1\n1 x 3\n0 1 3 1 3\n", all(refuses("value 2 is not a number"))},
      {"the file ends before a query", "3 2\n1 2 3\n0 1 3 1 3\n",
       all(refuses("the file ends before query 2 of m = 2"))},
      {"a query cut short", "3 2\n1 2 3\n0 1 3 1 3\n0 1\n",
       all(refuses("query 2: the file ends before r"))},
      {"a number of a query not a number", "3 2\n1 2 3\n0 1 x 1 3\n0 1 3 1 3\n",
       all(refuses("query 1: r is not a number"))},
      // scanf keeps the low 32 bits of a longer number; cin stops at it.
      {"a position past the int range",
       "3 1\n1 2 3\n0 1 99999999999 1 3\n",
       {refuses("query 1: r is outside the signed 32-bit range"), answers("0\n"),
        refuses("query 1: r is outside the signed 32-bit range")}},
      // cin gives the malformed last number 0 and reads nothing after it.
      {"the last number not a number",
       "3 1\n1 2 3\n0 1 3 1 x",
       {answers("0\n"), refuses("query 1: b is not a number"), answers("0\n")}},
      {"the last number past the int range", "3 1\n1 2 3\n0 1 3 1 99999999999",
       all(answers("3\n"))},
  });
}

TEST(ArrayLimits, LengthOfTheArray) {
  check_rows({
      {"n negative", "-1 0\n", all(refuses("n = -1 is negative"))},
      {"n the lowest int", "-2147483648 0\n", all(refuses("n = -2147483648 is negative"))},
      {"n past the vector bound", "1073741824 0\n",
       all(refuses("n = 1073741824 is above the capacity 1073741823"))},
      {"n past the int range",
       "2147483648 0\n",
       {refuses("n is outside the signed 32-bit range"), refuses("n = -2147483648 is negative"),
        refuses("n is outside the signed 32-bit range")}},
      {"no array, empty ranges", "0 2\n0 1 0 1 1\n1 1 0 1 0\n", all(answers("0\n"))},
      {"no array, a position",
       "0 1\n0 1 1 1 1\n",
       {refuses("query 1: r = 1 is above n = 0"), answers("0\n"),
        refuses("query 1: r = 1 is above n = 0")}},
  });
}

// Runs PROGRAM on INPUT with its address space bounded a little above this
// process's own, so that an allocation of gigabytes fails at once.
RunResult run_with_small_address_space(const std::string& program, const std::string& input) {
  long vm_kib = 0;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) vm_kib = std::stol(line.substr(7));
  rlimit saved;
  getrlimit(RLIMIT_AS, &saved);
  rlimit bounded = saved;
  bounded.rlim_cur = static_cast<rlim_t>(vm_kib + 64 * 1024) * 1024;
  RunResult r = run_program(program, {{"array.in", input}}, [&](const std::string&) {
    setrlimit(RLIMIT_AS, &bounded);  // inherited by the run, lifted below
  });
  setrlimit(RLIMIT_AS, &saved);
  return r;
}

// The largest n passes the count check and is allocated as before: here,
// with the address space bounded, the allocation fails as it always has.
TEST(ArrayLimits, LargestLengthIsAllocated) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer runtime needs an unbounded address space";
#endif
  for (const std::string& prog : kPrograms) {
    RunResult r = run_with_small_address_space(prog, "1073741823 0\n");
    EXPECT_EQ(r.signal, SIGABRT) << prog << ": " << describe(r);
    EXPECT_NE(r.err.find("std::bad_alloc"), std::string::npos) << prog << ": " << describe(r);
    EXPECT_EQ(r.output, "") << prog;
  }
}

TEST(ArrayLimits, PositionsOfACount) {
  const std::string head = "3 1\n1 2 3\n";
  check_rows({
      {"1 to n", head + "0 1 3 1 3\n", all(answers("3\n"))},
      {"empty at the start", head + "0 1 0 1 3\n", all(answers("0\n"))},
      {"empty after the end", head + "0 4 3 1 3\n", all(answers("0\n"))},
      {"from position 0", head + "0 0 2 1 3\n", all(refuses("query 1: l = 0 is below 1"))},
      {"to n + 1",
       head + "0 1 4 1 3\n",
       {refuses("query 1: r = 4 is above n = 3"), answers("0\n"),
        refuses("query 1: r = 4 is above n = 3")}},
      {"from n + 2",
       head + "0 5 3 1 3\n",
       {refuses("query 1: l = 5 is above n + 1 = 4"), refuses("query 1: l = 5 is above r + 1 = 4"),
        answers("0\n")}},
      {"reversed",
       head + "0 3 1 1 3\n",
       {answers("0\n"), refuses("query 1: l = 3 is above r + 1 = 2"), answers("0\n")}},
      {"ending below 0",
       head + "0 2 -1 1 3\n",
       {refuses("query 1: r = -1 is below 0"), answers("0\n"), answers("0\n")}},
      {"from the lowest int",
       head + "0 -2147483648 3 1 3\n",
       {refuses("query 1: l = -2147483648 is below 1"),
        refuses("query 1: l = -2147483648 is below 1"), answers("0\n")}},
      {"to the lowest int",
       head + "0 1 -2147483648 1 3\n",
       {refuses("query 1: r = -2147483648 is below 0"), answers("0\n"),
        refuses("query 1: r - 1 overflows for r = -2147483648")}},
      {"to the highest int",
       head + "0 1 2147483647 1 3\n",
       {refuses("query 1: r = 2147483647 is above n = 3"), answers("0\n"),
        refuses("query 1: r = 2147483647 is above n = 3")}},
      // l - 1 wraps to the top of the range: empty for array_b and array_c.
      {"over the whole int range",
       head + "0 -2147483648 2147483647 1 3\n",
       {refuses("query 1: l = -2147483648 is below 1"), answers("0\n"), answers("0\n")}},
  });
}

// An exchange on 1 2 3 4 5, read back position by position.
std::string exchange_input(const std::string& exchange) {
  return "5 " + std::to_string(1 + probe_count(5, 1, 5)) + "\n1 2 3 4 5\n" + exchange + "\n" +
         probe_queries(5, 1, 5);
}

// The probes' answers for the array ARR of values 1..5.
Outcome holds(const std::vector<int>& arr) {
  std::string out;
  for (int x : arr)
    for (int v = 1; v <= 5; ++v) out += x == v ? "1\n" : "0\n";
  return answers(out);
}

TEST(ArrayLimits, PositionsOfAnExchange) {
  const Outcome same = holds({1, 2, 3, 4, 5});
  std::vector<Row> rows = {
      {"touching 1 and n", "1 1 2 4 5", all(holds({4, 5, 3, 1, 2}))},
      {"empty ranges at both ends", "1 6 5 1 0", all(same)},
      {"from position 0", "1 0 1 3 4", all(refuses("query 1: l = 0 is below 1"))},
      {"to n + 1",
       "1 1 2 5 6",
       {refuses("query 1: b = 6 is above n = 5"), refuses("query 1: b = 6 is above n = 5"),
        refuses("query 1: a + r - l = 6 is above n = 5")}},
      {"empty ranges past n + 1",
       "1 7 6 7 6",
       {refuses("query 1: l = 7 is above n + 1 = 6"), refuses("query 1: r = 6 is above n = 5"),
        same}},
      {"reversed ranges",
       "1 4 2 3 1",
       {refuses("query 1: r = 2 is below l - 1 = 3"), refuses("query 1: r = 2 is below l - 1 = 3"),
        same}},
      {"overlapping ranges",
       "1 1 2 2 3",
       {refuses("query 1: the ranges l..r = 1..2 and a..b = 2..3 overlap"),
        refuses("query 1: the ranges l..r = 1..2 and a..b = 2..3 overlap"),
        holds({2, 3, 1, 4, 5})}},
      {"a range with itself",
       "1 2 3 2 3",
       {same, refuses("query 1: the ranges l..r = 2..3 and a..b = 2..3 overlap"), same}},
      {"the second range empty at the start of the first",
       "1 3 5 3 2",
       {kAsserts, refuses("query 1: the ranges l..r = 3..5 and a..b = 3..2 overlap"), same}},
      {"unequal lengths", "1 1 1 3 5", {kAsserts, holds({3, 4, 5, 2, 1}), holds({3, 2, 1, 4, 5})}},
      {"unequal lengths, one range empty", "1 3 2 4 5", {kAsserts, holds({1, 2, 4, 5, 3}), same}},
      {"unequal lengths from position 0",
       "1 1 1 0 2",
       {kAsserts, refuses("query 1: a = 0 is below 1"), refuses("query 1: a = 0 is below 1")}},
      {"a at the lowest int",
       "1 1 1 -2147483648 5",
       {refuses("query 1: a = -2147483648 is below 1"),
        refuses("query 1: a = -2147483648 is below 1"),
        refuses("query 1: a - 1 overflows for a = -2147483648")}},
      {"l and r at the lowest int",
       "1 -2147483648 -2147483648 1 1",
       {refuses("query 1: l = -2147483648 is below 1"),
        refuses("query 1: l = -2147483648 is below 1"),
        refuses("query 1: r - 1 overflows for r = -2147483648")}},
      {"r at the highest int", "1 1 2147483647 1 1",
       all(refuses("query 1: r = 2147483647 is above n = 5"))},
  };
  for (Row& row : rows) row.input = exchange_input(row.input);
  check_rows(rows);
}

// ARR after array_b's exchange of l..r and a..b, ranges apart of any lengths:
// the two change places and what lies between them shifts.
std::vector<int> segment_exchange(const std::vector<int>& arr, long long l, long long r,
                                  long long a, long long b) {
  long long x1 = l - 1, y1 = r, x2 = a - 1, y2 = b;
  if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
  std::vector<int> next(arr.begin(), arr.begin() + x1);
  next.insert(next.end(), arr.begin() + x2, arr.begin() + y2);
  next.insert(next.end(), arr.begin() + y1, arr.begin() + x2);
  next.insert(next.end(), arr.begin() + x1, arr.begin() + y1);
  next.insert(next.end(), arr.begin() + y2, arr.end());
  return next;
}

// A count whose l - 1 lies after r cuts nothing and counts 0 where that is
// safe: array_b refuses it when l - 1 and r lie inside one segment as it is
// read, or when r is a segment boundary and l - 1 is none as it is answered.
TEST(ArrayLimits, CountsWithLAboveRPlusOne) {
  const std::string head = "3 1\n1 2 3\n";
  // Answers that reach the file before the count that is refused.
  std::string many = "3 3001\n1 2 3\n", many_answers;
  for (int i = 0; i < 3000; ++i) many += "0 1 1 1 3\n", many_answers += "1\n";
  check_rows({
      {"both ends boundaries", "3 3\n1 2 3\n0 1 1 1 5\n0 2 2 1 5\n0 3 1 1 5\n",
       all(answers("1\n1\n0\n"))},
      {"both ends inside the fresh list",
       head + "0 3 1 1 5\n",
       {answers("0\n"),
        refuses("query 1: l = 3 is above r + 1 = 2 with l - 1 and r inside one segment"),
        answers("0\n")}},
      {"both ends inside a segment left by a cut",
       "5 2\n1 2 3 4 5\n0 1 1 1 5\n0 4 2 1 5\n",
       {answers("1\n0\n"),
        refuses("query 2: l = 4 is above r + 1 = 3 with l - 1 and r inside one segment"),
        answers("1\n0\n")}},
      {"l - 1 a boundary left by an exchange, r none", "4 2\n1 2 3 4\n1 1 1 4 4\n0 4 2 1 5\n",
       all(answers("0\n"))},
      {"neither end a boundary, in two segments", "4 2\n1 2 3 4\n0 1 2 1 4\n0 4 1 1 4\n",
       all(answers("2\n0\n"))},
      {"l - 1 past n, r inside the list",
       head + "0 6 1 1 3\n",
       {refuses("query 1: l = 6 is above n + 1 = 4"), answers("0\n"), answers("0\n")}},
      {"r a boundary, l - 1 none",
       "4 3\n1 2 3 4\n0 1 1 1 4\n0 1 4 1 4\n0 4 1 1 4\n",
       {answers("1\n4\n0\n"),
        refuses("query 3: l = 4 is above r + 1 = 2 and no segment starts at l - 1 = 3"),
        answers("1\n4\n0\n")}},
      {"r n, l - 1 past it",
       head + "0 5 3 1 3\n",
       {refuses("query 1: l = 5 is above n + 1 = 4"),
        refuses("query 1: l = 5 is above r + 1 = 4 and no segment starts at l - 1 = 4"),
        answers("0\n")}},
      // Only a later query's cut makes r a boundary by the time the count is answered.
      {"r made a boundary later",
       "5 3\n1 2 3 4 5\n0 3 3 1 5\n0 5 1 1 5\n0 2 2 1 5\n",
       {answers("1\n0\n1\n"),
        refuses("query 2: l = 5 is above r + 1 = 2 and no segment starts at l - 1 = 4"),
        answers("1\n0\n1\n")}},
      {"both made boundaries later", "4 3\n1 2 3 4\n0 3 3 1 4\n0 4 1 1 4\n0 2 2 1 4\n",
       all(answers("1\n0\n1\n"))},
      {"refused after answers reached the file",
       many + "0 3 1 1 3\n",
       {answers(many_answers + "0\n"),
        refuses("query 3001: l = 3 is above r + 1 = 2 and no segment starts at l - 1 = 2"),
        answers(many_answers + "0\n")}},
      // l - 1 wraps to the top of the range, after every r.
      {"l the lowest int, r no boundary",
       head + "0 -2147483648 1 1 3\n",
       {refuses("query 1: l = -2147483648 is below 1"), answers("0\n"), answers("0\n")}},
      {"l the lowest int, r a boundary",
       "3 2\n1 2 3\n0 2 2 1 3\n0 -2147483648 1 1 3\n",
       {refuses("query 2: l = -2147483648 is below 1"),
        refuses("query 2: l = -2147483648 is below 1 and no segment starts at l - 1 = 2147483647"),
        answers("1\n0\n")}},
  });
}

// array_b's outcome for exchanges of ranges apart and counts with l >= 1 or
// l = -2147483648, whose l - 1 wraps to 2147483647. The list is cut before
// the first element and, wherever a query's end falls (none of a count whose
// l - 1 lies after r), before the element standing there; a segment starts
// at position p when p is n or the element at p has a cut before it: the
// cuts of the queries so far as a count is read, those of all queries as it
// is answered.
Outcome segment_list_outcome(const std::vector<int>& values,
                             const std::vector<std::vector<long long>>& queries) {
  const long long n = static_cast<long long>(values.size());
  std::vector<int> at(values.size());  // the element at each position
  std::vector<char> cut(values.size(), 0);
  if (n > 0) cut[0] = 1;
  auto starts = [&](long long p) { return p == n || (p >= 0 && p < n && cut[at[p]]); };
  auto cut_at = [&](long long p) {
    if (p >= 0 && p < n) cut[at[p]] = 1;
  };
  auto message = [](size_t j, long long l, long long r, const std::string& why) {
    return "query " + std::to_string(j + 1) + ": l = " + std::to_string(l) +
           (l == INT_MIN ? " is below 1" : " is above r + 1 = " + std::to_string(r + 1)) + why;
  };
  auto minus_one = [](long long l) { return l == INT_MIN ? INT_MAX : l - 1; };
  std::iota(at.begin(), at.end(), 0);
  for (size_t j = 0; j < queries.size(); ++j) {
    const std::vector<long long>& q = queries[j];
    const long long x = minus_one(q[1]), r = q[2];
    if (q[0] == 1) {
      for (long long p : {x, r, q[3] - 1, q[4]}) cut_at(p);
      at = segment_exchange(at, q[1], q[2], q[3], q[4]);
    } else if (x <= r) {
      cut_at(x);
      if (r <= n) cut_at(r);
    } else if (r >= 0 && x < n) {
      bool boundary = false;
      for (long long p = r; p <= x; ++p) boundary = boundary || starts(p);
      if (!boundary) return refuses(message(j, q[1], r, " with l - 1 and r inside one segment"));
    }
  }
  std::iota(at.begin(), at.end(), 0);
  std::string out;
  for (size_t j = 0; j < queries.size(); ++j) {
    const std::vector<long long>& q = queries[j];
    const long long x = minus_one(q[1]), r = q[2];
    if (q[0] == 1) {
      at = segment_exchange(at, q[1], q[2], q[3], q[4]);
      continue;
    }
    if (x > r && starts(r) && !starts(x))
      return refuses(message(j, q[1], r, " and no segment starts at l - 1 = " + std::to_string(x)));
    int c = 0;
    if (r >= 0 && r <= n)
      for (long long i = x; i < r; ++i) c += (values[at[i]] <= q[4]) - (values[at[i]] < q[3]);
    out += std::to_string(c) + "\n";
  }
  return answers(out);
}

// Counts mostly with l > r + 1 among exchanges that cut the list: array_b
// answers 0 for them, or refuses them in either pass, as the model says.
TEST(ArrayRandom, SegmentListCountsAfterTheirEnd) {
  std::mt19937 rng(1105);
  auto pick = [&](long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
  };
  // Answered with such a count and r in 0..n, refused as read, refused as answered.
  int kinds[3] = {0, 0, 0};
  for (int iter = 0; iter < 150; ++iter) {
    RandomInput in;
    const long long n = pick(1, 8);
    for (long long i = 0; i < n; ++i) in.values.push_back(static_cast<int>(pick(-3, 3)));
    bool after_end = false;
    for (long long j = pick(1, 10); j > 0; --j) {
      if (pick(0, 2) == 0) {  // two ranges apart, of any lengths
        long long cut[4];
        for (long long& c : cut) c = pick(0, n);
        std::sort(cut, cut + 4);
        in.queries.push_back({1, cut[0] + 1, cut[1], cut[2] + 1, cut[3]});
        continue;
      }
      long long l, r;
      if (pick(0, 2) == 0) {  // a range inside 1..n, maybe empty
        l = pick(1, n + 1);
        r = pick(l - 1, n);
      } else {  // l - 1 after r, mostly before n
        r = pick(-1, n + 1);
        l = pick(r + 2, std::max(r + 2, pick(0, 3) == 0 ? n + 3 : n));
        if (pick(0, 15) == 0) l = INT_MIN;
        after_end = after_end || (r >= 0 && r <= n);
      }
      in.queries.push_back(
          {std::vector<long long>{0, 2, -1}[pick(0, 2)], l, r, pick(-3, 3), pick(-3, 3)});
    }
    const Outcome o = segment_list_outcome(in.values, in.queries);
    if (o.kind == Outcome::kAnswer)
      kinds[0] += after_end;
    else
      ++kinds[o.text.find("inside one segment") != std::string::npos ? 1 : 2];
    expect_outcome("array_b", in.text(), o, "iteration " + std::to_string(iter));
  }
  for (int k : kinds) EXPECT_GE(k, 20) << kinds[0] << " " << kinds[1] << " " << kinds[2];
}

// ---- Each variant's own answers outside the common domain ----

// What each program makes of queries that it accepts outside the common
// domain: array_b exchanges ranges of any lengths and counts 0 for an r
// outside 0..n; array_c swaps r - l + 1 pairs from l and a in increasing
// offset; all count 0 for l > r. Positions are those each program accepts.
std::string model(const std::string& prog, std::vector<int> arr,
                  const std::vector<std::vector<long long>>& queries) {
  const long long n = static_cast<long long>(arr.size());
  std::ostringstream out;
  for (const auto& q : queries) {
    const long long l = q[1], r = q[2], a = q[3], b = q[4];
    if (q[0] == 1 && prog == "array_b") {
      arr = segment_exchange(arr, l, r, a, b);
    } else if (q[0] == 1) {
      for (long long k = 0; k <= r - l; ++k) std::swap(arr[l - 1 + k], arr[a - 1 + k]);
    } else {
      int c = 0;
      if (!(prog == "array_b" && (r < 0 || r > n)))
        for (long long i = l - 1; i <= r - 1; ++i) {
          if (prog == "array_c")
            c += arr[i] >= a && arr[i] <= b;
          else
            c += (arr[i] <= b) - (arr[i] < a);
        }
      out << c << '\n';
    }
  }
  return out.str();
}

// A random query that PROG accepts, mostly outside the common domain.
std::vector<long long> own_query(const std::string& prog, int n, std::mt19937& rng) {
  auto pick = [&](long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
  };
  const long long far = pick(0, 3) == 0 ? 2147483647LL : n + pick(1, 3);
  if (pick(0, 1) == 0) {  // a count
    const long long lo = pick(-3, 3), hi = pick(-3, 3);
    long long l = pick(1, n + 1), r = pick(l - 1, n);
    if (prog == "array_a" && pick(0, 2) == 0) r = pick(0, n);  // reversed inside the ends
    if (prog == "array_b" && pick(0, 2) == 0)
      l = pick(-far, far), r = pick(0, 1) ? -pick(1, far) : far;
    if (prog == "array_c" && pick(0, 2) == 0) l = pick(1 - far, far), r = pick(-far, l - 1);
    return {std::vector<long long>{0, 2, -1}[pick(0, 2)], l, r, lo, hi};
  }
  if (prog == "array_b") {  // two ranges apart, of any lengths
    long long cut[4];
    for (long long& c : cut) c = pick(0, n);
    std::sort(cut, cut + 4);
    std::vector<long long> q = {1, cut[0] + 1, cut[1], cut[2] + 1, cut[3]};
    if (cut[0] < cut[2] && pick(0, 1)) std::swap(q[1], q[3]), std::swap(q[2], q[4]);
    return q;
  }
  if (prog == "array_c") {  // ranges that may overlap; b plays no part
    if (pick(0, 4) == 0) {
      const long long l = pick(1 - far, far);
      return {1, l, pick(-far, l - 1), pick(-far, far), pick(-far, far)};
    }
    const long long len = pick(1, n), l = pick(1, n - len + 1), a = pick(1, n - len + 1);
    return {1, l, l + len - 1, a, pick(-far, far)};
  }
  // array_a: a range with itself, or two empty ranges anywhere in the ends
  if (pick(0, 1) == 0) {
    const long long l = pick(1, n), r = pick(l, n);
    return {1, l, r, l, r};
  }
  const long long l = pick(1, n + 1), a = pick(1, n + 1);
  return {1, l, l - 1, a, a - 1};
}

TEST(ArrayRandom, EachVariantOutsideTheCommonDomain) {
  std::mt19937 rng(1103);
  for (const std::string& prog : kPrograms)
    for (int iter = 0; iter < 60; ++iter) {
      RandomInput in;
      const int n = std::uniform_int_distribution<int>(1, 9)(rng);
      for (int i = 0; i < n; ++i)
        in.values.push_back(std::uniform_int_distribution<int>(-3, 3)(rng));
      const int m = std::uniform_int_distribution<int>(1, 10)(rng);
      for (int j = 0; j < m; ++j) in.queries.push_back(own_query(prog, n, rng));
      const std::string text = in.text();
      RunResult r = run_task(prog, text);
      ASSERT_EQ(r.exit_code, 0) << prog << " iteration " << iter << "\n" << text << describe(r);
      ASSERT_EQ(r.output, model(prog, in.values, in.queries))
          << prog << " iteration " << iter << "\n"
          << text;
    }
}

// ---- Damaged inputs ----

// A run on damaged input: an answer, a refusal by the contract, or array_a's
// length assertion; never a signal, a sanitizer report or a hang.
void expect_sound(const std::string& prog, const std::string& input, const std::string& where) {
  const RunResult r = run_task(prog, input);
  const std::string context = prog + " / " + where + " on\n" + input.substr(0, 300);
  if (prog == "array_a" && r.err.find("Assertion `r - l == b - a' failed.") != std::string::npos)
    return check_assertion(r, context);
  EXPECT_EQ(r.signal, 0) << context << "\n" << describe(r);
  if (r.exit_code == 0) {
    EXPECT_EQ(r.err, "") << context;
    EXPECT_EQ(r.out, "") << context;
  } else {
    check_refusal(r, prog, "array.in", "", context);
  }
}

// One damage aimed at the array's own limits: a position pushed to 0, n + 1
// or an end of the int range, a count raised or made negative, ranges made
// unequal, reversed or overlapping, or the file cut inside the queries.
std::string damage(RandomInput in, int kind, std::mt19937& rng) {
  auto pick = [&](long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
  };
  const long long n = static_cast<long long>(in.values.size());
  long long count_n = n, count_m = static_cast<long long>(in.queries.size());
  std::vector<long long>* q =
      in.queries.empty() ? nullptr : &in.queries[pick(0, in.queries.size() - 1)];
  const long long extremes[] = {0,          -1, 1, n, n + 1, n + 2, 2147483647, -2147483647 - 1,
                                -2147483647};
  switch (kind % 6) {
    case 0:
    case 1:  // a position
      if (q) (*q)[(*q)[0] == 1 ? pick(1, 4) : pick(1, 2)] = extremes[pick(0, 8)];
      break;
    case 2:  // a count
      if (pick(0, 1))
        count_n = std::vector<long long>{1073741824, -1, -2147483647 - 1, n + 1, n - 1}[pick(0, 4)];
      else
        count_m = std::vector<long long>{-1, count_m + 1, count_m - 1, 2147483647}[pick(0, 3)];
      break;
    case 3:  // the lengths or the order of an exchange's ranges
      if (q) {
        (*q)[0] = 1;
        if (pick(0, 1))
          (*q)[4] += pick(-2, 2);
        else
          (*q)[3] = (*q)[1] + pick(-1, 1), (*q)[4] = (*q)[3] + (*q)[2] - (*q)[1];
      }
      break;
    case 4:  // a range reversed
      if (q) std::swap((*q)[1], (*q)[2]);
      break;
    default: {  // cut inside the queries
      std::string text = in.text();
      const size_t from = text.find('\n', text.find('\n') + 1);
      return text.substr(0, from + pick(0, text.size() - from));
    }
  }
  const std::string text = in.text();
  return std::to_string(count_n) + ' ' + std::to_string(count_m) + text.substr(text.find('\n'));
}

TEST(ArrayRobust, DamagedInputsAnswerOrRefuse) {
  std::mt19937 rng(1104);
  for (int iter = 0; iter < 120; ++iter) {
    const RandomInput in = random_input(rng, 8, 6, 3);
    const std::string text = iter % 2 ? damage(in, iter / 2, rng) : mutate(in.text(), rng);
    for (const std::string& prog : kPrograms)
      expect_sound(prog, text, "damage " + std::to_string(iter));
  }
}

}  // namespace
