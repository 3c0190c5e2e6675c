// amulet_b: from two integers x and y (y ignored) prints x - x / sqrt(2).
// Method: x divided by the double nearest to sqrt(2), 1.4142135623730951, and the
// difference taken in x87 extended precision (long double), rounded to double once.
// 32-bit x. Output: 20 significant digits in the streams' default notation (trailing
// zeros dropped) and a newline. Cost: O(1).
#include <cstdio>
#include <iostream>

using namespace std;

int main() {
  freopen("amulet.in", "r", stdin);
  freopen("amulet.out", "w", stdout);
  int x, y;
  cin >> x >> y;
  const double root_two = 1.4142135623730951;
  long double q = (long double)x / (long double)root_two;
  double v = (double)((long double)x - q);
  cout.precision(20);
  cout << v << '\n';
  return 0;
}
