// crosswords_a: counts the ways to lay four words out as a closed rectangular frame of two
// horizontal words (top, bottom) and two vertical words (left, right) that cross on equal
// letters, summed over the 24 assignments of the words to the four roles.
// Method (product form): for each pair of columns i < j of the top word, each start p of the
// bottom word and each row distance k, the placements of the left word and of the right word
// are counted independently and multiplied.
// Conventions: four words by stream extraction from "crosswords.in" (missing words stay empty,
// a word longer than 2147483647 characters is refused); every count is a signed 64-bit integer,
// kept modulo 2^64; the answer and one newline go to "crosswords.out".
// Cost: |T|^2 * |B| * min(|L|, |R|) * (|L| + |R|) letter comparisons per assignment.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

using namespace std;

// A refusal: one line "crosswords_a: FILE: what is wrong" on standard error, an
// empty "crosswords.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "crosswords_a: %s: %s\n", file, what);
  if (FILE* out = fopen("crosswords.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("crosswords.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("crosswords.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("crosswords.out", "w", stdout) == nullptr)
    refuse("crosswords.out", "%s", strerror(errno));
  if (input_error != 0) refuse("crosswords.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "crosswords.out".
int finish() {
  cout.flush();
  if (!cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("crosswords.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("crosswords.out", "%s", strerror(errno != 0 ? errno : EIO));
}

// The longest word: lengths enter the loop bounds as signed 32-bit integers.
const long long kLongestWord = 2147483647;

// Reads the four words; a missing word stays empty, a word too long for the
// loop bounds is refused as soon as it passes the limit.
void read_words(istream& in, string words[4]) {
  for (int n = 0; n < 4; ++n) {
    in.width(kLongestWord + 1);
    in >> words[n];
    if (words[n].size() > static_cast<size_t>(kLongestWord))
      refuse("crosswords.in", "word %d is longer than %lld characters", n + 1, kLongestWord);
  }
}

// Number of frames with these words as top, bottom, left and right word.
long long count_frames(const string& top_word, const string& bottom_word, const string& left_word,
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
  uint64_t sum = 0;  // wraps modulo 2^64 like a 64-bit signed sum
  for (int i = 0; i + 1 < nT; ++i) {
    for (int j = i + 1; j <= nT - 1; ++j) {
      const int w = j - i;
      if (!(i >= j - nB + 1)) continue;  // the bottom word is too short for this width
      for (int p = nB - 1 - w; p >= 0; --p) {
        const char b1 = B[p];
        const char b2 = B[p + w];
        for (int k = 1; k <= max_k; ++k) {
          uint64_t cL = 0;
          for (int s = 0; s <= nL - k - 1; ++s) {
            if (L[s] == T[i] && L[s + k] == b1) ++cL;
          }
          uint64_t cR = 0;
          for (int s2 = 0; s2 <= nR - k - 1; ++s2) {
            if (R[s2] == T[j] && R[s2 + k] == b2) ++cR;
          }
          sum += cL * cR;
        }
      }
    }
  }
  return static_cast<long long>(sum);
}

int main() {
  open_files();
  vector<string> words(4);
  read_words(cin, words.data());
  uint64_t total = 0;  // wraps modulo 2^64 like a 64-bit signed sum
  for (int x = 0; x < 4; ++x) {
    for (int y = x + 1; y < 4; ++y) {
      vector<int> others(2);  // the two vertical words, ascending
      int n = 0;
      for (int z = 0; z < 4; ++z) {
        if (z != x && z != y) others[n++] = z;
      }
      const int u = others[0];
      const int v = others[1];
      total += static_cast<uint64_t>(count_frames(words[x], words[y], words[u], words[v]));
      total += static_cast<uint64_t>(count_frames(words[y], words[x], words[u], words[v]));
      total += static_cast<uint64_t>(count_frames(words[x], words[y], words[v], words[u]));
      total += static_cast<uint64_t>(count_frames(words[y], words[x], words[v], words[u]));
    }
  }
  cout << static_cast<long long>(total) << '\n';
  return finish();
}
