// Tests of the tarnwick programs: the documented answers and endings, the tree a
// "YES" describes, the verdict against an exhaustive search, and the exact parents
// against a model of each greedy pass over the order std::sort leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

struct Entity {
  int rank;
  int capacity;
};

const char* const kPrograms[] = {"tarnwick_a", "tarnwick_b", "tarnwick_c"};

std::string input_of(const std::vector<Entity>& es) {
  std::string s = std::to_string(es.size()) + "\n";
  for (const Entity& e : es) s += std::to_string(e.rank) + " " + std::to_string(e.capacity) + "\n";
  return s;
}

// The answer as each program writes it: a and b end "YES" lines and "NO" with a
// newline, c ends neither.
std::string answer(const std::string& program, const std::vector<int>* parents) {
  const bool newline = program != "tarnwick_c";
  if (!parents) return newline ? "NO\n" : "NO";
  std::string s = "YES\n";
  for (int p : *parents) s += std::to_string(p) + " ";
  if (newline) s += "\n";
  return s;
}

std::string yes(const std::string& program, std::vector<int> parents) {
  return answer(program, &parents);
}

// ---- Model of the three passes, over the order std::sort leaves the records in.

struct Rec {
  int rank;
  int capacity;
  int index;
};

bool by_rank(const Rec& x, const Rec& y) { return x.rank < y.rank; }
bool by_rank_capacity(const Rec& x, const Rec& y) {
  return x.rank < y.rank || (x.rank == y.rank && x.capacity < y.capacity);
}

std::vector<Rec> records(const std::vector<Entity>& es) {
  std::vector<Rec> r;
  for (size_t i = 0; i < es.size(); i++)
    r.push_back({es[i].rank, es[i].capacity, static_cast<int>(i)});
  return r;
}

// Expected output of PROGRAM, with the sorted order given by SORTED (records
// already in the order the program's sort leaves them).
std::string model_answer(const std::string& program, const std::vector<Rec>& sorted) {
  const int n = static_cast<int>(sorted.size());
  std::vector<int> parent(n, 0);  // 1-based parent numbers, 0 = none
  std::deque<int> pool;           // parentless sorted positions, lowest first
  if (program == "tarnwick_a") {
    // Whole rank groups: each member adopts from the pool of lower groups, then
    // the group joins the pool.
    for (int lo = 0; lo < n;) {
      int hi = lo;
      while (hi < n && sorted[hi].rank == sorted[lo].rank) hi++;
      for (int i = lo; i < hi; i++)
        for (int c = 0; c < sorted[i].capacity && !pool.empty(); c++) {
          parent[sorted[pool.front()].index] = sorted[i].index + 1;
          pool.pop_front();
        }
      for (int i = lo; i < hi; i++) pool.push_back(i);
      lo = hi;
    }
  } else if (program == "tarnwick_b") {
    for (int i = 0; i < n; i++) {
      for (int c = 0; c < sorted[i].capacity && !pool.empty(); c++) {
        parent[sorted[pool.front()].index] = sorted[i].index + 1;
        pool.pop_front();
      }
      pool.push_back(i);
    }
  } else {
    for (int i = 0; i < n; i++) {
      // Count down in 64 bits: a negative capacity never reaches 0 here, as with
      // the 32-bit count for any n that fits in memory.
      for (long long c = sorted[i].capacity;
           c != 0 && !pool.empty() && sorted[pool.front()].rank < sorted[i].rank; c--) {
        parent[sorted[pool.front()].index] = sorted[i].index + 1;
        pool.pop_front();
      }
      pool.push_back(i);
    }
  }
  return pool.size() == 1 ? answer(program, &parent) : answer(program, nullptr);
}

std::vector<Rec> std_sorted(const std::string& program, const std::vector<Entity>& es) {
  std::vector<Rec> r = records(es);
  std::sort(r.begin(), r.end(), program == "tarnwick_c" ? by_rank_capacity : by_rank);
  return r;
}

// ---- Independent checks.

