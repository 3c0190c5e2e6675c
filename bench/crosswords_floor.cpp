// I/O floor of the crosswords programs: reads the four words as they do and writes a constant.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace std;

int main() {
  freopen("crosswords.in", "r", stdin);
  freopen("crosswords.out", "w", stdout);
  vector<string> words(4);
  cin >> words[0] >> words[1] >> words[2] >> words[3];
  cout << 0 << '\n';
  return 0;
}
