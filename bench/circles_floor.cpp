// I/O floor of the circles programs: reads circles.in with the same scanf calls and
// writes a constant to circles.out.
#include <cstdio>

int main() {
  freopen("circles.in", "r", stdin);
  freopen("circles.out", "w", stdout);
  int n, m;
  scanf("%d%d", &n, &m);
  double sum = 0;
  for (int i = 0; i < n; i++) {
    double x;
    scanf("%lf", &x);
    sum += x;
  }
  for (int q = 0; q < m; q++) {
    double a, b;
    scanf("%lf%lf", &a, &b);
    sum += a - b;
  }
  printf("%d\n", sum != sum);
  return 0;
}
