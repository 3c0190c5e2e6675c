// Tests of the circles programs: the documented answers (including the wrap-around
// queries in which circles_a and circles_b count a negative arc), the places where
// values are rounded to double, the edges of the input, random queries checked
// against the cost computed from its definition, and differences of many turns
// against the step-by-step reduction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const char* const kPrograms[] = {"circles_a", "circles_b", "circles_c", "circles_d"};

// Decimals each program prints.
int decimals_of(const std::string& program) {
  if (program == "circles_b") return 9;
  if (program == "circles_c") return 20;
  return 10;
}

// Splits the output into lines, each without its "\n"; fails on a missing final newline.
std::vector<std::string> lines_of(const std::string& output) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "last line without newline: " << output.substr(start);
      end = output.size();
    }
    lines.push_back(output.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Whether a line is a fixed-point number with exactly the given number of decimals.
bool is_fixed(const std::string& line, int decimals) {
  size_t i = line.size() > 0 && line[0] == '-' ? 1 : 0;
  size_t digits = 0;
  while (i < line.size() && isdigit(static_cast<unsigned char>(line[i]))) i++, digits++;
  if (digits == 0 || i >= line.size() || line[i] != '.') return false;
  return line.size() - i - 1 == static_cast<size_t>(decimals) &&
         std::all_of(line.begin() + i + 1, line.end(),
                     [](char c) { return isdigit(static_cast<unsigned char>(c)); });
}

// ---------------------------------------------------------------------------------
// Documented answers. circles_c prints twenty decimals, whose digits past a double's
// precision belong to the runtime's conversion: its rows give the printed double (to
// 17 significant digits) and are compared as doubles, after checking the format.

struct Case {
  const char* program;
  const char* input;
  const char* expected;  // whole output; for circles_c the doubles, one per line
};

void check_case(const Case& c) {
  RunResult r = run_task(c.program, c.input);
  ASSERT_EQ(r.exit_code, 0) << c.program << "\n" << c.input << describe(r);
  EXPECT_EQ(r.err, "") << c.program << describe(r);
  if (std::string(c.program) != "circles_c") {
    EXPECT_EQ(r.output, c.expected) << c.program << " on\n" << c.input << describe(r);
    return;
  }
  std::vector<std::string> got = lines_of(r.output);
  std::vector<std::string> want = lines_of(c.expected);
  ASSERT_EQ(got.size(), want.size()) << c.input << describe(r);
  for (size_t i = 0; i < got.size(); i++) {
    EXPECT_TRUE(is_fixed(got[i], 20)) << got[i];
    EXPECT_EQ(std::strtod(got[i].c_str(), nullptr), std::strtod(want[i].c_str(), nullptr))
        << "line " << i << ": got " << got[i] << ", want " << want[i] << "\non\n"
        << c.input;
  }
}

TEST(CirclesExamples, SharedQueries) {
  const std::vector<Case> cases = {
      // One point at 0, query 0 0: the copy a turn below is 360 from a and b, arc 0.
      {"circles_a", "1 1\n0\n0 0\n", "10.0000000000\n"},
      {"circles_b", "1 1\n0\n0 0\n", "10.000000000\n"},
      {"circles_c", "1 1\n0\n0 0\n", "10\n"},
      {"circles_d", "1 1\n0\n0 0\n", "10.0000000000\n"},
      // Candidates on both sides of b: 5π + 10.
      {"circles_a", "4 1\n0 90 180 270\n0 45\n", "25.7079632679\n"},
      {"circles_b", "4 1\n0 90 180 270\n0 45\n", "25.707963268\n"},
      {"circles_c", "4 1\n0 90 180 270\n0 45\n", "25.707963267948966\n"},
      {"circles_d", "4 1\n0 90 180 270\n0 45\n", "25.7079632679\n"},
      // b equal to a stored angle.
      {"circles_a", "1 1\n90\n0 90\n", "25.7079632679\n"},
      {"circles_d", "1 1\n90\n0 90\n", "25.7079632679\n"},
      {"circles_c", "1 1\n90\n0 90\n", "25.707963267948966\n"},
      // The predecessor is a copy a turn below.
      {"circles_a", "2 1\n10 350\n180 0\n", "43.1612557879\n"},
      {"circles_d", "2 1\n10 350\n180 0\n", "43.1612557879\n"},
      {"circles_c", "2 1\n10 350\n180 0\n", "43.161255787892259\n"},
      // b below every point: circles_b takes the largest angle, the others a copy.
      {"circles_a", "2 1\n10 200\n0 5\n", "13.4906585040\n"},
      {"circles_b", "2 1\n10 200\n0 5\n", "13.490658504\n"},
      {"circles_c", "2 1\n10 200\n0 5\n", "13.490658503988659\n"},
      {"circles_d", "2 1\n10 200\n0 5\n", "13.4906585040\n"},
      // circles_b: a single point is its own predecessor (10π + 10).
      {"circles_b", "1 1\n90\n0 45\n", "41.415926536\n"},
  };
  for (const Case& c : cases) check_case(c);
}

// The successor is a copy more than a turn from a: circles_a and circles_b count that
// arc as negative, circles_c and circles_d reduce it.
TEST(CirclesExamples, WrapAroundQueries) {
  const std::vector<Case> cases = {
      {"circles_a", "1 1\n90\n0 180\n", "25.7079632679\n"},
      {"circles_b", "1 1\n90\n0 180\n", "25.707963268\n"},
      {"circles_c", "1 1\n90\n0 180\n", "57.123889803846893\n"},
      {"circles_d", "1 1\n90\n0 180\n", "57.1238898038\n"},
      {"circles_a", "1 1\n350\n0 355\n", "-49.3411945678\n"},
      {"circles_b", "1 1\n350\n0 355\n", "-49.341194568\n"},
      {"circles_c", "1 1\n350\n0 355\n", "13.490658503988659\n"},
      {"circles_d", "1 1\n350\n0 355\n", "13.4906585040\n"},
  };
  for (const Case& c : cases) check_case(c);
}

// Several queries in one file, over mixed white space, each answered on its own line.
TEST(CirclesExamples, QueriesInOrder) {
  const char* input = "4\t3\n0\n90 180\n\n270\n0 45   90 0\n 0\t180 junk after the last query";
  const std::vector<Case> cases = {
      {"circles_a", input, "25.7079632679\n25.7079632679\n41.4159265359\n"},
      {"circles_b", input, "25.707963268\n25.707963268\n41.415926536\n"},
      {"circles_c", input, "25.707963267948966\n25.707963267948966\n41.415926535897931\n"},
      {"circles_d", input, "25.7079632679\n25.7079632679\n41.4159265359\n"},
  };
  for (const Case& c : cases) check_case(c);
}

// ---------------------------------------------------------------------------------
// Where values are rounded to double. Each row's answer was worked out step by step
// in exact rational arithmetic, rounding every operation to a 64-bit significand and
// the stated values to doubles; the comment names what a different rounding prints.

TEST(CirclesRoundings, StoredValuesAndTerms) {
  const std::vector<Case> cases = {
      // Points converted with double arithmetic instead would print ...013.
      {"circles_a", "2 1\n186.769 187.013\n286.347 322.496\n", "74.6295422014\n"},
      {"circles_d", "2 1\n186.769 187.013\n286.347 322.496\n", "74.6295422014\n"},
      {"circles_c", "2 1\n186.769 187.013\n286.347 322.496\n", "74.629542201350006\n"},
      // Without rounding the weight-10 terms to double: 32.776546738526001 and
      // 54.174283367976479.
      {"circles_c", "2 1\n341 164.5\n318.3 34.9\n", "32.776546738525994\n"},
      {"circles_c", "1 1\n308\n231.1 36.1\n", "54.174283367976486\n"},
      // With every term and sum rounded to double: 26.720254234105681 and
      // 57.193702973926662.
      {"circles_c", "3 1\n221 176 261.3\n185.0 132.6\n", "26.720254234105678\n"},
      {"circles_c", "1 1\n249\n64.0 201.3\n", "57.193702973926669\n"},
      // The weight multiplied first instead of last: 92.885686177210715 and
      // 39.775317039023264.
      {"circles_c", "1 1\n293\n57.3 108.3\n", "92.885686177210701\n"},
      {"circles_c", "2 1\n107 289.9\n80.2 35.1\n", "39.775317039023257\n"},
  };
  for (const Case& c : cases) check_case(c);
}

// ---------------------------------------------------------------------------------
// Edges of the input.

TEST(CirclesEdges, NoQueriesLeaveTheOutputEmpty) {
  for (const char* program : kPrograms) {
    for (const char* input : {"3 0\n10 20 30\n", "1 -4\n10\n"}) {
      RunResult r = run_task(program, input);
      EXPECT_EQ(r.exit_code, 0) << program << describe(r);
      EXPECT_TRUE(r.has_output) << program << describe(r);
      EXPECT_EQ(r.output, "") << program << describe(r);
    }
  }
}

// The radian programs and circles_c accept an empty point list when nothing is asked.
TEST(CirclesEdges, NoPointsNoQueries) {
  for (const char* program : {"circles_a", "circles_c", "circles_d"}) {
    RunResult r = run_task(program, "0 0\n");
    EXPECT_EQ(r.exit_code, 0) << program << describe(r);
    EXPECT_EQ(r.output, "") << program << describe(r);
  }
  for (const char* program : {"circles_a", "circles_d"}) {
    RunResult r = run_task(program, "-7 0\n");
    EXPECT_EQ(r.exit_code, 0) << program << describe(r);
    EXPECT_EQ(r.output, "") << program << describe(r);
  }
}

// A file that ends early leaves the missing numbers at 0: a count alone is a run
// without queries, a missing angle is 0 and a missing query is 0 0.
TEST(CirclesEdges, MissingNumbersAreZero) {
  for (const char* program : kPrograms) {
    RunResult r = run_task(program, "3");
    EXPECT_EQ(r.exit_code, 0) << program << describe(r);
    EXPECT_EQ(r.output, "") << program << describe(r);
  }
  const std::vector<Case> cases = {
      {"circles_a", "2 1", "10.0000000000\n"},
      {"circles_b", "2 1", "10.000000000\n"},
      {"circles_c", "2 1", "10\n"},
      {"circles_d", "2 1", "10.0000000000\n"},
      // The second query is 7 0, the third 0 0.
      {"circles_a", "1 3\n90\n0 45\n7", "41.4159265359\n55.9021593275\n57.1238898038\n"},
      {"circles_b", "1 3\n90\n0 45\n7", "41.415926536\n55.902159327\n57.123889804\n"},
      {"circles_c", "1 3\n90\n0 45\n7",
       "41.415926535897931\n55.902159327450867\n57.123889803846893\n"},
      {"circles_d", "1 3\n90\n0 45\n7", "41.4159265359\n55.9021593275\n57.1238898038\n"},
  };
  for (const Case& c : cases) check_case(c);
}

// Equal angles, and b on a point, as far as the degree programs see exactly.
TEST(CirclesEdges, RepeatedAngles) {
  const char* input = "5 3\n90 90 270 90 270\n0 90\n180 270\n0 0\n";
  const std::vector<Case> cases = {
      {"circles_a", input, "25.7079632679\n25.7079632679\n57.1238898038\n"},
      {"circles_b", input, "25.707963268\n25.707963268\n57.123889804\n"},
      {"circles_c", input, "25.707963267948966\n25.707963267948966\n57.123889803846893\n"},
      {"circles_d", input, "25.7079632679\n25.7079632679\n57.1238898038\n"},
  };
  for (const Case& c : cases) check_case(c);
}

// ---------------------------------------------------------------------------------
// Random queries against the cost computed from its definition: the candidates are
// the first angle at or above b (the smallest one when none is) and the angle before
// it round the circle, and the arc is the true shorter arc. Queries in which
// circles_a or circles_b reach a copy more than a turn from a are left out.

struct Query {
  double a, b;
};

// Shorter arc between two angles in degrees, in radians.
long double true_arc(double u, double v) {
  long double c = std::fmod(std::fabs(static_cast<long double>(u) - v), 360.0L);
  long double d = std::min(c, 360 - c);
  return d * 3.14159265358979323846264338327950288L / 180;
}

long double brute_cost(const std::vector<double>& angles, const Query& q) {
  std::vector<double> s(angles);
  std::sort(s.begin(), s.end());
  size_t i = std::lower_bound(s.begin(), s.end(), q.b) - s.begin();
  double succ = i == s.size() ? s.front() : s[i];
  double pred = i == 0 ? s.back() : s[i - 1];
  auto cost = [&](double y) { return 10 * true_arc(q.a, y) + 20 * true_arc(y, q.b) + 10; };
  return std::min(cost(succ), cost(pred));
}

// Whether the program can reach a copy more than a turn from a, whose arc it counts
// as negative: circles_a for either candidate, circles_b for its wrap copy.
bool reaches_past_a_turn(const std::string& program, const std::vector<double>& angles,
                         const Query& q) {
  double lo = *std::min_element(angles.begin(), angles.end());
  double hi = *std::max_element(angles.begin(), angles.end());
  // The radian programs compare rounded radians, so b on the largest angle may
  // already select the copy of the smallest one.
  const double eps = 1e-9;
  if (program == "circles_a") return (q.b >= hi - eps && q.a < lo) || (q.b <= lo + eps && q.a > hi);
  if (program == "circles_b") return q.b > hi && q.a < lo;
  return false;
}

std::string random_angle(std::mt19937& rng) {
  static const int kDecimals[] = {0, 0, 1, 2, 3};
  int decimals = kDecimals[rng() % 5];
  long long scale = 1;
  for (int i = 0; i < decimals; i++) scale *= 10;
  long long units = static_cast<long long>(rng() % (360 * scale));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(units) / scale);
  return buf;
}

