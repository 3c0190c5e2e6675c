// crosswords_b: counts the ways to lay four words out as a closed rectangular frame of two
// horizontal words (top, bottom) and two vertical words (left, right) that cross on equal
// letters, summed over the 24 assignments of the words to the four roles.
// Method (direct form): for each pair of columns i < j of the top word, each start p of the
// bottom word and each row distance k, every pair of placements of the left and the right word
// is tried and each matching frame adds one.
// Conventions: four words by stream extraction from "crosswords.in" (missing words stay empty,
// a word longer than 2147483647 characters is refused);
// counts are 32-bit, kept modulo 2^32 and printed as a signed 32-bit number with one newline in
// "crosswords.out".
// Cost: |T|^2 * |B| * min(|L|, |R|) * |L| * |R| letter comparisons per assignment.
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

// A refusal: one line "crosswords_b: FILE: what is wrong" on standard error, an
// empty "crosswords.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "crosswords_b: %s: %s\n", file, what);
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
  uint32_t sum = 0;  // wraps modulo 2^32
  for (int i = 0; i + 1 < nT; ++i) {
    for (int j = i + 1; j <= nT - 1; ++j) {
      const int w = j - i;
      if (!(i >= j - nB + 1)) continue;  // the bottom word is too short for this width
      for (int p = nB - 1 - w; p >= 0; --p) {
        // the four crossing letters the frame must match
        const char t1 = T[i], t2 = T[j], b1 = B[p], b2 = B[p + w];
        for (int k = 1; k <= max_k; ++k) {
          for (int l = k; l <= nL - 1; ++l) {
            const int s = l - k;
            if (!(L[s] == t1 && L[l] == b1)) continue;  // no frame for any h
            for (int h = k; h <= nR - 1; ++h) {
              const int s2 = h - k;
              if (R[s2] == t2 && R[h] == b2) ++sum;
            }
          }
        }
      }
    }
  }
  return static_cast<int32_t>(sum);
}

int main() {
  open_files();
  vector<string> words(4);
  read_words(cin, words.data());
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
  return finish();
}
