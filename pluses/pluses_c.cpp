// pluses_c: the largest plus of '1' cells in a 0/1 grid.
// Reads "pluses.in" (n, m, then n words) through the streams and writes the
// plus's cell count and its 1-based centre, or "-1", each line ended by endl.
// Method: four directional sweeps fill fixed run tables whose entries count the
// set cells next to a cell in one direction, the cell itself left out, so the
// smallest of a cell's four entries is its arm length; a last pass picks the
// first set cell, in row-major order, with the longest arm.
// Conventions: a cell is set when its character is not '0'; only the first m
// characters of a word are used; n and m are at most 5005, larger ones are refused.
// Cost: O(n*m) time; about 225 MB of static tables whatever the grid's size.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

using namespace std;

// A refusal: one line "pluses_c: FILE: what is wrong" on standard error, an
// empty "pluses.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "pluses_c: %s: %s\n", file, what);
  if (FILE* out = fopen("pluses.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("pluses.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("pluses.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("pluses.out", "w", stdout) == nullptr) refuse("pluses.out", "%s", strerror(errno));
  if (input_error != 0) refuse("pluses.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "pluses.out".
int finish() {
  cout.flush();
  if (!cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("pluses.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("pluses.out", "%s", strerror(errno != 0 ? errno : EIO));
}

const int kSide = 5005;

char grid[kSide][kSide];
short up_run[kSide][kSide];
short down_run[kSide][kSide];
short left_run[kSide][kSide];
short right_run[kSide][kSide];

int main() {
  open_files();
  ios::sync_with_stdio(false);

  int n = 0, m = 0;
  cin >> n >> m;
  // No rows: nothing to read or store, whatever m is.
  if (n <= 0) {
    cout << "-1" << endl;
    return finish();
  }
  // The fixed tables hold kSide rows of kSide cells.
  if (n > kSide) refuse("pluses.in", "n = %d is above the capacity %d", n, kSide);
  if (m > kSide) refuse("pluses.in", "m = %d is above the capacity %d", m, kSide);
  // A negative width gives no cells at all, as 0 does.
  const int width = m > 0 ? m : 0;
  for (int i = 0; i < n; i++) {
    string row_text;
    cin >> row_text;
    // Characters missing from a short word count as not set.
    for (int j = 0; j < width; j++) grid[i][j] = j < (int)row_text.size() && row_text[j] != '0';
  }

  if (width > 0) {
    for (int j = 0; j < width; j++)
      for (int i = 0; i + 1 < n; i++)
        if (grid[i][j]) up_run[i + 1][j] = up_run[i][j] + 1;
    for (int j = 0; j < width; j++)
      for (int i = n - 1; i >= 1; i--)
        if (grid[i][j]) down_run[i - 1][j] = down_run[i][j] + 1;
  }

  for (int i = 0; i < n; i++)
    for (int j = 0; j + 1 < width; j++)
      if (grid[i][j]) left_run[i][j + 1] = left_run[i][j] + 1;
  for (int i = 0; i < n; i++)
    for (int j = width - 2; j >= 0; j--)
      if (grid[i][j + 1]) right_run[i][j] = right_run[i][j + 1] + 1;

  int best_arm = -1;
  int best_row = 0, best_col = 0;
  for (int r = 1; r <= n; r++) {
    for (int c = 1; c <= width; c++) {
      const int i = r - 1, j = c - 1;
      short v = right_run[i][j];
      if (left_run[i][j] < v) v = left_run[i][j];
      if (down_run[i][j] < v) v = down_run[i][j];
      if (up_run[i][j] < v) v = up_run[i][j];
      if (v > best_arm && grid[i][j]) {
        best_arm = v;
        best_row = r;
        best_col = c;
      }
    }
  }

  if (best_arm == -1) {
    cout << "-1" << endl;
  } else {
    cout << 4 * best_arm + 1 << endl << best_row << " " << best_col << endl;
  }
  return finish();
}