TEST(CirclesRandom, AgainstDefinition) {
  const unsigned kSeed = 20261216;
  std::mt19937 rng(kSeed);
  const char* const kSeparators[] = {" ", "\n", "\t", "  \n"};
  for (const char* program : kPrograms) {
    const int k = decimals_of(program);
    // Half a unit of the last printed decimal, plus the arithmetic's own error.
    const long double tolerance = 0.5L * std::pow(10.0L, -k) + 1e-12L;
    int checked = 0;
    for (int run = 0; run < 250; run++) {
      int n = 1 + static_cast<int>(rng() % 8);
      int m = 1 + static_cast<int>(rng() % 12);
      std::vector<std::string> tokens = {std::to_string(n), std::to_string(m)};
      std::vector<double> angles;
      for (int i = 0; i < n; i++) {
        // Some repeats of earlier angles.
        std::string t = i > 0 && rng() % 5 == 0 ? tokens[2 + rng() % i] : random_angle(rng);
        tokens.push_back(t);
        angles.push_back(std::strtod(t.c_str(), nullptr));
      }
      std::vector<Query> queries;
      for (int j = 0; j < m; j++) {
        std::string ta = random_angle(rng);
        // b is often a stored angle.
        std::string tb = rng() % 4 == 0 ? tokens[2 + rng() % n] : random_angle(rng);
        tokens.push_back(ta);
        tokens.push_back(tb);
        queries.push_back({std::strtod(ta.c_str(), nullptr), std::strtod(tb.c_str(), nullptr)});
      }
      std::string input;
      for (size_t t = 0; t < tokens.size(); t++) {
        input += tokens[t];
        input += kSeparators[rng() % 4];
      }
      RunResult r = run_task(program, input);
      ASSERT_EQ(r.exit_code, 0) << program << " seed " << kSeed << " run " << run << "\n"
                                << input << describe(r);
      EXPECT_EQ(r.err, "") << program << describe(r);
      std::vector<std::string> lines = lines_of(r.output);
      ASSERT_EQ(lines.size(), queries.size()) << program << " on\n" << input << describe(r);
      for (size_t j = 0; j < queries.size(); j++) {
        ASSERT_TRUE(is_fixed(lines[j], k)) << program << " line " << j << ": " << lines[j];
        if (reaches_past_a_turn(program, angles, queries[j])) continue;
        long double want = brute_cost(angles, queries[j]);
        long double got = std::strtold(lines[j].c_str(), nullptr);
        ASSERT_LE(std::fabs(got - want), tolerance)
            << program << " seed " << kSeed << " run " << run << " query " << j << ": got "
            << lines[j] << ", want " << static_cast<double>(want) << "\non\n"
            << input;
        checked++;
      }
    }
    // Most queries are away from the wrap-around edges.
    EXPECT_GT(checked, 1000) << program;
  }
}

