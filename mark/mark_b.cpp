// mark_b: for a word of capital letters prints the mean letter rounded to the nearest,
// an exact half going toward Z, but never below the letter just before the word's
// alphabetically last letter.
// Method: positions from A summed in 32 bits; the mean divided in extended precision,
// stored as a double and rounded by the library's round (halves away from zero).
// Output: the letter and a newline. Cost: O(length).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

using namespace std;

int main() {
  freopen("mark.in", "rt", stdin);
  freopen("mark.out", "wt", stdout);
  string word;
  cin >> word;
  int vmax = 0;
  int sum = 0;
  for (char ch : word) {
    int v = (signed char)ch - 65;
    sum += v;
    vmax = max(vmax, v);
  }
  double mean = (double)((long double)sum / (long double)word.size());
  int r = (int)round(mean);
  int answer = max(vmax - 1, r);
  printf("%c\n", 65 + answer);
  return 0;
}