// Parses a "YES" answer into 1-based parents; false when it is not one.
bool parse_yes(const std::string& out, size_t n, std::vector<int>* parents) {
  if (out.compare(0, 4, "YES\n") != 0) return false;
  std::istringstream in(out.substr(4));
  parents->clear();
  int p;
  while (in >> p) parents->push_back(p);
  return parents->size() == n;
}

// Why PROGRAM's PARENTS are not one tree obeying the ranks (strictly higher, or
// at least equal in b) and capacities (a negative one adopts nobody in a and b,
// any number in c); empty when they are.
std::string tree_fault(const std::string& program, const std::vector<Entity>& es,
                       const std::vector<int>& parents) {
  const bool equal_ok = program == "tarnwick_b";
  const bool negative_unbounded = program == "tarnwick_c";
  const int n = static_cast<int>(es.size());
  std::vector<long long> children(n, 0);
  int roots = 0;
  for (int i = 0; i < n; i++) {
    int p = parents[i];
    if (p == 0) {
      roots++;
      continue;
    }
    if (p < 1 || p > n || p == i + 1) return "bad parent of entity " + std::to_string(i + 1);
    const Entity& up = es[p - 1];
    if (up.rank < es[i].rank || (!equal_ok && up.rank == es[i].rank))
      return "parent does not outrank entity " + std::to_string(i + 1);
    children[p - 1]++;
  }
  if (roots != 1) return std::to_string(roots) + " roots";
  for (int i = 0; i < n; i++)
    if (children[i] > std::max(es[i].capacity, 0) && !(negative_unbounded && es[i].capacity < 0))
      return "entity " + std::to_string(i + 1) + " over its capacity";
  for (int i = 0; i < n; i++) {  // every chain of parents reaches the root
    int v = i, steps = 0;
    while (parents[v] != 0 && steps <= n) v = parents[v] - 1, steps++;
    if (steps > n) return "cycle through entity " + std::to_string(i + 1);
  }
  return "";
}

// Whether some tree with strictly higher-ranked parents fits the capacities
// (negative ones as 0), by trying every parent for every entity.
bool tree_exists(const std::vector<Entity>& es) {
  const int n = static_cast<int>(es.size());
  if (n == 0) return false;
  std::vector<int> left(n);
  for (int i = 0; i < n; i++) left[i] = std::max(es[i].capacity, 0);
  std::function<bool(int, bool)> place = [&](int i, bool rooted) {
    if (i == n) return rooted;
    if (!rooted && place(i + 1, true)) return true;
    for (int p = 0; p < n; p++)
      if (es[p].rank > es[i].rank && left[p] > 0) {
        left[p]--;
        bool ok = place(i + 1, rooted);
        left[p]++;
        if (ok) return true;
      }
    return false;
  };
  return place(0, false);
}

std::vector<Entity> random_entities(std::mt19937& rng, int n, int rank_lo, int rank_hi, int cap_lo,
                                    int cap_hi) {
  std::uniform_int_distribution<int> rank(rank_lo, rank_hi), cap(cap_lo, cap_hi);
  std::vector<Entity> es(n);
  for (Entity& e : es) e = {rank(rng), cap(rng)};
  return es;
}

// ---- The documented cases.

struct Case {
  std::string program;
  std::string input;
  std::string expected;
};