// ---------------------------------------------------------------------------------
// Refusals: what a program cannot answer without reading outside its point list,
// reducing a difference without end, sorting unordered values or holding more values
// than a 32-bit build could.

struct Refusal {
  const char* program;
  const char* input;
  const char* fragment;
};

void check_refusals(const std::vector<Refusal>& table) {
  for (const Refusal& c : table) {
    // A stale answer file must not survive a refusal.
    RunResult r = run_program(c.program, {{"circles.in", c.input}, {"circles.out", "stale\n"}});
    check_refusal(r, c.program, "circles.in", c.fragment,
                  std::string(c.program) + " on\n" + c.input);
  }
}

// The counts: a list of 3n values (n + 1 in circles_b) within the 536870911 doubles of
// a 32-bit vector, points for every query, and a first point for circles_b's copy.
TEST(CirclesRefusals, Counts) {
  std::vector<Refusal> table = {
      {"circles_b", "536870911 0\n", "n = 536870911 is above the capacity 536870910"},
      {"circles_b", "536870912 1\n10\n0 0\n", "n = 536870912 is above the capacity 536870910"},
      {"circles_b", "-1 1\n0 0\n", "n = -1 is negative"},
      {"circles_c", "-1 1\n0 0\n", "n = -1 is negative"},
      {"circles_b", "-2147483648 0\n", "n = -2147483648 is negative"},
      {"circles_c", "-99999999999 0\n", "n = -99999999999 is negative"},
      {"circles_b", "0 0\n", "n = 0: there is no smallest point to copy a turn up"},
      {"circles_b", "", "n = 0: there is no smallest point"},
      {"circles_a", "0 1\n0 0\n", "n = 0 leaves no points for m = 1 queries"},
      {"circles_c", "0 1\n0 0\n", "n = 0 leaves no points for m = 1 queries"},
      {"circles_d", "0 1\n0 0\n", "n = 0 leaves no points for m = 1 queries"},
      {"circles_a", "-7 2\n", "n = -7 leaves no points for m = 2 queries"},
      {"circles_d", "-2147483648 2147483647\n", "n = -2147483648 leaves no points"},
  };
  for (const char* program : {"circles_a", "circles_c", "circles_d"}) {
    table.push_back(
        {program, "178956971 1\n10\n0 0\n", "n = 178956971 is above the capacity 178956970"});
    table.push_back({program, "536870912 0\n", "n = 536870912 is above the capacity 178956970"});
  }
  for (const char* program : kPrograms) {
    table.push_back({program, "2147483647 0\n", "n = 2147483647 is above the capacity"});
    // Counts past the 32-bit range are taken as written, not wrapped (to 1 here).
    table.push_back({program, "4294967297 1\n10\n0 0\n", "n = 4294967297 is above the capacity"});
    table.push_back({program, "99999999999999999999999 0\n", "n = 9223372036854775807 is above"});
  }
  check_refusals(table);
  EXPECT_EQ(run_task("circles_c", "200000000 0\n").err,
            "circles_c: circles.in: n = 200000000 is above the capacity 178956970 (each point is "
            "stored 3 times)\n");
}

