// Tests of the pluses programs: the largest plus of '1' cells in a 0/1 grid.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::vector<std::string> kAll = {"pluses_a", "pluses_b", "pluses_c", "pluses_d"};

struct Case {
  std::string name;
  std::string input;
  std::string expected;
};

// Input text in the task's layout: "n m" on the first line, one row per line.
std::string layout(int n, int m, const std::vector<std::string>& rows) {
  std::string s = std::to_string(n) + " " + std::to_string(m) + "\n";
  for (const auto& r : rows) s += r + "\n";
  return s;
}

// Expected answer by direct search: every '1' cell, arms grown one step at a time.
std::string brute_force(const std::vector<std::string>& rows) {
  const int n = static_cast<int>(rows.size());
  int best = -1, br = 0, bc = 0;
  for (int r = 0; r < n; r++) {
    const int m = static_cast<int>(rows[r].size());
    for (int c = 0; c < m; c++) {
      if (rows[r][c] != '1') continue;
      auto set = [&](int y, int x) {
        return y >= 0 && y < n && x >= 0 && x < m && rows[y][x] == '1';
      };
      int a = 0;
      while (set(r - a - 1, c) && set(r + a + 1, c) && set(r, c - a - 1) && set(r, c + a + 1)) a++;
      if (4 * a + 1 > best) {
        best = 4 * a + 1;
        br = r + 1;
        bc = c + 1;
      }
    }
  }
  if (best < 0) return "-1\n";
  return std::to_string(best) + "\n" + std::to_string(br) + " " + std::to_string(bc) + "\n";
}

// The task's own cases: every program writes the same bytes.
TEST(PlusesExamples, AllProgramsAgree) {
  const std::vector<Case> cases = {
      {"no set cell", layout(2, 3, {"000", "000"}), "-1\n"},
      {"n = 0", "0 5\n", "-1\n"},
      {"negative n", "-3 4\n0110\n", "-1\n"},
      {"m = 0", "3 0\n\n\n\n", "-1\n"},
      {"negative m", "2 -2\n11\n11\n", "-1\n"},
      {"single cell", layout(1, 1, {"1"}), "1\n1 1\n"},
      {"one plus", layout(3, 3, {"010", "111", "010"}), "5\n2 2\n"},
      {"all ones 3x3", layout(3, 3, {"111", "111", "111"}), "5\n2 2\n"},
      {"first size-1 wins", layout(2, 2, {"01", "10"}), "1\n1 2\n"},
      {"tie: smaller row", layout(5, 6, {"000010", "000111", "010010", "111000", "010000"}),
       "5\n2 5\n"},
      {"tie: smaller column", layout(3, 7, {"0100010", "1110111", "0100010"}), "5\n2 2\n"},
      {"unequal arms", layout(5, 5, {"00000", "00100", "11111", "00100", "00000"}), "5\n3 3\n"},
      {"long arm cut by the shortest",
       layout(7, 7, {"0001000", "0001000", "0001000", "1111111", "0001000", "0000000", "0000000"}),
       "5\n4 4\n"},
      {"border centre has no arms", layout(3, 3, {"111", "010", "000"}), "1\n1 1\n"},
      {"arm 2", layout(5, 5, {"00100", "00100", "11111", "00100", "00100"}), "9\n3 3\n"},
      {"one row", layout(1, 6, {"011110"}), "1\n1 2\n"},
      {"one column", layout(4, 1, {"0", "1", "1", "1"}), "1\n2 1\n"},
      {"ring leaves the grid", layout(3, 5, {"00100", "11111", "00100"}), "5\n2 3\n"},
      {"rows on one line", "3 3 010 111 010\n", "5\n2 2\n"},
  };
  for (const auto& prog : kAll) {
    for (const auto& c : cases) {
      // pluses_d reads one row per line.
      if (prog == "pluses_d" && c.name == "rows on one line") continue;
      expect_output(prog, c.input, c.expected, c.name);
    }
  }
}

// Characters other than '0' and '1': each program treats them its own way.
// In "020 / 111 / 010" the '2' extends runs in a, b and c, and is no cell in d.
// In "010 / 121 / 010" the '2' is a centre in a and c, but not in b (value 2) or d.
TEST(PlusesQuirks, OtherCharacters) {
  const std::string up_two = layout(3, 3, {"020", "111", "010"});
  const std::string centre_two = layout(3, 3, {"010", "121", "010"});
  const std::vector<std::vector<std::string>> rows = {
      // program, input, expected
      {"pluses_a", up_two, "5\n2 2\n"},     {"pluses_b", up_two, "5\n2 2\n"},
      {"pluses_c", up_two, "5\n2 2\n"},     {"pluses_d", up_two, "1\n2 1\n"},
      {"pluses_a", centre_two, "5\n2 2\n"}, {"pluses_b", centre_two, "1\n1 2\n"},
      {"pluses_c", centre_two, "5\n2 2\n"}, {"pluses_d", centre_two, "1\n1 2\n"},
  };
  for (const auto& row : rows) expect_output(row[0], row[1], row[2], "other characters");
}

// Words longer than m: only the first m characters are cells.
TEST(PlusesQuirks, WordsLongerThanM) {
  const std::string input = layout(3, 3, {"0101111", "1111111", "0101"});
  for (const auto& prog : kAll) expect_output(prog, input, "5\n2 2\n", "long words");
}

