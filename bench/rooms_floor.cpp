// I/O floor of the rooms programs: reads n and the n links with stream extraction, as
// rooms_a does, and writes a constant.
#include <cstdio>
#include <iostream>

using namespace std;

int main() {
  freopen("rooms.in", "r", stdin);
  freopen("rooms.out", "w", stdout);
  int n;
  cin >> n;
  long long sum = 0;
  for (int i = 0; i < n; i++) {
    int link;
    cin >> link;
    sum += link;  // keeps the reads live
  }
  cout << (sum >= 0 ? "-1 -1" : "");
  return 0;
}