// Angles: a point that is not a number cannot be sorted; b needs a stored value
// below it (except in circles_b) and one at or above it; circles_c and circles_d take
// whole turns off a difference and refuse one that taking a turn off leaves as it was.
TEST(CirclesRefusals, Angles) {
  std::vector<Refusal> table;
  for (const char* program : kPrograms) {
    table.push_back({program, "2 1\n10 nan\n0 0\n", "point 2: the angle nan is not a number"});
    table.push_back({program, "3 0\n10 20 -nan\n", "point 3: the angle -nan is not a number"});
    table.push_back({program, "1 1\nnan(7)\n0 0\n", "point 1: the angle nan is not a number"});
  }
  for (const char* program : {"circles_a", "circles_c", "circles_d"}) {
    // One point at 0: the stored values are -360, 0 and 360 degrees.
    table.push_back({program, "1 1\n0\n0 360.0001\n",
                     "query 1: b = 360.0001 lies above every point, even a turn up"});
    table.push_back({program, "1 1\n0\n0 inf\n", "query 1: b = inf lies above every point"});
    // The first query is answered, and its answer removed.
    table.push_back({program, "1 2\n0\n0 0\n0 -360\n",
                     "query 2: b = -360 lies at or below every point, even a turn down"});
    table.push_back({program, "1 1\n0\n0 -1e300\n", "query 1: b = -1e+300 lies at or below"});
    table.push_back({program, "1 1\n0\n0 nan\n", "query 1: b = nan lies at or below every point"});
    // An infinite point is stored with infinite copies: nothing is below it.
    table.push_back({program, "1 1\ninf\n0 0\n", "query 1: b = 0 lies at or below every point"});
  }
  const std::vector<Refusal> more = {
      {"circles_b", "2 1\n10 200\n0 370.5\n",
       "query 1: b = 370.5 lies above the smallest point plus 360"},
      {"circles_b", "1 2\n10\n0 0\n1 inf\n", "query 2: b = inf lies above the smallest point"},
      // circles_c: a difference past 2^73 degrees is not changed by taking 360 off.
      {"circles_c", "1 1\n0\n1e300 0\n",
       "the angles 1e+300 and -360 are too far apart: taking 360 off their difference no longer "
       "changes it"},
      {"circles_c", "1 1\n0\n-1e22 0\n", "the angles -1e+22 and -360 are too far apart"},
      // 2^73 + 2^21, the next double after the farthest difference answered.
      {"circles_c", "1 1\n0\n9444732965739292524544 0\n",
       "the angles 9.44473296573929e+21 and -360 are too far apart"},
      {"circles_d", "1 1\n0\n9e21 0\n", "query 1: a point 1.5708e+20 radians from a or b"},
      {"circles_c", "1 1\n0\ninf 0\n", "the angles inf and -360 are too far apart"},
      {"circles_c", "2 1\n0 inf\n0 1e300\n", "the angles 360 and 1e+300 are too far apart"},
      // circles_d: the same past 2^67 radians.
      {"circles_d", "1 1\n0\n1e30 0\n",
       "query 1: a point 1.74533e+28 radians from a or b is too far: taking a turn off no longer "
       "changes the difference"},
      {"circles_d", "1 2\n0\n0 0\n-inf 0\n", "query 2: a point inf radians from a or b is too far"},
      {"circles_d", "2 1\n0 inf\n0 1e300\n", "query 1: a point inf radians from a or b"},
  };
  table.insert(table.end(), more.begin(), more.end());
  check_refusals(table);
}

