// beasts_c: counts the terms of the progression A, A+B, A+2B, ... lying in each of n
// closed intervals [L, R] and prints the sum of the counts modulo 1000000007.
// Method: closed formula per interval on offsets from A, the first offset rounded up
// and the last rounded down to a multiple of B; an interval between two terms leaves
// the first offset one step above the last and adds 0. All values 32-bit signed; the
// total is reduced after every interval. Traces "first last" on standard error for
// every interval not wholly below A. Needs B >= 1. Output: the total and a line end.
// Cost: O(1) per interval.
#include <cstdio>
#include <iostream>

using namespace std;

int main() {
  freopen("beasts.in", "r", stdin);
  freopen("beasts.out", "w", stdout);
  int start, step, n;
  cin >> start >> step >> n;
  int total = 0;
  for (int i = 0; i < n; i++) {
    int low, high;
    cin >> low >> high;
    int last_offset = high - start;
    int first_offset = low - start;
    if (last_offset < 0) continue;  // wholly below the first term: no trace
    if (first_offset <= 0) {
      first_offset = 0;
    } else if (first_offset % step != 0) {
      // wraps modulo 2^32 when rounding up passes the 32-bit range (no term there)
      first_offset = static_cast<int>(static_cast<unsigned>(first_offset) -
                                      static_cast<unsigned>(first_offset % step) +
                                      static_cast<unsigned>(step));
    }
    if (last_offset % step != 0) last_offset -= last_offset % step;
    cerr << first_offset << " " << last_offset << endl;
    const int span = static_cast<int>(static_cast<unsigned>(last_offset) -
                                      static_cast<unsigned>(first_offset));  // wraps too
    total = (total + span / step + 1) % 1000000007;
  }
  cout << total << endl;
  return 0;
}
