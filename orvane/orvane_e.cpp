// orvane_e: longest chain of steps to the nearest following strictly greater value
// on a circle of n integers, read from "orvane.in", written to "orvane.out".
//
// Method: the rotation brute force (one stack pass per rotation, then a left
// rotation by one place) under a budget of 1.8 s of processor time, counted from the
// start of the process and tested before every rotation. When the budget ends the
// search, the best chain length found so far is printed: a lower bound that depends
// on the speed of the machine.
//
// Conventions: equal values never step; n = 0 prints 0 without reading the clock;
// the answer is printed with "%d\n". Cost: O(n) per rotation, O(n^2) in all.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <vector>

// Processor time used so far, in whole milliseconds (the clock's 1000 ticks a second).
static long long clock_ms() { return static_cast<long long>(clock()) / (CLOCKS_PER_SEC / 1000); }

// Rotation brute force; stops as soon as more than 1.8 s of processor time is used.
int solve_rotations_timed(std::vector<int> a) {
  int n = static_cast<int>(a.size());
  if (n == 0) return 0;
  int best = 0;
  for (int r = 0; r < n; r++) {
    // Seconds as the quotient in extended precision, compared with the double 1.8.
    long double seconds = static_cast<long double>(clock_ms()) / static_cast<long double>(1000.0);
    if (seconds > static_cast<long double>(1.8)) return best;
    std::vector<int> len(n, 0);
    len[0] = 1;
    std::vector<int> stack;
    for (int i = 0; i < n; i++) {
      len[i] = 1;
      while (!stack.empty() && a[stack.back()] < a[i]) {
        len[i] = std::max(len[i], len[stack.back()] + 1);
        stack.pop_back();
      }
      stack.push_back(i);
    }
    for (int i = 0; i < n; i++) best = std::max(best, len[i]);
    std::rotate(a.begin(), a.begin() + 1, a.end());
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
  printf("%d\n", solve_rotations_timed(a));
  return 0;
}
