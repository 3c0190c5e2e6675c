// crosswords_d: counts the ways to lay four words out as a closed rectangular frame of two
// horizontal words (top, bottom) and two vertical words (left, right) that cross on equal
// letters, summed over the 24 assignments of the words to the four roles.
// Method (product form): for each pair of columns i < j of the top word, each start p of the
// bottom word and each row distance k, the placements of the left word and of the right word
// are counted independently and multiplied. The four role orders of each horizontal pair come
// from two tables of exchange flags.
// Conventions: four words from a file stream on "crosswords.in" (missing words stay empty, a
// word longer than 2147483647 characters is refused); word lengths are unsigned 32-bit in the
// loop bounds, except the signed column-distance test; counts are 32-bit, kept modulo 2^32 and
// written as a signed 32-bit number with no newline to a file stream on "crosswords.out".
// Cost: |T|^2 * |B| * min(|L|, |R|) * (|L| + |R|) letter comparisons per assignment.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using namespace std;

// A refusal: one line "crosswords_d: FILE: what is wrong" on standard error, an
// empty "crosswords.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "crosswords_d: %s: %s\n", file, what);
  if (FILE* out = fopen("crosswords.out", "w")) fclose(out);
  _Exit(1);
}

// Opens the data files as the two file streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files(ifstream& fin, ofstream& fout) {
  struct stat info;
  int input_error = 0;
  fin.open("crosswords.in");
  if (!fin.is_open())
    input_error = errno;
  else if (stat("crosswords.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  fout.open("crosswords.out");
  if (!fout.is_open()) refuse("crosswords.out", "%s", strerror(errno));
  if (input_error != 0) refuse("crosswords.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "crosswords.out".
int finish(ofstream& fout) {
  errno = 0;
  fout.close();
  if (!fout.fail()) return 0;
  refuse("crosswords.out", "%s", strerror(errno != 0 ? errno : EIO));
}

// The longest word: the column distance and the positions in the bottom word
// are signed 32-bit integers.
const long long kLongestWord = 2147483647;

// Reads the four words; a missing word stays empty, a word too long for the
// signed positions is refused as soon as it passes the limit.
void read_words(istream& in, string words[4]) {
  for (int n = 0; n < 4; ++n) {
    in.width(kLongestWord + 1);
    in >> words[n];
    if (words[n].size() > static_cast<size_t>(kLongestWord))
      refuse("crosswords.in", "word %d is longer than %lld characters", n + 1, kLongestWord);
  }
}

// Number of frames with these words as top, bottom, left and right word, modulo 2^32.
int32_t count_frames(const string& top_word, const string& bottom_word, const string& left_word,
                     const string& right_word) {
  const string& T = top_word;
  const string& B = bottom_word;
  const string& L = left_word;
  const string& R = right_word;
  const uint32_t nT = static_cast<uint32_t>(T.size());
  const uint32_t nB = static_cast<uint32_t>(B.size());
  const uint32_t nL = static_cast<uint32_t>(L.size());
  const uint32_t nR = static_cast<uint32_t>(R.size());
  const uint32_t min_len = min(nL, nR);
  uint32_t sum = 0;  // counts, products and sums wrap modulo 2^32
  for (uint32_t i = 0; i + 1 < nT; ++i) {
    for (uint32_t j = i + 1; j < nT; ++j) {
      const int w = static_cast<int>(j - i);
      // signed: the bottom word is too short for this width
      if (!(static_cast<int>(i) >= static_cast<int>(j) - static_cast<int>(nB) + 1)) continue;
      for (int p = static_cast<int>(nB) - 1 - w; p >= 0; --p) {
        const char b1 = B[p];
        const char b2 = B[p + w];
        for (uint32_t k = 1; k < min_len; ++k) {
          uint32_t cL = 0;
          for (uint32_t s = 0; s + k < nL; ++s) {
            if (L[s] == T[i] && L[s + k] == b1) ++cL;
          }
          uint32_t cR = 0;
          for (uint32_t s2 = 0; s2 + k < nR; ++s2) {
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
  ifstream fin;
  ofstream fout;
  open_files(fin, fout);
  string words[4];
  read_words(fin, words);
  // Per step: exchange top and bottom, exchange left and right, then count.
  const int swap_top_bottom[4] = {0, 0, 1, 0};
  const int swap_left_right[4] = {0, 1, 0, 1};
  uint32_t total = 0;  // wraps modulo 2^32
  for (int x = 0; x < 4; ++x) {
    for (int y = x + 1; y < 4; ++y) {
      int u = -1, v = -1;
      for (int z = 0; z < 4; ++z) {
        if (z == x || z == y) continue;
        if (u < 0) {
          u = z;
        } else {
          v = z;
        }
      }
      const string* top = &words[x];
      const string* bottom = &words[y];
      const string* left = &words[u];
      const string* right = &words[v];
      for (int t = 0; t < 4; ++t) {
        if (swap_top_bottom[t]) swap(top, bottom);
        if (swap_left_right[t]) swap(left, right);
        total += static_cast<uint32_t>(count_frames(*top, *bottom, *left, *right));
      }
    }
  }
  fout << static_cast<int32_t>(total);
  return finish(fout);
}
