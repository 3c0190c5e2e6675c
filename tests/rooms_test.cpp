// Rooms programs: the documented cases in both output forms, random link arrays of
// every kind against a direct walk, inputs at each program's capacity, the inputs each
// program refuses, and damaged inputs.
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

TEST(RoomsRefusals, RefusedInputs) {
  struct Row {
    std::vector<std::string> programs;
    std::string input, fragment;
  };
  const std::vector<std::string> both = {"rooms_a", "rooms_b"};
  const std::vector<Row> rows = {
      // Numbers missing or unreadable.
      {both, "", "the file ends before n"},
      {both, "x\n", "n is not a 32-bit integer"},
      {both, "99999999999\n", "n is not a 32-bit integer"},
      {both, "3\n2 3", "the file ends before the link of room 3"},
      {both, "1000\n2 3", "the file ends before the link of room 3"},
      {both, "3\n2 x 1\n", "the link of room 2 is not"},
      {{"rooms_a"}, "3\n2 3 99999999999\n", "the link of room 3 is not a 32-bit integer"},
      {{"rooms_b"},
       "3\n2 3 99999999999999999999999\n",
       "the link of room 3 is not a 64-bit integer"},
      // Counts past the tables, and rooms_a's negative count.
      {{"rooms_a"}, "-1\n", "n = -1 is below 0"},
      {{"rooms_a"}, "-2147483648\n", "n = -2147483648 is below 0"},
      {{"rooms_a"}, "1000006\n", "n = 1000006 is above the capacity 1000005"},
      {{"rooms_a"}, "2147483647\n", "n = 2147483647 is above the capacity 1000005"},
      {{"rooms_b"}, "100011\n", "n = 100011 is above the capacity 100010"},
      {{"rooms_b"}, "1000005\n1\n", "n = 1000005 is above the capacity 100010"},
      // Links outside the tables.
      {both, "3\n0 3 1\n", "the link of room 1 is 0, below 1"},
      {both, "3\n2 -2147483648 1\n", "the link of room 2 is -2147483648, below 1"},
      {{"rooms_a"},
       "3\n2 3 1000006\n",
       "the link of room 3 is 1000006, above the capacity 1000005"},
      {{"rooms_b"}, "3\n2 3 100011\n", "the link of room 3 is 100011, above the capacity 100010"},
      {{"rooms_b"}, "3\n2 3 1000005\n", "the link of room 3 is 1000005, above the capacity"},
      {{"rooms_b"}, "3\n2 3 4294967298\n", "the link of room 3 is 4294967298, above the capacity"},
      // rooms_a holds links for rooms 1..n only: a walk led past n stops there.
      {{"rooms_a"}, "4\n5 1 3 4\n", "a link leads to room 5, above n = 4"},
      {{"rooms_a"}, "4\n1000005 1 3 4\n", "a link leads to room 1000005, above n = 4"},
  };
  for (const Row& row : rows)
    for (const std::string& prog : row.programs) expect_refusal(prog, row.input, row.fragment);
}

// Links past n that stay inside the tables answer as before: never followed, followed
// as the walk's last room, or (rooms_b) followed into a room whose link is still 0.
TEST(RoomsEdges, LinksPastNWithinTheTables) {
  expect_both("3\n2 3 4\n", "3 1", "the last room's link is never followed");
  expect_output("rooms_a", "3\n2 3 1000005\n", "3 1", "a link at the capacity");
  expect_output("rooms_b", "3\n2 3 100010\n", "3 1\n", "a link at the capacity");
  expect_both("2\n1 3\n", "3 2", "the walk ends in the room past n");
  expect_output("rooms_b", "4\n5 1 3 4\n", "-1 -1\n", "room 5 leads to room 1");
}

// Damaged valid inputs: every run answers or refuses by the contract, never a signal,
// a sanitizer report or a hang.
TEST(RoomsMutations, EveryRunAnswersOrRefuses) {
  const unsigned seed = 12103;
  std::mt19937 rng(seed);
  const std::vector<std::vector<int>> bases = {
      {2, 3, 2}, {3, 3, 1}, {1}, {2, 2, 4, 4}, {2, 3, 4, 5, 6, 7, 8, 1}, {4, 1, 5, 6, 7, 2},
  };
  auto pick = [&rng](int n) { return static_cast<int>(rng() % n); };
  for (int round = 0; round < 100; round++) {
    std::vector<std::string> t;
    const std::vector<int>& links = bases[round % bases.size()];
    const int n = static_cast<int>(links.size());
    t.push_back(std::to_string(n));
    for (int link : links) t.push_back(std::to_string(link));
    std::string input;
    if (round % 2 == 0) {
      // A count past a table or below 0, or a link at 0, n + 1, n + 2 or an extreme.
      const std::vector<std::string> counts = {"1000006", "1000005", "100011",
                                               "100010",  "-1",      std::to_string(n + 1)};
      const std::vector<std::string> far = {
          "0",       "-1",      std::to_string(n + 1), std::to_string(n + 2), "100010",    "100011",
          "1000005", "1000006", "2147483647",          "-2147483648",         "4294967297"};
      if (pick(3) == 0)
        t[0] = counts[pick(counts.size())];
      else
        t[1 + pick(n)] = far[pick(far.size())];
      for (size_t i = 0; i < t.size(); i++) input += t[i] + (i == 0 ? "\n" : " ");
    } else {
      input = mutate(input_of(links), rng);
    }
    const std::string context = "seed " + std::to_string(seed) + " round " + std::to_string(round);
    for (const char* prog : {"rooms_a", "rooms_b"}) expect_answer_or_refusal(prog, input, context);
  }
}

}  // namespace