// Next to the refusals, what still answers: b on the last value at each end of the
// stored list, angles outside [0, 360) that have both candidates (with the negative
// arcs of circles_a and circles_b), a difference of many turns, and values that are
// not numbers or infinite where no candidate needs ordering or reduction.
TEST(CirclesRefusals, EdgesStillAnswer) {
  const std::vector<Case> cases = {
      {"circles_a", "1 1\n0\n0 360\n", "10.0000000000\n"},
      {"circles_c", "1 1\n0\n0 360\n", "10\n"},
      {"circles_d", "1 1\n0\n0 360\n", "10.0000000000\n"},
      {"circles_b", "1 1\n10\n0 370\n", "8.254670748\n"},
      {"circles_a", "1 1\n0\n0 -359.5\n", "10.1745329252\n"},
      {"circles_c", "1 1\n0\n0 -359.5\n", "10.174532925199433\n"},
      {"circles_d", "1 1\n0\n0 -359.5\n", "10.1745329252\n"},
      {"circles_b", "1 1\n10\n0 -1000\n", "-215.147473507\n"},
      {"circles_b", "1 1\n0\n0 -360\n", "10.000000000\n"},
      // Angles outside one turn with both candidates.
      {"circles_a", "1 1\n90\n0 400\n", "11.7453292520\n"},
      {"circles_b", "1 1\n90\n0 400\n", "11.745329252\n"},
      {"circles_c", "1 1\n90\n0 400\n", "43.161255787892259\n"},
      {"circles_d", "1 1\n90\n0 400\n", "43.1612557879\n"},
      {"circles_a", "2 2\n-30 400\n100 -385\n3e6 725\n", "-10.9439510239\n-523443.9132703833\n"},
      {"circles_c", "2 2\n-30 400\n100 -385\n3e6 725\n",
       "34.434609527920614\n36.179938779914941\n"},
      {"circles_d", "2 2\n-30 400\n100 -385\n3e6 725\n", "34.4346095279\n36.1799387799\n"},
      // Ten thousand turns taken off, one at a time.
      {"circles_c", "1 1\n0\n3600000 7\n", "12.443460952792062\n"},
      // Billions of turns, taken by runs with the bytes of the loop.
      {"circles_c", "1 1\n0\n1e12 0\n", "23.962634015954634\n"},
      {"circles_d", "1 1\n0\n1e12 0\n", "21.9899868070\n"},
      {"circles_c", "1 1\n0\n-7e11 0\n", "37.925268031909269\n"},
      {"circles_d", "1 1\n0\n-7e11 0\n", "37.8722171123\n"},
      // Past the loop's reach: every step in circles_c is still exact below 2^67, so
      // 1e19 and -1e19 land where 1e12 does (all are 280 above a multiple of 360);
      // circles_d's steps there are rounded to the grid, 2^-6 radians wide.
      {"circles_c", "1 2\n0\n1e19 0\n-1e19 0\n", "23.962634015954634\n23.962634015954634\n"},
      {"circles_d", "1 2\n0\n1e19 0\n-1e19 0\n", "14.1567533054\n14.1567533054\n"},
      // From 2^71 degrees to the farthest difference answered, 2^73, each step takes one
      // grid unit off, so every run walks down to the same powers of two and ends
      // alike; circles_d's steps do so from 2^66 radians to 2^67.
      {"circles_c", "1 3\n0\n2.4e21 0\n-5e21 0\n9444732965739290427392 0\n",
       "19.773843811168245\n19.773843811168245\n19.773843811168245\n"},
      {"circles_d", "1 2\n0\n5e21 0\n-8e21 0\n", "10.5630033054\n10.5630033054\n"},
      {"circles_d", "1 1\n0\n3600000 7\n", "12.4434609528\n"},
      {"circles_a", "1 1\n0\n3600000 7\n", "-628243.2554039340\n"},
      // An infinite point that is no candidate.
      {"circles_a", "2 1\ninf 10\n0 5\n", "13.4906585040\n"},
      {"circles_c", "2 1\ninf 10\n0 5\n", "13.490658503988659\n"},
      {"circles_d", "2 1\ninf 10\n0 5\n", "13.4906585040\n"},
  };
  for (const Case& c : cases) check_case(c);
  // Not numbers and infinities that only enter the arithmetic: circles_a and circles_b
  // reduce nothing, a NaN difference ends the reduction at once, and circles_b finds
  // its predecessor for any b at or below the smallest point.
  const std::vector<Case> words = {
      {"circles_a", "1 1\n0\ninf 0\n", "-inf\n"},    {"circles_b", "1 1\n0\n-inf 0\n", "-inf\n"},
      {"circles_b", "2 1\ninf 10\n0 5\n", "-inf\n"}, {"circles_b", "2 1\n-inf 10\n0 5\n", "-inf\n"},
      {"circles_a", "1 1\n0\nnan 0\n", "nan\n"},     {"circles_b", "1 1\n0\nnan 0\n", "nan\n"},
      {"circles_c", "1 1\n0\nnan 0\n", "nan\n"},     {"circles_d", "1 1\n0\nnan 0\n", "nan\n"},
      {"circles_b", "1 1\n0\n0 nan\n", "nan\n"},
  };
  for (const Case& c : words) expect_output(c.program, c.input, c.expected);
}

