// collectivism_a: the longest run of the sorted values whose cost (the sum of every
// element's excess over the run's smallest value) is at most k; prints how many
// values lie outside it and their input positions (from 1) in ascending order.
// Method: bisection over the run length; each length is checked by a sliding 64-bit
// sum over all starts. Of several longest runs the one that starts last is taken.
// Costs use the full signed 64-bit product of length and smallest value.
// Output: the count on its own line, then the positions separated by blanks with a
// line end after the last. Needs n >= 1 and k >= 0.
// Cost: O(n log n) time, O(n) memory.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

int main() {
  freopen("collectivism.in", "r", stdin);
  freopen("collectivism.out", "w", stdout);
  int n, k;
  scanf("%d%d", &n, &k);
  // (value, 0-based input position); sorted by value, then position.
  std::vector<std::pair<int, int>> entries(n, std::make_pair(0, 0));
  for (int i = 0; i < n; i++) {
    scanf("%d", &entries[i].first);
    entries[i].second = i;
  }
  std::sort(entries.begin(), entries.end());

  // lo is always a feasible length, hi an infeasible one.
  int best_start = -1;
  int lo = 0, hi = n + 1;
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    long long sum = 0;
    for (int j = 0; j < mid; j++) sum += entries[j].first;
    bool found = false;
    for (int j = mid; j <= n; j++) {
      int s = j - mid;
      // sum is the total of the run (s, mid) here.
      if (sum - static_cast<long long>(mid) * entries[s].first <= static_cast<long long>(k)) {
        found = true;
        best_start = s;
      }
      sum -= entries[s].first;
      if (j < n) sum += entries[j].first;
    }
    if (found)
      lo = mid;
    else
      hi = mid;
  }
  int length = lo;

  std::vector<int> outside;
  for (int j = 0; j < best_start; j++) outside.push_back(entries[j].second + 1);
  for (int j = best_start + length; j < n; j++) outside.push_back(entries[j].second + 1);
  std::sort(outside.begin(), outside.end());
  int size = static_cast<int>(outside.size());
  printf("%d\n", size);
  for (int j = 0; j < size; j++) printf("%d%c", outside[j], " \n"[j + 1 == size]);
  return 0;
}