TEST(TarnwickExamples, DocumentedAnswers) {
  const std::string three = "3\n1 0\n3 2\n2 1\n";
  const std::string five = "5\n1 0\n1 0\n2 2\n2 1\n3 2\n";
  const std::vector<Case> cases = {
      {"tarnwick_a", "0\n", "NO\n"},
      {"tarnwick_b", "0\n", "NO\n"},
      {"tarnwick_c", "0\n", "NO"},
      {"tarnwick_a", "1\n7 0\n", "YES\n0 \n"},
      {"tarnwick_b", "1\n7 0\n", "YES\n0 \n"},
      {"tarnwick_c", "1\n7 0\n", "YES\n0 "},
      {"tarnwick_a", three, "YES\n3 0 2 \n"},
      {"tarnwick_b", three, "YES\n3 0 2 \n"},
      {"tarnwick_c", three, "YES\n3 0 2 "},
      // Equal ranks: only b lets the later-sorted one adopt the earlier.
      {"tarnwick_a", "2\n5 1\n5 1\n", "NO\n"},
      {"tarnwick_b", "2\n5 1\n5 1\n", "YES\n2 0 \n"},
      {"tarnwick_c", "2\n5 1\n5 1\n", "NO"},
      {"tarnwick_c", "2\n5 0\n5 9\n", "NO"},
      {"tarnwick_b", "3\n4 0\n4 0\n4 2\n", "YES\n3 3 0 \n"},
      {"tarnwick_b", "3\n4 2\n4 0\n4 0\n", "NO\n"},
      {"tarnwick_a", "3\n4 0\n4 0\n4 2\n", "NO\n"},
      {"tarnwick_a", "3\n4 2\n4 0\n4 0\n", "NO\n"},
      // Same sorted order for a and b, other parents; c sorts (2, 1) first.
      {"tarnwick_a", five, "YES\n3 3 5 5 0 \n"},
      {"tarnwick_b", five, "YES\n3 3 4 5 0 \n"},
      {"tarnwick_c", five, "YES\n4 3 5 5 0 "},
      // The higher one of capacity 0 adopts nobody.
      {"tarnwick_a", "2\n1 5\n2 0\n", "NO\n"},
      {"tarnwick_c", "2\n1 5\n2 0\n", "NO"},
      {"tarnwick_a", "2\n1 0\n2 1\n", "YES\n2 0 \n"},
      {"tarnwick_c", "2\n1 0\n2 1\n", "YES\n2 0 "},
      // Negative capacity: nobody adopted by a and b, every lower one by c.
      {"tarnwick_a", "3\n1 0\n1 0\n2 -1\n", "NO\n"},
      {"tarnwick_b", "3\n1 0\n1 0\n2 -1\n", "NO\n"},
      {"tarnwick_c", "3\n1 0\n1 0\n2 -1\n", "YES\n3 3 0 "},
      {"tarnwick_c", "4\n1 0\n1 0\n1 0\n2 -2147483648\n", "YES\n4 4 4 0 "},
      // Capacity beyond the parentless ones below: the rest is lost.
      {"tarnwick_a", "3\n1 0\n2 9\n3 1\n", "YES\n2 3 0 \n"},
      {"tarnwick_c", "3\n1 0\n2 9\n3 1\n", "YES\n2 3 0 "},
      {"tarnwick_a", "3\n1 1\n2 9\n3 0\n", "NO\n"},
      // Negative ranks sort below 0 (signed order), extreme values included.
      {"tarnwick_a", "3\n0 1\n-5 0\n2147483647 1\n", "YES\n3 1 0 \n"},
      {"tarnwick_b", "3\n-2147483648 0\n0 1\n-1 1\n", "YES\n3 0 2 \n"},
      {"tarnwick_c", "3\n0 1\n-2147483648 0\n-1 1\n", "YES\n0 3 1 "},
      // Equal rank and capacity, at most 16 of them: input order is kept.
      {"tarnwick_c", "4\n1 0\n1 0\n2 1\n3 2\n", "YES\n3 4 4 0 "},
      {"tarnwick_a", "4\n1 0\n1 0\n2 1\n3 2\n", "YES\n3 4 4 0 \n"},
  };
  for (const Case& c : cases) {
    RunResult r = run_task(c.program, c.input);
    EXPECT_EQ(r.exit_code, 0) << c.program << " on\n" << c.input << describe(r);
    EXPECT_EQ(r.output, c.expected) << c.program << " on\n" << c.input << describe(r);
  }
}

