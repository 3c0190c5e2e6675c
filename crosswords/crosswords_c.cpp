// crosswords_c: counts the ways to lay four words out as a closed rectangular frame of two
// horizontal words (top, bottom) and two vertical words (left, right) that cross on equal
// letters, summed over the 24 assignments of the words to the four roles.
// Method (product form): for each pair of columns i < j of the top word, each start p of the
// bottom word and each row distance k, the placements of the left word and of the right word
// are counted independently and multiplied.
// Conventions: four words by stream extraction from "crosswords.in" (missing words stay empty);
// counts are 32-bit, kept modulo 2^32 and printed as a signed 32-bit number with one newline in
// "crosswords.out".
// Cost: |T|^2 * |B| * min(|L|, |R|) * (|L| + |R|) letter comparisons per assignment.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace std;

// Number of frames with these words as top, bottom, left and right word, modulo 2^32.
int32_t count_frames(const string& top_word, const string& bottom_word, const string& left_word,
                     const string& right_word) {
  const string& T = top_word;
  const string& B = bottom_word;
  const string& L = left_word;
  const string& R = right_word;
  const int nT = static_cast<int>(T.size());
  const int nB = static_cast<int>(B.size());
  const int nL = static_cast<int>(L.size());
  const int nR = static_cast<int>(R.size());
  const int max_k = min(nL, nR) - 1;
  uint32_t sum = 0;  // counts, products and sums wrap modulo 2^32
  for (int i = 0; i + 1 < nT; ++i) {
    for (int j = i + 1; j <= nT - 1; ++j) {
      const int w = j - i;
      if (!(i >= j - nB + 1)) continue;  // the bottom word is too short for this width
      for (int p = nB - 1 - w; p >= 0; --p) {
        const char b1 = B[p];
        const char b2 = B[p + w];
        for (int k = 1; k <= max_k; ++k) {
          uint32_t cL = 0;
          for (int s = 0; s <= nL - k - 1; ++s) {
            if (L[s] == T[i] && L[s + k] == b1) ++cL;
          }
          uint32_t cR = 0;
          for (int s2 = 0; s2 <= nR - k - 1; ++s2) {
            if (R[s2] == T[j] && R[s2 + k] == b2) ++cR;
          }
          sum += cL * cR;
        }
      }
    }
  }
  return static_cast<int32_t>(sum);
}

int main() {
  freopen("crosswords.in", "r", stdin);
  freopen("crosswords.out", "w", stdout);
  vector<string> words(4);
  cin >> words[0] >> words[1] >> words[2] >> words[3];
  uint32_t total = 0;  // wraps modulo 2^32
  for (int x = 0; x < 4; ++x) {
    for (int y = x + 1; y < 4; ++y) {
      vector<int> others(2);  // the two vertical words, ascending
      int n = 0;
      for (int z = 0; z < 4; ++z) {
        if (z != x && z != y) others[n++] = z;
      }
      const int u = others[0];
      const int v = others[1];
      total += static_cast<uint32_t>(count_frames(words[x], words[y], words[u], words[v]));
      total += static_cast<uint32_t>(count_frames(words[y], words[x], words[u], words[v]));
      total += static_cast<uint32_t>(count_frames(words[x], words[y], words[v], words[u]));
      total += static_cast<uint32_t>(count_frames(words[y], words[x], words[v], words[u]));
    }
  }
  cout << static_cast<int32_t>(total) << '\n';
  return 0;
}
