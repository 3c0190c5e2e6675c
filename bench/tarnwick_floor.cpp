// I/O floor of the tarnwick programs: reads the entities with the same
// format-string input and writes a constant answer.
#include <cstdio>

int main() {
  freopen("tarnwick.in", "r", stdin);
  freopen("tarnwick.out", "w", stdout);
  int n = 0;
  scanf("%d", &n);
  long long sum = 0;
  for (int i = 0; i < n; i++) {
    int rank, capacity;
    scanf("%d%d", &rank, &capacity);
    sum += rank ^ capacity;
  }
  puts(sum == 1 ? "YES" : "NO");
  return 0;
}
