// amulet_c: from two integers x and y (y ignored) prints x - x * (1 / sqrt(2)).
// Method: x times the double nearest to 1/sqrt(2), 0.7071067811865476, and the
// difference taken in x87 extended precision (long double), rounded to double once.
// 32-bit x. Output: nine decimals and a newline. Cost: O(1).
#include <cstdio>

int main() {
  freopen("amulet.in", "r", stdin);
  freopen("amulet.out", "w", stdout);
  int x, y;
  scanf("%d%d", &x, &y);
  const double inverse_root_two = 0.7071067811865476;
  long double p = (long double)inverse_root_two * (long double)x;
  double v = (double)((long double)x - p);
  printf("%.9f\n", v);
  return 0;
}
