// beasts_b: counts the terms of the progression A, A+B, A+2B, ... lying in each of n
// closed intervals [L, R] and prints the sum of the counts.
// Method: rounds the first offset from A up to a multiple of B, then steps through the
// terms one at a time up to R - A. A, B and n are 32-bit; L, R, offsets, counts and the
// total 64-bit. Needs B >= 1. Output: the total and a line end.
// Cost: one step per counted term.
#include <cstdio>
#include <iostream>

using namespace std;

int main() {
  freopen("beasts.in", "r", stdin);
  freopen("beasts.out", "w", stdout);
  int start, step, n;
  cin >> start >> step >> n;
  long long total = 0;
  for (int i = 0; i < n; i++) {
    long long low, high;
    cin >> low >> high;
    long long first_offset = low - (long long)start;
    long long last_offset = high - (long long)start;
    if (first_offset <= 0) {
      first_offset = 0;
    } else if (first_offset % (long long)step != 0) {
      first_offset = first_offset - first_offset % (long long)step + step;
    }
    long long count = 0;
    if (first_offset <= last_offset) {
      long long t = first_offset;
      do {
        count++;
        t += step;
      } while (t <= last_offset);
    }
    total += count;
  }
  cout << total << endl;
  return 0;
}
