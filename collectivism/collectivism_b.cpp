// collectivism_b: the longest run of the sorted values whose cost (the sum of every
// element's excess over the run's smallest value) is at most k; prints how many
// values lie outside it and their input positions (from 1) in ascending order.
// Method: 64-bit prefix sums over the sorted values and, for every start, a
// bisection over the run length. Of several longest runs the one that starts first
// is taken. Costs use the full signed 64-bit product of length and smallest value.
// Output: the count on its own line, then every position followed by one blank, no
// final line end. n = 0 gives the line 0; k < 0 lists every position.
// Limits: n <= 100499 (the prefix table). Cost: O(n log n) time, O(n) memory.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

// prefix_sums[i]: the sum of the first i sorted values.
long long prefix_sums[100500];

int main() {
  freopen("collectivism.in", "rt", stdin);
  freopen("collectivism.out", "wt", stdout);
  int n, k;
  scanf("%d%d", &n, &k);
  // (value, 0-based input position); sorted by value, then position.
  std::vector<std::pair<int, int>> entries(n, std::make_pair(0, 0));
  for (int i = 0; i < n; i++) {
    scanf("%d", &entries[i].first);
    entries[i].second = i;
  }
  std::sort(entries.begin(), entries.end());

  int best_length = 0, best_start = 0;
  std::vector<int> outside;  // 0-based positions
  prefix_sums[0] = 0;
  if (n > 0) {
    for (int i = 0; i < n; i++) prefix_sums[i + 1] = prefix_sums[i] + entries[i].first;
    best_length = 0;
    best_start = 0;
    for (int s = 0; s < n; s++) {
      // lo is a feasible length (or -1), hi an infeasible one (or past the end).
      int lo = -1, hi = n - s + 1;
      while (lo < hi - 1) {
        int mid = (lo + hi) >> 1;
        long long cost = (prefix_sums[s + mid] - prefix_sums[s]) -
                         static_cast<long long>(mid) * entries[s].first;
        if (cost <= static_cast<long long>(k))
          lo = mid;
        else
          hi = mid;
      }
      if (lo > best_length) {
        best_length = lo;
        best_start = s;
      }
    }
    for (int j = 0; j < n; j++)
      if (j < best_start || j >= best_start + best_length) outside.push_back(entries[j].second);
  }
  printf("%d\n", static_cast<int>(outside.size()));
  std::sort(outside.begin(), outside.end());
  for (size_t j = 0; j < outside.size(); j++) printf("%d ", outside[j] + 1);
  return 0;
}
