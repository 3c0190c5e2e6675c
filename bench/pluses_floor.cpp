// I/O floor of the pluses programs: reads n, m and the n row words the way
// pluses_a and pluses_b do (scanf "%d%d", then a bounded "%s" per row) and
// writes a constant answer.
#include <cstdio>

int main() {
  freopen("pluses.in", "r", stdin);
  freopen("pluses.out", "w", stdout);
  int n = 0, m = 0;
  scanf("%d%d", &n, &m);
  static char row_text[5010];
  for (int i = 0; i < n; i++) scanf("%5009s", row_text);
  printf("-1\n");
  return 0;
}
