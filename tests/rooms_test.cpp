// Rooms programs: the documented cases in both output forms, random link arrays of
// every kind against a direct walk, and inputs at each program's capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

std::string input_of(const std::vector<int>& links) {
  std::ostringstream os;
  os << links.size() << "\n";
  for (size_t i = 0; i < links.size(); i++) os << (i ? " " : "") << links[i];
  os << "\n";
  return os.str();
}

// "last start" when the walk from some room nothing leads to visits every room, else
// "-1 -1"; rooms and links numbered from 1.
std::string walk(const std::vector<int>& links) {
  const int n = (int)links.size();
  std::set<int> linked(links.begin(), links.end());
  for (int s = 1; s <= n; s++) {
    if (linked.count(s)) continue;
    std::set<int> seen;
    int room = s, last = s;
    while (!seen.count(room)) {
      seen.insert(room);
      last = room;
      room = links[room - 1];
    }
    if ((int)seen.size() == n) return std::to_string(last) + " " + std::to_string(s);
  }
  return "-1 -1";
}

void expect_both(const std::string& input, const std::string& answer, const std::string& what) {
  expect_output("rooms_a", input, answer, what);
  expect_output("rooms_b", input, answer + "\n", what);
}

TEST(RoomsExamples, DocumentedCases) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"3\n2 3 2\n", "3 1"},     {"3\n2 3 3\n", "3 1"}, {"3\n3 3 1\n", "1 2"},
      {"1\n1\n", "-1 -1"},       {"2\n2 1\n", "-1 -1"}, {"4\n2 2 4 4\n", "-1 -1"},
      {"4\n2 3 2 4\n", "-1 -1"}, {"0\n", "-1 -1"},      {"2\n2 2", "2 1"},
      {" 3\n\n3\t3\n1", "1 2"},  {"2\n1 1\n", "1 2"},
  };
  for (const auto& row : rows) expect_both(row.first, row.second, "");
  // rooms_b answers the failure for a negative count too.
  RunResult b = run_task("rooms_b", "-5\n");
  EXPECT_EQ(b.output, "-1 -1\n") << describe(b);
}

// Random link arrays: a full path with any last link, a path broken by a loop back,
// several rooms without incoming links, and plain random links.
TEST(RoomsRandom, AgreeWithDirectWalk) {
  const unsigned seed = 12101;
  std::mt19937 rng(seed);
  for (int round = 0; round < 500; round++) {
    int n = std::uniform_int_distribution<int>(1, round % 10 == 0 ? 300 : 9)(rng);
    auto any = [&] { return std::uniform_int_distribution<int>(1, n)(rng); };
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<int> links(n);
    switch (round % 4) {
      case 0:  // one path through every room; the last room's link anywhere
      case 1:
        for (int i = 0; i + 1 < n; i++) links[order[i] - 1] = order[i + 1];
        links[order[n - 1] - 1] = any();
        if (round % 8 == 1 && n > 1)  // any room but the start: a successful walk
          links[order[n - 1] - 1] = order[std::uniform_int_distribution<int>(1, n - 1)(rng)];
        break;
      case 2: {  // a path into a loop that leaves some rooms out
        for (int i = 0; i + 1 < n; i++) links[order[i] - 1] = order[i + 1];
        links[order[n - 1] - 1] = order[std::uniform_int_distribution<int>(0, n - 1)(rng)];
        int breaks = std::uniform_int_distribution<int>(0, 2)(rng);
        for (int k = 0; k < breaks; k++) links[order[any() - 1] - 1] = any();
        break;
      }
      default:  // random links, self-links common
        for (int i = 0; i < n; i++) links[i] = round % 8 == 3 && any() <= 2 ? i + 1 : any();
    }
    const std::string input = input_of(links);
    const std::string want = walk(links);
    RunResult a = run_task("rooms_a", input);
    ASSERT_EQ(a.output, want) << "seed " << seed << " round " << round << " rooms_a on\n"
                              << input << describe(a);
    RunResult b = run_task("rooms_b", input);
    ASSERT_EQ(b.output, want + "\n") << "seed " << seed << " round " << round << " rooms_b on\n"
                                     << input << describe(b);
  }
}

// One long walk filling each program's tables to the last entry.
TEST(RoomsCapacity, LongWalkAtCapacity) {
  for (auto [prog, n] : {std::pair<const char*, int>{"rooms_a", 1000005}, {"rooms_b", 100010}}) {
    std::mt19937 rng(12102);
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<int> links(n);
    for (int i = 0; i + 1 < n; i++) links[order[i] - 1] = order[i + 1];
    links[order[n - 1] - 1] = order[n / 2];
    std::string want = std::to_string(order[n - 1]) + " " + std::to_string(order[0]);
    if (std::string(prog) == "rooms_b") want += "\n";
    RunResult r = run_task(prog, input_of(links));
    EXPECT_EQ(r.exit_code, 0) << prog << describe(r);
    EXPECT_EQ(r.output, want) << prog << " with " << n << " rooms" << describe(r);
  }
}

}  // namespace
