// beasts_a: counts the terms of the progression A, A+B, A+2B, ... lying in each of n
// closed intervals [L, R] and prints the sum of the counts.
// Method: closed formula per interval on offsets from A, the first offset rounded up
// and the last rounded down to a multiple of B. All values 64-bit signed (n 32-bit).
// Needs B >= 1. Output: the total and a line end. Cost: O(1) per interval.
#include <cstdio>
#include <iostream>

using namespace std;

int main() {
  freopen("beasts.in", "r", stdin);
  freopen("beasts.out", "w", stdout);
  long long start, step;
  int n;
  cin >> start >> step >> n;
  long long total = 0;
  for (int i = 0; i < n; i++) {
    long long low, high;
    cin >> low >> high;
    if (high < start) continue;  // wholly below the first term
    long long first_offset = 0;
    if (low >= start) {
      first_offset = low - start;
      // wraps modulo 2^64 when rounding up passes the 64-bit range (no term there)
      if (first_offset % step != 0)
        first_offset =
            static_cast<long long>(static_cast<unsigned long long>(first_offset) +
                                   static_cast<unsigned long long>(step - first_offset % step));
    }
    long long last_offset = high - start;
    if (last_offset % step != 0) last_offset -= last_offset % step;
    if (last_offset >= first_offset) {
      const long long span = static_cast<long long>(static_cast<unsigned long long>(last_offset) -
                                                    static_cast<unsigned long long>(first_offset));
      total += span / step + 1;
    }
  }
  cout << total << endl;
  return 0;
}
