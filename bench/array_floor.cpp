// I/O floor of the array task: reads array.in as the programs do and writes a constant.
#include <cstdio>
#include <iostream>
#include <vector>

int main() {
  freopen("array.in", "r", stdin);
  freopen("array.out", "w", stdout);
  int n, m;
  std::cin >> n >> m;
  std::vector<int> values(n);
  for (int i = 0; i < n; ++i) scanf("%d", &values[i]);
  long long sum = 0;
  for (int j = 0; j < m; ++j) {
    int type, l, r, a, b;
    std::cin >> type >> l >> r >> a >> b;
    sum += type + l + r + a + b;
  }
  std::cout << (sum == 42 ? 1 : 0) << '\n';
  return 0;
}