// ---------------------------------------------------------------------------------
// Differences many turns wide: circles_c and circles_d take runs of steps at once and
// must leave the bytes of taking 360 (or 2π) off one rounded step at a time.

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// The answer to the query (a, 0) with the one point 0, reduced one step at a time.
std::string stepwise_answer(const std::string& program, double a) {
  char line[64];
  if (program == "circles_c") {
    // Stored values -360, 0, 360: the candidates 0 and -360, both 0 from b.
    auto weighted_arc = [](double x, double y, double w) {
      long double e = std::fabs(static_cast<long double>(x) - static_cast<long double>(y));
      while (e >= 360) e = e - 360;
      long double f = 360 - e;
      while (f >= 360) f = f - 360;
      long double d = f > e ? e : f;
      return w * ((d * kPi) / 180);
    };
    double near_p = static_cast<double>(weighted_arc(a, -360, 10));
    double cost_p = static_cast<double>(near_p + weighted_arc(-360, 0, 20) + 10);
    double near_s = static_cast<double>(weighted_arc(a, 0, 10));
    long double cost_s = near_s + weighted_arc(0, 0, 20) + 10;
    long double answer = cost_p > cost_s ? cost_s : cost_p;
    std::snprintf(line, sizeof line, "%.20f\n", static_cast<double>(answer));
  } else {
    // Stored values -2π, 0, 2π: the candidates 0 and -2π, both 0 from b.
    const long double A = static_cast<long double>(a) / 180 * kPi;
    auto arc = [](double y, long double z) {
      long double c = std::fabs(static_cast<long double>(y) - z);
      while (c > kTwoPi) c = c - kTwoPi;
      long double t = kTwoPi - c;
      return c > t ? t : c;
    };
    auto cost = [&](double y) { return (arc(y, A) * 10 + 10) + arc(y, 0) * 20; };
    long double cost_s = cost(0), cost_p = cost(-kTwoPi);
    long double answer = cost_s > cost_p ? cost_p : cost_s;
    std::snprintf(line, sizeof line, "%.10f\n", static_cast<double>(answer));
  }
  return line;
}

