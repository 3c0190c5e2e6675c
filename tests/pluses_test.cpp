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

namespace {

// The largest n and m each program holds: pluses_a's 16-bit runs and pluses_a's
// and pluses_b's row text, pluses_c's fixed tables, pluses_d's fixed grid. pluses_b's
// rows are bounded by the 4 GiB of its original 32-bit platform, which has to hold
// the grid and the four tables together: five 12-byte row records and 20 bytes a cell.
long long row_capacity(const std::string& prog, long long m) {
  if (prog == "pluses_a") return 32767;
  if (prog == "pluses_b") return 4294967295LL / (5 * (12 + 4 * std::max(m, 0LL)));
  if (prog == "pluses_c") return 5005;
  return 5009;
}
long long column_capacity(const std::string& prog) { return prog == "pluses_c" ? 5005 : 5009; }

// Whether a grid of n rows and m columns is past the program's capacity; n <= 0 never is.
bool past_capacity(const std::string& prog, long long n, long long m) {
  return n > 0 && (m > column_capacity(prog) || n > row_capacity(prog, m));
}

std::string header(long long n, long long m) {
  return std::to_string(n) + " " + std::to_string(m) + "\n";
}

struct Refusal {
  std::string program;
  std::string input;
  std::string fragment;
};

// Counts past each program's tables are refused before a row is read.
TEST(PlusesRefusals, CountsPastTheTables) {
  const std::string rows = "010\n111\n010\n";
  const std::vector<Refusal> table = {
      {"pluses_a", header(32768, 3) + rows, "n = 32768 is above the capacity 32767"},
      {"pluses_a", header(2147483647, 3) + rows, "n = 2147483647 is above the capacity 32767"},
      {"pluses_a", header(40000, 0), "n = 40000 is above the capacity 32767"},
      {"pluses_a", header(3, 5010) + rows, "m = 5010 is above the capacity 5009"},
      {"pluses_a", header(3, 6000) + std::string(6000, '1') + "\n", "m = 6000 is above"},
      {"pluses_a", header(1, 2147483647) + rows, "m = 2147483647 is above the capacity 5009"},
      {"pluses_b", header(3, 5010) + rows, "m = 5010 is above the capacity 5009"},
      {"pluses_b", header(1, 2147483647) + rows, "m = 2147483647 is above the capacity 5009"},
      {"pluses_b", header(42847, 5009), "n = 42847 is above the capacity 42846 for m = 5009"},
      {"pluses_b", header(53687092, 1), "n = 53687092 is above the capacity 53687091 for m = 1"},
      {"pluses_b", header(71582789, 0), "n = 71582789 is above the capacity 71582788 for m = 0"},
      {"pluses_b", header(71582789, -4), "n = 71582789 is above the capacity 71582788 for m = -4"},
      {"pluses_b", header(2147483647, -2147483648LL), "n = 2147483647 is above the capacity"},
      {"pluses_c", header(5006, 3) + rows, "n = 5006 is above the capacity 5005"},
      {"pluses_c", header(5006, 0), "n = 5006 is above the capacity 5005"},
      {"pluses_c", header(3, 5006) + rows, "m = 5006 is above the capacity 5005"},
      {"pluses_c", header(2, 2147483647) + rows, "m = 2147483647 is above the capacity 5005"},
      // Past the int range the stream saturates and fails.
      {"pluses_c", "99999999999 3\n" + rows, "n = 2147483647 is above the capacity 5005"},
      {"pluses_d", header(5010, 3) + rows, "n = 5010 is above the capacity 5009"},
      {"pluses_d", header(5010, -1) + rows, "n = 5010 is above the capacity 5009"},
      {"pluses_d", header(3, 5010) + rows, "m = 5010 is above the capacity 5009"},
      {"pluses_d", header(3, 2147483647) + rows, "m = 2147483647 is above the capacity 5009"},
  };
  for (const Refusal& r : table) expect_refusal(r.program, r.input, r.fragment);
}

// Grids of exactly the most rows a program holds still answer: a column of '1'
// down the middle, with one plus just above the last row.
TEST(PlusesBounds, MostRowsAnswer) {
  auto column = [](int n) {
    std::string input = header(n, 3);
    input.reserve(input.size() + 4 * n);
    for (int i = 1; i <= n; i++) input += i == n - 1 ? "111\n" : "010\n";
    return input;
  };
  auto answer = [](int n) { return "5\n" + std::to_string(n - 1) + " 2\n"; };
  for (const std::string prog : {"pluses_a", "pluses_b", "pluses_c", "pluses_d"}) {
    const int most = static_cast<int>(row_capacity(prog, 3));
    if (prog == "pluses_b") {
      // Its bound is in the millions of rows; 32767 rows stand for the 16-bit limit
      // that pluses_b does not have.
      expect_output(prog, column(32767), answer(32767), "32767 rows");
      expect_output(prog, column(32768), answer(32768), "32768 rows");
      continue;
    }
    expect_output(prog, column(most), answer(most), std::to_string(most) + " rows");
    expect_refusal(prog, column(most + 1), "n = " + std::to_string(most + 1) + " is above");
  }
}

// The widest rows, at exactly each program's column capacity, with a plus against
// the right border; one column more is refused.
TEST(PlusesBounds, WidestRowsAnswer) {
  auto right_edge_plus = [](int w) {
    std::string top(w, '0'), mid(w, '0');
    top[w - 2] = '1';
    mid[w - 3] = mid[w - 2] = mid[w - 1] = '1';
    return layout(3, w, {top, mid, top});
  };
  for (const std::string prog : {"pluses_a", "pluses_b", "pluses_c", "pluses_d"}) {
    const int widest = static_cast<int>(column_capacity(prog));
    // pluses_d keeps 5008 characters of a line: its column 5009 is never set.
    const std::string expected =
        prog == "pluses_d" ? "1\n1 5008\n" : "5\n2 " + std::to_string(widest - 1) + "\n";
    expect_output(prog, right_edge_plus(widest), expected, std::to_string(widest) + " columns");
    expect_refusal(prog, right_edge_plus(widest + 1),
                   "m = " + std::to_string(widest + 1) + " is above");
  }
}

// No rows, or no columns, answer "-1" at once for any count, the extremes included;
// nothing is stored for them, whatever the other count is.
TEST(PlusesAnswers, NoRowsOrNoColumns) {
  const std::vector<std::string> inputs = {
      header(-2147483648LL, 5) + "11111\n",
      header(-2147483648LL, 2147483647),
      header(-2147483648LL, -2147483648LL),
      header(0, 2147483647),
      header(-1, 2147483647) + "1\n",
      header(0, -2147483648LL),
      header(3, -2147483648LL) + "111\n111\n111\n",
      header(3, -1) + "111\n111\n111\n",
      header(2, 0) + "1\n1\n",
      "",
      "\n",
  };
  for (const auto& prog : kAll)
    for (const auto& input : inputs) expect_output(prog, input, "-1\n", "no cells");
}

// pluses_d reads one line per row in blocks: a zero byte inside a line keeps the
// bytes after it, and a line that ends in one still ends where its newline is.
TEST(PlusesQuirks, LinesWithZeroBytes) {
  using namespace std::string_literals;
  const std::vector<Case> cases = {
      // Row 2 is '1', NUL, "111": the plus at (2, 4) needs the bytes after the NUL.
      {"bytes after a zero byte",
       "3 5\n00010\n1\0"s
       "111\n00010\n",
       "5\n2 4\n"},
      // A line of one NUL is a row of its own; the next line is the next row.
      {"line of a zero byte",
       "4 3\n\0"s
       "\n010\n111\n010\n",
       "5\n3 2\n"},
      {"zero byte before the line end",
       "4 3\n11\0"s
       "\n010\n111\n010\n",
       "5\n3 2\n"},
      // A zero byte in an overlong line: still 5008 bytes kept, the rest dropped.
      {"zero byte in an overlong line", "3 3\n010\0"s + std::string(6000, '1') + "\n111\n010\n",
       "5\n2 2\n"},
      {"last line without newline", "3 3\n010\n111\n010", "5\n2 2\n"},
      {"last line overlong without newline", "3 3\n010\n111\n010" + std::string(6000, '1'),
       "5\n2 2\n"},
      {"line of exactly 5008", "3 3\n010" + std::string(5005, '0') + "\n111\n010\n", "5\n2 2\n"},
  };
  for (const auto& c : cases) expect_output("pluses_d", c.input, c.expected, c.name);
}

// pluses_d's rows as its line reader sees them: the lines after the header and the
// white space that follows it, the first 5008 bytes of each kept, only '1' set,
// missing rows and cells unset.
std::vector<std::string> line_rows(const std::string& body, int n, int m) {
  std::vector<std::string> rows;
  // The header's read skips the white space after m, blank lines included.
  size_t from = std::min(body.find_first_not_of(" \t\n\v\f\r"), body.size());
  for (int r = 0; r < n; r++) {
    std::string line;
    if (from < body.size()) {
      size_t end = body.find('\n', from);
      if (end == std::string::npos) end = body.size();
      line = body.substr(from, std::min<size_t>(end - from, 5008));
      from = end + 1;
    }
    std::string row(m, '0');
    for (int c = 0; c < m && c < static_cast<int>(line.size()); c++)
      if (line[c] == '1') row[c] = '1';
    rows.push_back(row);
  }
  return rows;
}

// Random line layouts for pluses_d: lines around the 5008 bytes it keeps, zero
// bytes, carriage returns and blanks, a last line with or without its newline.
TEST(PlusesRandom, LineReaderAgainstModel) {
  const unsigned seed = 4103;
  std::mt19937 rng(seed);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int iter = 0; iter < 60; iter++) {
    const bool wide = iter % 3 == 0;
    const int n = uniform(1, 7);
    const int m = wide ? uniform(5000, 5009) : uniform(1, 9);
    std::string body;
    for (int r = 0; r < n + uniform(-1, 1); r++) {
      int len = wide ? uniform(5004, 5012) : std::max(0, m + uniform(-2, 2));
      if (uniform(0, 9) == 0) len = uniform(0, 6000);
      std::string line;
      for (int c = 0; c < len; c++) {
        const int pick = uniform(0, 99);
        line += pick < 4 ? '\0' : pick < 6 ? '\r' : pick < 8 ? ' ' : pick < 72 ? '1' : '0';
      }
      if (r > 0) body += '\n';
      body += line;
    }
    if (uniform(0, 3) > 0) body += '\n';
    const std::string input = header(n, m) + body;
    expect_output("pluses_d", input, brute_force(line_rows(body, n, m)),
                  "seed " + std::to_string(seed) + " iteration " + std::to_string(iter));
    if (HasFailure()) return;
  }
}

