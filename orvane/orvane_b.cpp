// orvane_b: longest chain of steps to the nearest following strictly greater value
// on a circle of n integers, read from "orvane.in", written to "orvane.out".
//
// Method: every rotation by brute force. Rotation r is scanned as a plain row with
// one stack pass, which yields the longest chain starting in turn r; the vector is
// then rotated left by one place. Also holds solve_doubled (one stack pass over the
// doubled sequence) and stress_test, a randomised cross-check of the two solvers;
// nothing calls them.
//
// Conventions: equal values never step; n = 0 prints 0; the answer is printed with
// "%d\n". Cost: O(n^2) time, O(n) memory.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

// Tries every rotation of the circle; returns the greatest chain length.
int solve_rotations(std::vector<int> a) {
  int n = static_cast<int>(a.size());
  if (n == 0) return 0;
  int best = 0;
  for (int r = 0; r < n; r++) {
    std::vector<int> len(n, 0);
    std::vector<int> stack;
    // One stack pass over the row as it now stands.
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

// One stack pass over the doubled sequence; returns the greatest chain length
// ending at any of its positions, which is the answer.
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

// Compares the two solvers on random circles until they differ, then reports the
// circle on standard error and ends the process.
void stress_test() {
  std::vector<int> a;
  for (int seed = 0;; seed++) {
    if (seed % 100 == 0) std::cerr << seed << std::endl;
    srand(seed);
    int len = rand() % 100 + 1;
    a.assign(len, 0);
    for (int j = 0; j < len; j++) a[j] = rand() % len + 1;
    int c = solve_doubled(a);
    int b = solve_rotations(a);
    if (c != b) {
      std::cerr << c << " instead of " << b << std::endl;
      std::cerr << len << std::endl;
      for (int j = 0; j < len; j++) std::cerr << a[j] << (j + 1 < len ? ' ' : '\n');
      solve_rotations(a);
      solve_doubled(a);
      exit(0);
    }
  }
}

int main() {
  freopen("orvane.in", "r", stdin);
  freopen("orvane.out", "w", stdout);
  int n = 0;
  scanf("%d", &n);
  std::vector<int> a(n, 0);
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  printf("%d\n", solve_rotations(a));
  return 0;
}
