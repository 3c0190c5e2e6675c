// orvane_f: longest chain of steps to the nearest following strictly greater value
// on a circle of n integers, read from "orvane.in", written to "orvane.out".
//
// Method: one stack pass over the doubled sequence (position q holds a[q mod n]).
// A chain never leaves its turn, so the row of 2n positions holds every chain whole,
// and the greatest chain length ending at any position is the answer.
//
// Conventions: equal values never step; n = 0 prints 0; the answer is printed with
// "%d\n". Cost: O(n) time and memory.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

// One stack pass over the doubled sequence; returns the greatest chain length.
int solve_doubled(std::vector<int> a) {
  int n = static_cast<int>(a.size());
  int m = 2 * n;
  if (m == 0) return 0;
  std::vector<int> len(m, 1);
  std::vector<int> stack;
  int best = 0;
  for (int i = 0; i < m; i++) {
    while (!stack.empty() && a[stack.back() % n] < a[i % n]) {
      len[i] = std::max(len[i], len[stack.back()] + 1);
      stack.pop_back();
    }
    best = std::max(best, len[i]);
    stack.push_back(i);
  }
  return best;
}

int main() {
  freopen("orvane.in", "r", stdin);
  freopen("orvane.out", "w", stdout);
  int n = 0;
  scanf("%d", &n);
  std::vector<int> a(n, 0);
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  printf("%d\n", solve_doubled(a));
  return 0;
}
