// Tests of the circles programs: the documented answers (including the wrap-around
// queries in which circles_a and circles_b count a negative arc), the places where
// values are rounded to double, the edges of the input, and random queries checked
// against the cost computed from its definition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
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

// circles_b and circles_c create their point list of n elements before reading: a
// count that cannot be held ends the run abnormally, with the output file empty.
TEST(CirclesEdges, UnholdableCountEndsTheRun) {
  for (const char* program : {"circles_b", "circles_c"}) {
    for (const char* input : {"-1 1\n0 0\n", "536870912 1\n10\n0 0\n", "2147483647 0\n"}) {
      RunResult r = run_task(program, input);
      EXPECT_NE(r.exit_code, 0) << program << " on " << input << describe(r);
      EXPECT_NE(r.signal, 0) << program << " on " << input << describe(r);
      EXPECT_TRUE(r.has_output) << program << describe(r);
      EXPECT_EQ(r.output, "") << program << describe(r);
    }
  }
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

}  // namespace