// Seeded differences from 2^20 turns, where the runs begin, to 2^23, which the loop
// still finishes quickly: both signs, some next to a power of two, where a run ends
// and the steps into the binade below are taken one by one. In circles_d these steps
// are rounded (2π is no multiple of the grid above 2^14 radians); in circles_c they
// are exact below 2^67 degrees, beyond the loop's reach.
TEST(CirclesTurns, RunsOfStepsLeaveTheLoopsBytes) {
  const unsigned kSeed = 61021;
  std::mt19937_64 rng(kSeed);
  for (const char* program : {"circles_c", "circles_d"}) {
    const std::string p = program;
    // A degree in the program's own unit of difference.
    const double unit = p == "circles_c" ? 1 : kPi / 180;
    const double turn = p == "circles_c" ? 360 : kTwoPi;
    std::vector<double> as;
    for (int i = 0; i < 32; i++) {
      double turns = std::ldexp(1.0, 20) * std::exp2(std::uniform_real_distribution<>(0, 3)(rng));
      double a = turns * turn / unit;
      if (i % 4 == 3) {
        // Within a few turns of a power of two.
        int k = std::ilogb(a * unit);
        a = (std::ldexp(1.0, k) + std::uniform_real_distribution<>(-3, 3)(rng) * turn) / unit;
      }
      as.push_back(i % 2 ? -a : a);
    }
    std::string input = "1 " + std::to_string(as.size()) + "\n0\n";
    std::string expected;
    char token[64];
    for (double a : as) {
      std::snprintf(token, sizeof token, "%.17g 0\n", a);
      input += token;
      expected += stepwise_answer(p, std::strtod(token, nullptr));
    }
    expect_output(p, input, expected, p + " seed " + std::to_string(kSeed));
  }
}

// The counts at each capacity still answer; the lists take gigabytes and minutes, so
// this runs only when asked for (--gtest_also_run_disabled_tests).
TEST(CirclesRefusals, DISABLED_CountsAtTheCapacityAnswer) {
  for (const char* program : {"circles_a", "circles_c", "circles_d"})
    expect_output(program, "178956970 0\n", "", "3n values, the most a 32-bit vector holds");
  expect_output("circles_b", "536870910 0\n", "", "n + 1 values, the most a 32-bit vector holds");
}

// ---------------------------------------------------------------------------------
// Seeded damage to valid inputs: every run answers (one line per query) or refuses by
// the contract, counts outside a program's limits are refused for that, and between
// them the runs reach every refusal of every program.

// What the programs read from an input, by the same scanf calls on the same library:
// n and m, then the angles (the points, then a and b of each query), 0 where missing;
// the angles only as far as the skips below look.
struct Reading {
  long long n = 0;
  int m = 0;
  std::vector<double> angles;
};

Reading read_as_the_programs(const std::string& input) {
  Reading r;
  if (input.empty()) return r;
  FILE* f = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  if (f == nullptr) return r;
  std::fscanf(f, "%lld%d", &r.n, &r.m);
  const long long count = std::clamp(r.n, 0LL, 1000000LL) + 2LL * std::clamp(r.m, 0, 100000);
  for (long long i = 0; i < count; i++) {
    double x = 0;
    if (std::fscanf(f, "%lf", &x) != 1) break;
    r.angles.push_back(x);
  }
  std::fclose(f);
  return r;
}

long long capacity_of(const std::string& program) {
  return program == "circles_b" ? 536870910 : 178956970;
}

// Builds an input from its numbers, with mixed separators.
std::string join(const std::vector<std::string>& tokens, std::mt19937& rng) {
  static const char* const kSeparators[] = {" ", "\n", "\t", "  \n"};
  std::string s;
  for (const std::string& t : tokens) s += t + kSeparators[rng() % 4];
  return s;
}

