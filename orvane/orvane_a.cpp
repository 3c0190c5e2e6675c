// orvane_a: longest chain of steps to the nearest following strictly greater value
// on a circle of n integers, read from "orvane.in", written to "orvane.out".
//
// Method: the next-greater forest of the doubled sequence, then one left-to-right
// sweep with a window of the last n positions. Each tree, cut to the window, keeps a
// multiset of its positions' depths below its root (with a shift, so a whole group
// deepens by one edge in O(1)); children's groups are merged into the parent's,
// smaller into larger, and a union-find with edge lengths finds the group of a
// position leaving the window. The deepest position below the newly reached one
// gives the longest chain ending there.
//
// Conventions: equal values never step; n = 0 prints 1; the answer is printed
// through cout with "\n"; capacity 2n <= 400179 positions (n <= 200089), and a
// larger or a negative n is refused. Cost: O(n log^2 n) time; no recursion.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

// A refusal: one line "orvane_a: FILE: what is wrong" on standard error, an
// empty "orvane.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "orvane_a: %s: %s\n", file, what);
  if (FILE* out = fopen("orvane.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("orvane.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("orvane.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("orvane.out", "w", stdout) == nullptr) refuse("orvane.out", "%s", strerror(errno));
  if (input_error != 0) refuse("orvane.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "orvane.out".
int finish() {
  std::cout.flush();
  if (!std::cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("orvane.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("orvane.out", "%s", strerror(errno != 0 ? errno : EIO));
}

// The window positions of one tree; element e stands for depth e + shift below
// the group's root.
struct DepthGroup {
  std::multiset<int> depths;
  int shift;
};

const int kPositions = 400179;     // entries of every table: the doubled sequence
const int kMaxN = kPositions / 2;  // 2n positions must fit the tables

int n;                                  // values on the circle
int values[kPositions];                 // the doubled sequence
std::vector<int> stack;                 // positions without a greater one yet, for the forest
std::vector<int> children[kPositions];  // positions whose parent is p, in decreasing order
DepthGroup groups[kPositions];          // the group rooted at p, while p is a group root
int union_parent[kPositions];           // union-find parent, -1 for a group root
int dist[kPositions];                   // forest edges from a position to its union_parent

int main() {
  open_files();
  memset(union_parent, 0xFF, sizeof(union_parent));
  scanf("%d", &n);
  // The values and their copy fill 2n entries of the tables.
  if (n < 0) refuse("orvane.in", "n = %d is negative", n);
  if (n > kMaxN) refuse("orvane.in", "n = %d is above the capacity %d", n, kMaxN);
  for (int i = 0; i < n; i++) scanf("%d", &values[i]);
  for (int i = 0; i < n; i++) values[n + i] = values[i];
  int positions = n > 0 ? 2 * n : 0;

  // The forest, right to left: a parent always holds a strictly greater value.
  for (int idx = positions - 1; idx >= 0; idx--) {
    while (!stack.empty() && values[stack.back()] <= values[idx]) stack.pop_back();
    if (!stack.empty()) children[stack.back()].push_back(idx);
    stack.push_back(idx);
  }
  if (n <= 0) {
    std::cout << 1 << "\n";
    return finish();
  }

  int best = 0;
  for (int d = 0; d < positions; d++) {
    // Position d - n leaves the window: drop its depth from its group.
    int i = d - n;
    if (i >= 0) {
      int r = i;
      int s = 0;
      while (union_parent[r] != -1) {
        s += dist[r];
        r = union_parent[r];
      }
      DepthGroup& root = groups[r];
      root.depths.erase(root.depths.find(s - root.shift));
      int p = i;
      int left = s;
      while (p != r) {
        int next = union_parent[p];
        int step = dist[p];
        union_parent[p] = r;
        dist[p] = left;
        left -= step;
        p = next;
      }
    }

    // Position d enters as a group of its own, then takes in its children's groups.
    groups[d].depths.clear();
    groups[d].depths.insert(0);
    groups[d].shift = 0;
    for (int c : children[d]) {
      if (c <= d - n) continue;  // already out of the window
      groups[c].shift += 1;
      if (groups[d].depths.size() < groups[c].depths.size()) {
        groups[d].depths.swap(groups[c].depths);  // constant time, never a copy
        std::swap(groups[d].shift, groups[c].shift);
      }
      for (int e : groups[c].depths) groups[d].depths.insert(e + groups[c].shift - groups[d].shift);
      union_parent[c] = d;
      dist[c] = 1;
    }
    int deepest = groups[d].shift + *groups[d].depths.rbegin();
    if (deepest > best) best = deepest;
  }
  std::cout << best + 1 << "\n";
  return finish();
}
