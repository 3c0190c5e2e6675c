// mark_c: for a word of capital letters prints the mean letter rounded to the nearest,
// an exact half going toward A, but never below the letter just before the word's
// alphabetically last letter.
// Method: positions from A summed in 32 bits; the mean in extended precision, truncated
// toward zero and raised by one only when the fraction is strictly above one half.
// Output: the letter and a newline. Cost: O(length).
#include <algorithm>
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
  long double mean = (long double)sum / (long double)word.size();
  int t = (int)mean;
  int r = mean - t > 0.5L ? t + 1 : t;
  int answer = max(vmax - 1, r);
  printf("%c\n", 65 + answer);
  return 0;
}
