// suitcase_b: with one stick of each length 1..n, each used at most once, prints the
// largest perimeter of a rectangle whose four sides are made of whole sticks, or 0.
// Method: 0 for n <= 6; from 7 on the total length n(n + 1)/2 rounded down to even,
// the product formed in 64 bits wrapping modulo 2^64. Exact for 7 <= n <= 3037000499.
// Output: one integer and a line end. Cost: O(1).
#include <cstdint>
#include <cstdio>
#include <iostream>

using namespace std;

int main() {
  freopen("suitcase.in", "r", stdin);
  freopen("suitcase.out", "w", stdout);
  long long n;
  cin >> n;
  if (n <= 6) {
    cout << "0" << endl;
  } else {
    // Wrapping product in unsigned arithmetic, halved by an arithmetic shift.
    uint64_t product = (uint64_t)n * ((uint64_t)n + 1);
    long long total = (long long)product >> 1;
    if ((n & 3) == 1 || (n & 3) == 2) total -= 1;  // odd total: drop one unit
    cout << total << endl;
  }
  return 0;
}