TEST(TarnwickExamples, LineStructureAndTrailingTextIgnored) {
  const std::string input = "  3 1\t0\n\n 3\n2   2 1 and then anything";
  EXPECT_EQ(run_task("tarnwick_a", input).output, "YES\n3 0 2 \n");
  EXPECT_EQ(run_task("tarnwick_b", input).output, "YES\n3 0 2 \n");
  EXPECT_EQ(run_task("tarnwick_c", input).output, "YES\n3 0 2 ");
}

// At most 16 records are sorted by straight insertion, which keeps equal keys
// in input order: the lower input number is adopted first, or adopts first in b.
TEST(TarnwickExamples, SixteenEqualKeysKeepInputOrder) {
  std::string fourteen;
  for (int i = 0; i < 14; i++) fourteen += "1 0\n";
  const std::string ac = "16\n" + fourteen + "2 1\n3 14\n";
  std::vector<int> ac_parents(14, 16);
  ac_parents[0] = 15;
  ac_parents.push_back(16);
  ac_parents.push_back(0);
  EXPECT_EQ(run_task("tarnwick_a", ac).output, yes("tarnwick_a", ac_parents));
  EXPECT_EQ(run_task("tarnwick_c", ac).output, yes("tarnwick_c", ac_parents));
  const std::string b = "16\n" + fourteen + "1 0\n1 15\n";
  std::vector<int> b_parents(15, 16);
  b_parents.push_back(0);
  EXPECT_EQ(run_task("tarnwick_b", b).output, yes("tarnwick_b", b_parents));
}

// The tables hold 200179 entities (a, b) and 2000016 parents (c); a chain of
// distinct ranks fills them.
TEST(TarnwickExamples, FullTables) {
  auto chain = [](int n) {
    std::string s = std::to_string(n) + "\n";
    s.reserve(static_cast<size_t>(n) * 16);
    for (int i = 0; i < n; i++) s += std::to_string(n - i) + " 1\n";
    return s;
  };
  auto chain_answer = [](const std::string& program, int n) {
    std::vector<int> parents(n);
    for (int i = 0; i < n; i++) parents[i] = i;  // entity i+1 hangs under entity i
    return yes(program, parents);
  };
  for (const char* p : {"tarnwick_a", "tarnwick_b"}) {
    RunResult r = run_task(p, chain(200179));
    EXPECT_EQ(r.exit_code, 0) << p << " " << r.err;
    EXPECT_TRUE(r.output == chain_answer(p, 200179)) << p << " " << r.err;
  }
  RunResult r = run_task("tarnwick_c", chain(2000016));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.output == chain_answer("tarnwick_c", 2000016)) << r.err;
}

// ---- Counts outside the tables: 200179 entities in a and b, 2000016 parents in c.

long long capacity_of(const std::string& program) {
  return program == "tarnwick_c" ? 2000016 : 200179;
}

// A chain of n entities of distinct ranks, each adopting the next lower one.
std::string chain(int n) {
  std::string s = std::to_string(n) + "\n";
  s.reserve(static_cast<size_t>(n) * 16);
  for (int i = 0; i < n; i++) s += std::to_string(n - i) + " 1\n";
  return s;
}

