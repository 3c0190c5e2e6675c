// I/O floor of the collectivism programs: reads n, k and the n values with scanf as
// they do, into the same vector of (value, position) pairs, and writes a constant.
#include <cstdio>
#include <utility>
#include <vector>

int main() {
  if (!freopen("collectivism.in", "r", stdin)) {
  }
  if (!freopen("collectivism.out", "w", stdout)) {
  }
  int n, k;
  if (scanf("%d%d", &n, &k)) {
  }
  std::vector<std::pair<int, int>> entries(n, std::make_pair(0, 0));
  for (int i = 0; i < n; i++) {
    if (scanf("%d", &entries[i].first)) {
    }
    entries[i].second = i;
  }
  printf("0\n");
  return 0;
}
