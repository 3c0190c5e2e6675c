// mark_a: for a word of capital letters prints the mean letter rounded to the nearest,
// an exact half going toward A, but never below the letter just before the word's
// alphabetically last letter.
// Method: integer arithmetic on distances from Z: the mean distance rounded with a
// half going up, (sum + n / 2) / n in 32-bit signed division, capped at the least
// distance plus one. Output: the letter and a newline. Cost: O(length).
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

using namespace std;

int main() {
  freopen("mark.in", "r", stdin);
  freopen("mark.out", "w", stdout);
  string word;
  cin >> word;
  int n = (int)word.size();
  int dmin = 30;  // above every capital letter's distance from Z
  int sum = 0;
  for (char ch : word) {
    int d = 90 - (signed char)ch;
    dmin = min(dmin, d);
    sum += d;
  }
  int q = (sum + n / 2) / n;
  int m = min(dmin + 1, q);
  printf("%c\n", 90 - m);
  return 0;
}