TEST(TarnwickRefusals, CountsOutsideTheTables) {
  struct Refusal {
    std::string program;
    std::string input;
    std::string fragment;
  };
  std::vector<Refusal> table = {
      {"tarnwick_a", "200180\n1 0\n", "n = 200180 is above the capacity 200179"},
      {"tarnwick_b", "200180\n", "n = 200180 is above the capacity 200179"},
      {"tarnwick_a", "2000016\n", "n = 2000016 is above the capacity 200179"},
      {"tarnwick_c", "2000017\n1 0\n", "n = 2000017 is above the capacity 2000016"},
      // Above the parent table long before the entity table's 32-bit bound.
      {"tarnwick_c", "357913942\n", "n = 357913942 is above the capacity 2000016"},
      {"tarnwick_c", "357913941\n", "n = 357913941 is above the capacity 2000016"},
  };
  for (const char* p : kPrograms) {
    const std::string program = p;
    const std::string cap = std::to_string(capacity_of(program));
    table.push_back({program, "-1\n1 0\n", "n = -1 is negative"});
    table.push_back({program, "-2147483648\n", "n = -2147483648 is negative"});
    table.push_back({program, "2147483647\n", "n = 2147483647 is above the capacity " + cap});
    // A long run of digits, and a count past the 32-bit range that would wrap to 1.
    table.push_back({program, std::string(3000, '9') + "\n1 0\n",
                     "n = 9223372036854775807 is above the capacity " + cap});
    table.push_back(
        {program, "-" + std::string(40, '9') + "\n", "n = -9223372036854775808 is negative"});
    table.push_back({program, "4294967297\n7 0\n", "n = 4294967297 is above the capacity " + cap});
  }
  for (const Refusal& c : table) {
    // A stale answer file must not survive a refusal.
    RunResult r = run_program(c.program, {{"tarnwick.in", c.input}, {"tarnwick.out", "stale\n"}});
    check_refusal(r, c.program, "tarnwick.in", c.fragment,
                  c.program + " on\n" + c.input.substr(0, 80));
  }
  EXPECT_EQ(run_task("tarnwick_b", "300000\n").err,
            "tarnwick_b: tarnwick.in: n = 300000 is above the capacity 200179\n");
}

// A whole chain one longer than the tables is refused (FullTables answers the
// chains that fill them).
TEST(TarnwickRefusals, FullChainOneAboveTheTables) {
  for (const char* p : kPrograms) {
    const std::string program = p;
    const int n = static_cast<int>(capacity_of(program)) + 1;
    RunResult r = run_task(program, chain(n));
    check_refusal(r, program, "tarnwick.in", "n = " + std::to_string(n) + " is above the capacity",
                  program + " on a chain of " + std::to_string(n));
  }
}

// Next to the refusals: each table filled by a file that ends after the count (the
// missing numbers are 0, so every entity has rank 0 and capacity 0), a count that c
// takes and a and b refuse, and the empty file, which is n = 0.
TEST(TarnwickRefusals, CountsAtTheTablesStillAnswer) {
  const std::vector<Case> cases = {
      {"tarnwick_a", "200179\n", "NO\n"},
      {"tarnwick_b", "200179", "NO\n"},
      {"tarnwick_c", "2000016\n", "NO"},
      {"tarnwick_c", "200180\n", "NO"},
      {"tarnwick_a", "", "NO\n"},
      {"tarnwick_b", "", "NO\n"},
      {"tarnwick_c", "", "NO"},
      {"tarnwick_a", "0", "NO\n"},
      {"tarnwick_c", "+0\n", "NO"},
      // Entities 2 and 3 are (0, 0), under entity 1.
      {"tarnwick_a", "3\n5 2\n", "YES\n0 1 1 \n"},
      {"tarnwick_b", "3\n5 2\n", "YES\n0 1 1 \n"},
      {"tarnwick_c", "3\n5 2\n", "YES\n0 1 1 "},
      // The capacity of entity 2 is missing: 0.
      {"tarnwick_c", "2\n1 0\n2", "NO"},
      {"tarnwick_c", "2\n2 1\n1", "YES\n0 1 "},
  };
  for (const Case& c : cases) expect_output(c.program, c.input, c.expected, c.input);
}

// The count as the programs read it: the first number, 64-bit, 0 when none leads;
// then up to n pairs, each number 0 where the file has none left to give.
long long count_read(const std::string& input) {
  long long n = 0;
  if (input.empty()) return 0;
  FILE* f = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  if (f == nullptr) return 0;
  if (std::fscanf(f, "%lld", &n) != 1) n = 0;
  std::fclose(f);
  return n;
}

std::vector<Entity> entities_read(const std::string& input, int n) {
  std::vector<Entity> es;
  FILE* f = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  long long ignored = 0;
  std::fscanf(f, "%lld", &ignored);
  for (int i = 0; i < n; i++) {
    int rank = 0, capacity = 0;
    std::fscanf(f, "%d%d", &rank, &capacity);
    es.push_back({rank, capacity});
  }
  std::fclose(f);
  return es;
}

