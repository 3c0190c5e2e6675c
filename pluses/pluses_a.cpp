// pluses_a: the largest plus of '1' cells in a 0/1 grid.
// Reads "pluses.in" (n, m, then n words of m characters) and writes the plus's
// cell count and its 1-based centre, or "-1" when there is no set cell or n <= 0.
// Method: one forward pass fills the left and up run tables, one backward pass
// the right and down tables; a third pass picks the first centre, in row-major
// order, whose smallest run is the largest. A run length counts the cell itself.
// Conventions: a cell is set when its character is not '0'; the grid is packed
// into bits and the runs are 16-bit, so rows hold at most 5009 characters and
// the grid at most 32767 rows; larger counts are refused.
// Cost: O(n*m) time, about 8.1 bytes per cell.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace std;

// A refusal: one line "pluses_a: FILE: what is wrong" on standard error, an
// empty "pluses.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "pluses_a: %s: %s\n", file, what);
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
  if (fflush(stdout) == 0 && ferror(stdout) == 0) {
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

int main() {
  open_files();

  int n = 0, m = 0;
  scanf("%d%d", &n, &m);
  // No rows: nothing to read or store, whatever m is.
  if (n <= 0) {
    puts("-1");
    return finish();
  }
  // A 16-bit run holds at most 32767 cells, and a row is read into row_text.
  if (n > 32767) refuse("pluses.in", "n = %d is above the capacity %d", n, 32767);
  if (m > 5009) refuse("pluses.in", "m = %d is above the capacity %d", m, 5009);
  // A negative width gives no cells at all, as 0 does.
  const int width = m > 0 ? m : 0;
  const size_t rows = n;
  const size_t cols = width;
  char row_text[5010] = {};

  vector<vector<bool>> grid(rows, vector<bool>(cols));
  for (int i = 0; i < n; i++) {
    // At most 5009 characters, so a longer word cannot overrun the buffer.
    scanf("%5009s", row_text);
    for (int c = 0; c < width; c++) grid[i][c] = row_text[c] != '0';
  }

  vector<vector<short>> left_run(rows, vector<short>(cols));
  vector<vector<short>> up_run(rows, vector<short>(cols));
  for (int i = 0; i < n; i++) {
    for (int c = 0; c < width; c++) {
      if (grid[i][c]) {
        left_run[i][c] = c == 0 ? 1 : left_run[i][c - 1] + 1;
        up_run[i][c] = i == 0 ? 1 : up_run[i - 1][c] + 1;
      } else {
        left_run[i][c] = 0;
        up_run[i][c] = 0;
      }
    }
  }

  vector<vector<short>> right_run(rows, vector<short>(cols));
  vector<vector<short>> down_run(rows, vector<short>(cols));
  for (int i = n - 1; i >= 0; i--) {
    for (int c = width - 1; c >= 0; c--) {
      if (grid[i][c]) {
        right_run[i][c] = c == width - 1 ? 1 : right_run[i][c + 1] + 1;
        down_run[i][c] = i == n - 1 ? 1 : down_run[i + 1][c] + 1;
      } else {
        right_run[i][c] = 0;
        down_run[i][c] = 0;
      }
    }
  }

  short best_size = 0;
  int best_row = -1, best_col = -1;
  for (int i = 0; i < n; i++) {
    for (int c = 0; c < width; c++) {
      if (!grid[i][c]) continue;
      short k = up_run[i][c];
      if (down_run[i][c] < k) k = down_run[i][c];
      if (right_run[i][c] < k) k = right_run[i][c];
      if (left_run[i][c] < k) k = left_run[i][c];
      const int size = 4 * k - 3;
      if (size > best_size) {
        best_size = static_cast<short>(size);
        best_row = i;
        best_col = c;
      }
    }
  }
  if (best_row == -1) {
    puts("-1");
  } else {
    printf("%d\n%d %d\n", best_size, best_row + 1, best_col + 1);
  }
  return finish();
}
