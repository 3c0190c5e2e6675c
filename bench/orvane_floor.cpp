// I/O floor of the orvane programs: reads the circle as they do (scanf "%d") and
// writes a constant.
#include <cstdio>
#include <vector>

int main() {
  freopen("orvane.in", "r", stdin);
  freopen("orvane.out", "w", stdout);
  int n = 0;
  scanf("%d", &n);
  std::vector<int> a(n > 0 ? n : 0, 0);
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  printf("0\n");
  return 0;
}