// Seeded damage to valid inputs: every run answers or refuses by the contract, it
// refuses exactly the counts outside the program's table, and what it answers is the
// model's answer for the numbers as read.
TEST(TarnwickMutations, EveryRunAnswersOrRefuses) {
  const unsigned seed = 7101;
  std::mt19937 rng(seed);
  const std::vector<std::string> counts = {"200179",
                                           "200180",
                                           "2000016",
                                           "2000017",
                                           "357913941",
                                           "357913942",
                                           "-1",
                                           "0",
                                           "2147483647",
                                           "-2147483648",
                                           "4294967297",
                                           "4294967296",
                                           "99999999999999999999999"};
  const std::vector<std::string> values = {"2147483647", "-2147483648", "0",          "-1",
                                           "2147483648", "4294967295",  "-4294967297"};
  std::map<std::string, int> refused, answered;
  const int kInputs = 60;
  for (int iter = 0; iter < kInputs; iter++) {
    const int n = static_cast<int>(rng() % 9);
    std::vector<Entity> es = random_entities(rng, n, -2, 3, iter % 4 == 3 ? -2 : 0, 3);
    std::vector<std::string> tokens = {std::to_string(n)};
    for (const Entity& e : es) {
      tokens.push_back(std::to_string(e.rank));
      tokens.push_back(std::to_string(e.capacity));
    }
    switch (iter < static_cast<int>(counts.size()) ? 0 : rng() % 4) {
      case 0:  // the count: each limit once, then one off either way
        tokens[0] = iter < static_cast<int>(counts.size())
                        ? counts[iter]
                        : std::to_string(n + (rng() % 2 ? 1 : -1));
        break;
      case 1:  // a rank or a capacity at an extreme of its width, or past it
        if (n > 0) tokens[1 + rng() % (2 * n)] = values[rng() % values.size()];
        break;
      default:
        break;
    }
    std::string input;
    for (const std::string& t : tokens) input += t + (rng() % 3 ? " " : "\n");
    if (iter >= static_cast<int>(counts.size()) && rng() % 2) input = mutate(input, rng);
    const long long count = count_read(input);
    for (const char* p : kPrograms) {
      const std::string program = p;
      const std::string where = "seed " + std::to_string(seed) + ", input " + std::to_string(iter) +
                                ", n " + std::to_string(count);
      RunResult r = expect_answer_or_refusal(program, input, where);
      const std::string shown = program + " / " + where + " on\n" + input.substr(0, 200) + "\n" +
                                describe(r).substr(0, 400);
      if (count < 0 || count > capacity_of(program)) {
        ASSERT_EQ(r.exit_code, 1) << shown;
        EXPECT_NE(r.err.find("n = " + std::to_string(count) +
                             (count < 0 ? " is negative" : " is above the capacity")),
                  std::string::npos)
            << shown;
        refused[program]++;
      } else {
        ASSERT_EQ(r.exit_code, 0) << shown;
        const std::vector<Entity> read = entities_read(input, static_cast<int>(count));
        EXPECT_TRUE(r.output == model_answer(program, std_sorted(program, read))) << shown;
        answered[program]++;
      }
    }
  }
  for (const char* p : kPrograms) {
    EXPECT_GT(refused[p], 5) << p;
    EXPECT_GT(answered[p], 20) << p;
  }
}

// ---- Random cross-checks.

