// amulet_a: from two integers x and y (y ignored) prints |sqrt(8x^2) - 4x| / 4, which
// is x(1 - 1/sqrt(2)) for x >= 0 and |x|(1 + 1/sqrt(2)) for x < 0.
// Method: 8x^2 and -4x as 64-bit integers (wrapping as the hardware does), the root,
// the sum and the scaling by 0.25 in x87 extended precision (long double), rounded to
// double once for printing. Limits: |x| <= 1073741823 (8x^2 fits 64 bits).
// Output: ten decimals and a newline. Cost: O(1).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>

using namespace std;

int main() {
  freopen("amulet.in", "r", stdin);
  freopen("amulet.out", "w", stdout);
  long long x, y;
  cin >> x >> y;
  // 64-bit products formed in unsigned arithmetic: the same bits as a wrapping multiply.
  long long t = (long long)(8ULL * (uint64_t)x * (uint64_t)x);
  long long minus_four_x = (long long)(0ULL - 4ULL * (uint64_t)x);
  long double s = sqrtl((long double)t);
  long double u = s + (long double)minus_four_x;
  long double v = fabsl(u * (long double)0.25);
  printf("%.10f\n", (double)v);
  return 0;
}