TEST(CirclesMutations, EveryRunAnswersOrRefuses) {
  const unsigned kSeed = 51011;
  std::mt19937 rng(kSeed);
  const std::vector<std::string> kCounts = {
      "0",         "-1",         "-2147483648", "178956970", "178956971",           "536870910",
      "536870911", "2147483647", "4294967297",  "65536",     "99999999999999999999"};
  const std::vector<std::string> kAngles = {
      "nan",    "-nan", "NAN",     "nan(1)", "inf", "-inf",  "infinity", "1e300",
      "-1e300", "1e30", "-1e22",   "1e400",  "360", "-360",  "360.0001", "-359.9999",
      "720",    "-720", "3600000", "0x1p80", "-0",  "1e-320"};
  // Each refusal a program has, by a fragment of its message.
  const std::map<std::string, std::set<std::string>> kKinds = {
      {"circles_a",
       {"above the capacity", "leaves no points", "not a number", "lies above",
        "lies at or below"}},
      {"circles_b",
       {"above the capacity", "is negative", "no smallest point", "not a number", "lies above"}},
      {"circles_c",
       {"above the capacity", "is negative", "leaves no points", "not a number", "lies above",
        "lies at or below", "too far"}},
      {"circles_d",
       {"above the capacity", "leaves no points", "not a number", "lies above", "lies at or below",
        "too far"}},
  };
  std::map<std::string, std::set<std::string>> reached;
  std::map<std::string, int> answered;
  const int kInputs = 100;
  for (int iter = 0; iter < kInputs; iter++) {
    // A valid input as numbers: n, m, the points, then a and b of each query.
    const int n = 1 + static_cast<int>(rng() % 5), m = 1 + static_cast<int>(rng() % 4);
    std::vector<std::string> tokens = {std::to_string(n), std::to_string(m)};
    for (int i = 0; i < n + 2 * m; i++) tokens.push_back(random_angle(rng));
    std::string input;
    switch (iter < 40 ? iter % 5 : rng() % 7) {
      case 0:  // the count n
        tokens[0] = rng() % 4 ? kCounts[rng() % kCounts.size()] : std::to_string(n + 1);
        input = join(tokens, rng);
        break;
      case 1:  // the count m: none, negative, or more queries than the file holds
        tokens[1] = std::vector<std::string>{"0", "-1", std::to_string(m + 3)}[rng() % 3];
        input = join(tokens, rng);
        break;
      case 2:  // a point
        tokens[2 + rng() % n] = kAngles[rng() % kAngles.size()];
        input = join(tokens, rng);
        break;
      case 3:  // a or b of a query
      case 4:
        tokens[2 + n + rng() % (2 * m)] = kAngles[rng() % kAngles.size()];
        input = join(tokens, rng);
        break;
      case 5:  // generic damage to such an input
        tokens[rng() % tokens.size()] = kAngles[rng() % kAngles.size()];
        input = mutate(join(tokens, rng), rng);
        break;
      default:
        input = mutate(rng() % 3 ? join(tokens, rng) : example_input("circles"), rng);
    }
    const Reading read = read_as_the_programs(input);
    // Long runs by design, not run: many queries the file does not hold (each 0 0), and
    // many points.
    if (read.m > 100000) continue;
    for (const char* program : kPrograms) {
      const std::string p = program;
      if (read.n > 1000000 && read.n <= capacity_of(p)) continue;
      const std::string where = "seed " + std::to_string(kSeed) + ", input " +
                                std::to_string(iter) + ", n " + std::to_string(read.n) + ", m " +
                                std::to_string(read.m);
      RunResult r = expect_answer_or_refusal(p, input, where);
      const std::string shown = where + " on\n" + input.substr(0, 300) + "\n" + describe(r);
      std::string count_refusal;
      if (read.n > capacity_of(p))
        count_refusal = "n = " + std::to_string(read.n) + " is above the capacity";
      else if (read.n < 0 && (p == "circles_b" || p == "circles_c"))
        count_refusal = "n = " + std::to_string(read.n) + " is negative";
      else if (read.n == 0 && p == "circles_b")
        count_refusal = "n = 0: there is no smallest point";
      else if (read.n <= 0 && read.m > 0)
        count_refusal = "n = " + std::to_string(read.n) + " leaves no points";
      if (!count_refusal.empty()) {
        EXPECT_EQ(r.exit_code, 1) << shown;
        EXPECT_NE(r.err.find(count_refusal), std::string::npos) << shown;
      }
      if (r.exit_code == 0) {
        answered[p]++;
        std::vector<std::string> lines = lines_of(r.output);
        EXPECT_EQ(lines.size(), static_cast<size_t>(std::max(read.m, 0))) << shown;
        for (const std::string& line : lines)
          EXPECT_TRUE(is_fixed(line, decimals_of(p)) || line == "nan" || line == "-nan" ||
                      line == "inf" || line == "-inf")
              << line << "\n"
              << shown;
      } else if (r.exit_code == 1) {
        bool known = false;
        for (const std::string& kind : kKinds.at(p))
          if (r.err.find(kind) != std::string::npos) {
            reached[p].insert(kind);
            known = true;
          }
        EXPECT_TRUE(known) << shown;
      }
    }
  }
  for (const auto& kinds : kKinds) {
    EXPECT_GT(answered[kinds.first], 10) << kinds.first;
    for (const std::string& kind : kinds.second)
      EXPECT_EQ(reached[kinds.first].count(kind), 1u) << kinds.first << " never refused: " << kind;
  }
}

}  // namespace
