// I/O floor of the beasts programs: reads A, B, n and the n intervals with stream
// extraction, as they do, and writes a constant.
#include <cstdio>
#include <iostream>

using namespace std;

int main() {
  freopen("beasts.in", "r", stdin);
  freopen("beasts.out", "w", stdout);
  long long start, step;
  int n;
  cin >> start >> step >> n;
  long long sum = 0;
  for (int i = 0; i < n; i++) {
    long long low, high;
    cin >> low >> high;
    sum += (low ^ high) & 1;  // keeps the reads live
  }
  cout << (sum >= 0 ? 0 : 1) << endl;
  return 0;
}
