// searching_a: from a word and an integer x prints "YES" or "NO": YES when the word
// holds both 'L' and 'R', or only 'L' and x <= -len, or only 'R' and x >= len (len the
// word's length): non-strict bounds; NO otherwise.
// Method: two substring searches and signed 32-bit comparisons.
// Output: "YES" or "NO" and a newline. Cost: O(length).
#include <cstdio>
#include <iostream>
#include <string>

using namespace std;

int main() {
  freopen("searching.in", "r", stdin);
  freopen("searching.out", "w", stdout);
  string word;
  int x;
  cin >> word >> x;
  int len = (int)word.size();
  bool has_left = word.find("L") != string::npos;
  bool has_right = word.find("R") != string::npos;
  if (has_right && has_left) {
    cout << "YES\n";
  } else if (has_left) {
    cout << (x <= -len ? "YES\n" : "NO\n");
  } else if (has_right) {
    cout << (x >= len ? "YES\n" : "NO\n");
  } else {
    cout << "NO\n";
  }
  return 0;
}