// Small inputs: the verdict of a and c is whether any tree exists (capacities
// not negative), every "YES" is a valid tree, and the parents match the model.
TEST(TarnwickRandom, SmallAgainstExhaustiveSearch) {
  const unsigned seed = 8101;
  std::mt19937 rng(seed);
  for (int round = 0; round < 200; round++) {
    const int n = std::uniform_int_distribution<int>(0, 7)(rng);
    const bool negative = round % 4 == 3;
    std::vector<Entity> es = random_entities(rng, n, -2, 3, negative ? -2 : 0, 3);
    const std::string input = input_of(es);
    const bool exists = tree_exists(es);
    for (const char* p : kPrograms) {
      const std::string prog = p;
      RunResult r = run_task(prog, input);
      SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) + " " + prog +
                   " on\n" + input + describe(r));
      ASSERT_EQ(r.exit_code, 0);
      ASSERT_EQ(r.output, model_answer(prog, std_sorted(prog, es)));
      std::vector<int> parents;
      const bool said_yes = parse_yes(r.output, es.size(), &parents);
      if (said_yes) {
        ASSERT_EQ(tree_fault(prog, es, parents), "");
      }
      if (prog == "tarnwick_a" || (prog == "tarnwick_c" && !negative)) {
        ASSERT_EQ(said_yes, exists);
      }
    }
  }
}

// 17 and more entities with few ranks: the parents are those of the pass over
// the order std::sort leaves equal keys in. Also checks that these inputs do
// reorder equal keys, so a sort that keeps input order would be caught.
TEST(TarnwickRandom, ManyEqualRanksFollowStdSort) {
  const unsigned seed = 8102;
  std::mt19937 rng(seed);
  int reordered[3] = {0, 0, 0};
  for (int round = 0; round < 150; round++) {
    const int n = std::uniform_int_distribution<int>(17, 120)(rng);
    const int ranks = std::uniform_int_distribution<int>(2, 6)(rng);
    std::vector<Entity> es = random_entities(rng, n, 1, ranks, round % 3 == 2 ? -1 : 0, 4);
    es.push_back({ranks + 1, n});  // one root above all, so most answers are "YES"
    const std::string input = input_of(es);
    std::vector<std::string> outputs;
    for (int k = 0; k < 3; k++) {
      const std::string prog = kPrograms[k];
      std::vector<Rec> sorted = std_sorted(prog, es);
      std::vector<Rec> stable = records(es);
      std::stable_sort(stable.begin(), stable.end(),
                       prog == "tarnwick_c" ? by_rank_capacity : by_rank);
      const std::string expected = model_answer(prog, sorted);
      if (expected != model_answer(prog, stable)) reordered[k]++;
      RunResult r = run_task(prog, input);
      SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) + " " + prog +
                   " on\n" + input + describe(r));
      ASSERT_EQ(r.exit_code, 0);
      ASSERT_EQ(r.output, expected);
      std::vector<int> parents;
      if (parse_yes(r.output, es.size(), &parents)) {
        ASSERT_EQ(tree_fault(prog, es, parents), "");
      }
      outputs.push_back(r.output);
    }
    // With capacities not negative, a and c agree on the verdict.
    if (round % 3 != 2) {
      ASSERT_EQ(outputs[0][0], outputs[2][0]) << "round " << round;
    }
  }
  for (int k = 0; k < 3; k++) EXPECT_GT(reordered[k], 0) << kPrograms[k];
}

// Wide ranks and capacities on mid-size inputs: a and c agree on the verdict
// for capacities not negative, and every answer matches the model.
TEST(TarnwickRandom, WideValuesVerdictsAgree) {
  const unsigned seed = 8103;
  std::mt19937 rng(seed);
  for (int round = 0; round < 100; round++) {
    const int n = std::uniform_int_distribution<int>(1, 60)(rng);
    const int spread = round % 2 ? 5 : INT_MAX;
    std::vector<Entity> es = random_entities(rng, n, -spread, spread, 0, round % 5 == 0 ? 1 : 3);
    const std::string input = input_of(es);
    std::string verdicts;
    for (const char* p : kPrograms) {
      RunResult r = run_task(p, input);
      SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) + " " + p +
                   " on\n" + input + describe(r));
      ASSERT_EQ(r.output, model_answer(p, std_sorted(p, es)));
      verdicts += r.output[0];
    }
    ASSERT_EQ(verdicts[0], verdicts[2]) << "round " << round << "\n" << input;
  }
}

}  // namespace