// Replaces n (INDEX 0) or m (INDEX 1) in the header "n m\n" that layout writes.
std::string with_count(const std::string& input, int index, long long value) {
  const size_t blank = input.find(' '), line_end = input.find('\n');
  if (index == 0) return std::to_string(value) + input.substr(blank);
  return input.substr(0, blank + 1) + std::to_string(value) + input.substr(line_end);
}

// Seeded damage to valid grids, the four programs on each: counts pushed to 0, to
// one past the rows or columns there are, to each capacity and one past it and to
// the extremes of int, rows cut short or made long, zero bytes and carriage returns
// in the rows, and the generic damage. Where the counts are known, a program refuses
// exactly when they are past its capacity; every run answers or refuses by the
// contract, never a signal, a sanitizer report or a hang.
TEST(PlusesMutations, AnswerOrRefuse) {
  const unsigned seed = 4101;
  std::mt19937 rng(seed);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const long long counts[] = {0,    -1,   1,    -2147483648LL, 2147483647, 5005,  5006,
                              5008, 5009, 5010, 32767,         32768,      65536, 42846};
  std::vector<std::string> refusals;
  int answers = 0;
  for (int round = 0; round < 64; round++) {
    const int n = uniform(1, 6), m = uniform(1, 8);
    std::vector<std::string> rows(n, std::string(m, '0'));
    for (auto& r : rows)
      for (auto& ch : r)
        if (uniform(1, 100) <= 80) ch = '1';
    std::string input = layout(n, m, rows);
    long long new_n = n, new_m = m;
    bool known = true;
    switch (round % 6) {
      case 0:  // n moved
        new_n = uniform(0, 2) == 0 ? n + uniform(-1, 1) : counts[uniform(0, 13)];
        input = with_count(input, 0, new_n);
        break;
      case 1:  // m moved
        new_m = uniform(0, 2) == 0 ? m + uniform(-1, 1) : counts[uniform(0, 13)];
        input = with_count(input, 1, new_m);
        break;
      case 2: {  // a row cut short or made long, around the lengths kept
        const int r = uniform(0, n - 1);
        const int lengths[] = {0, 1, 5005, 5008, 5009, 5010, 6000};
        rows[r].resize(lengths[uniform(0, 6)], '1');
        input = layout(n, m, rows);
        break;
      }
      case 3: {  // zero bytes, carriage returns or blanks in the rows
        const char odd[] = {'\0', '\r', ' ', '2', '\xff'};
        const int body = static_cast<int>(input.find('\n')) + 1;
        for (int k = uniform(1, 4); k > 0; k--)
          input[uniform(body, static_cast<int>(input.size()) - 1)] = odd[uniform(0, 4)];
        break;
      }
      default:
        input = mutate(input, rng);
        known = false;
    }
    for (const auto& prog : kAll) {
      const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round) +
                                "\n" + input.substr(0, 200);
      const RunResult r = expect_answer_or_refusal(prog, input, where);
      if (known) {
        EXPECT_EQ(r.exit_code, past_capacity(prog, new_n, new_m) ? 1 : 0) << prog << " " << where;
      }
      if (r.exit_code == 0)
        answers++;
      else
        refusals.push_back(r.err);
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(answers, 0);
  for (const std::string fragment :
       {"pluses_a: pluses.in: n = ", "pluses_a: pluses.in: m = ", "pluses_b: pluses.in: n = ",
        "pluses_b: pluses.in: m = ", "pluses_c: pluses.in: n = ", "pluses_c: pluses.in: m = ",
        "pluses_d: pluses.in: n = ", "pluses_d: pluses.in: m = "}) {
    bool seen = false;
    for (const auto& err : refusals) seen = seen || err.find(fragment) != std::string::npos;
    EXPECT_TRUE(seen) << "no mutation reached \"" << fragment << "\"";
  }
}

}  // namespace