// pluses_d reads lines: blank line after the header is skipped, a blank line
// among the rows is a row of unset cells, short lines end in unset cells,
// blanks before the first row are skipped.
TEST(PlusesQuirks, LineInput) {
  const std::vector<Case> cases = {
      {"blank lines after header", "3 3\n\n\n010\n111\n010\n", "5\n2 2\n"},
      {"blanks before first row", "3 3   \n   010\n111\n010\n", "5\n2 2\n"},
      {"blank line among rows", "3 3\n010\n\n010\n", "1\n1 2\n"},
      {"short lines", "3 5\n01\n1111\n01\n", "5\n2 2\n"},
      {"short line cuts an arm", "3 5\n00\n11111\n00100\n", "1\n2 1\n"},
      {"blanks are not set", "3 3\n010\n1 1\n010\n", "1\n1 2\n"},
      {"crlf line ends", "3 3\r\n010\r\n111\r\n010\r\n", "5\n2 2\n"},
      {"missing rows", "3 3\n010\n111\n", "1\n1 2\n"},
  };
  for (const auto& c : cases) expect_output("pluses_d", c.input, c.expected, c.name);
}

// pluses_c: short words count as unset cells at the end; m = 0 still reads n words.
TEST(PlusesQuirks, StreamInput) {
  expect_output("pluses_c", "3 5\n01\n1111\n01\n", "5\n2 2\n", "short words");
  expect_output("pluses_c", "2 0\n1\n1\n", "-1\n", "m = 0");
}

// A row of exactly the line capacity is one row and its last character counts;
// a longer line loses the rest up to its line end and does not spill into the next row.
TEST(PlusesBounds, LongLines) {
  // 3 rows of width W with a plus whose right arm ends in the last column.
  auto right_edge_plus = [](int w) {
    std::string top(w, '0'), mid(w, '0');
    top[w - 2] = '1';
    mid[w - 3] = mid[w - 2] = mid[w - 1] = '1';
    return layout(3, w, {top, mid, top});
  };
  auto answer = [](int w) { return "5\n2 " + std::to_string(w - 1) + "\n"; };
  // pluses_a and pluses_b read words of up to 5009 characters, pluses_d lines of 5008.
  expect_output("pluses_a", right_edge_plus(5009), answer(5009), "5009 columns");
  expect_output("pluses_b", right_edge_plus(5009), answer(5009), "5009 columns");
  expect_output("pluses_d", right_edge_plus(5008), answer(5008), "5008 columns");
  expect_output("pluses_c", right_edge_plus(5005), answer(5005), "5005 columns");

  // pluses_d: overlong lines are cut at 5008 characters, one line stays one row.
  for (int extra : {0, 1, 2000}) {
    const std::string input = layout(3, 3, {"010" + std::string(5005 + extra, '1'), "111", "010"});
    expect_output("pluses_d", input, "5\n2 2\n", "line of " + std::to_string(5008 + extra));
  }
  // pluses_d: the 5009th character of a line is dropped even where m reaches it.
  {
    std::string top(5009, '0'), mid(5009, '0');
    top[5007] = '1';
    mid[5006] = mid[5007] = mid[5008] = '1';
    expect_output("pluses_d", layout(3, 5009, {top, mid, top}), "1\n1 5008\n", "5009th dropped");
  }

  // pluses_a and pluses_b: a word over 5009 characters is read in pieces of at
  // most 5009, each piece taken as the next row; nothing runs past the buffer.
  const std::string input = layout(3, 3, {"010" + std::string(5997, '0'), "111", "010"});
  expect_output("pluses_a", input, "1\n1 2\n", "overlong word");
  expect_output("pluses_b", input, "1\n1 2\n", "overlong word");
}

// The largest grid the fixed tables hold, all ones: the centre's arms reach every border.
TEST(PlusesBounds, LargestGrid) {
  const int side = 5005;
  std::string input = std::to_string(side) + " " + std::to_string(side) + "\n";
  const std::string row = std::string(side, '1') + "\n";
  input.reserve(input.size() + row.size() * side);
  for (int i = 0; i < side; i++) input += row;
  for (const std::string prog : {"pluses_a", "pluses_b", "pluses_c"})
    expect_output(prog, input, "10009\n2503 2503\n", "5005 x 5005 ones");
}

// Random grids of many shapes against the direct search.
TEST(PlusesRandom, AgreeWithBruteForce) {
  const unsigned seed = 20261216;
  std::mt19937 rng(seed);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int iter = 0; iter < 300; iter++) {
    int n, m;
    switch (iter % 6) {
      case 0:
        n = 1, m = uniform(0, 9);
        break;  // one row
      case 1:
        n = uniform(1, 9), m = 1;
        break;  // one column
      case 2:
        n = uniform(1, 4), m = 0;
        break;  // no columns
      case 3:
        n = uniform(8, 16), m = uniform(8, 16);
        break;
      default:
        n = uniform(2, 8), m = uniform(2, 8);
        break;
    }
    // Dense grids give long arms and many ties.
    const int ones_percent = std::vector<int>{30, 60, 80, 90, 97}[iter % 5];
    std::vector<std::string> rows(n, std::string(m, '0'));
    for (auto& r : rows)
      for (auto& ch : r)
        if (uniform(1, 100) <= ones_percent) ch = '1';
    const std::string input = layout(n, m, rows);
    const std::string expected = brute_force(rows);
    for (const auto& prog : kAll) {
      RunResult r = run_task(prog, input);
      ASSERT_EQ(r.output, expected)
          << prog << " seed " << seed << " iteration " << iter << "\ninput:\n"
          << input << describe(r);
    }
  }
}

}  // namespace
