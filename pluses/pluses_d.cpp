// pluses_d: the largest plus of '1' cells in a 0/1 grid.
// Reads "pluses.in" (n and m, then one row per line) and writes the plus's cell
// count and its 1-based centre, or "-1" when there is no '1' or n <= 0.
// Method: no tables; from every '1' cell the four arms grow outward one step at
// a time until a cell is missing or the next ring would leave the grid; the
// first cell, in row-major order, with the longest arm wins.
// Conventions: rows are kept as text from column 1 of a fixed grid; only '1' is
// set, so other characters and the missing end of a short line are not. One
// line is one row: at most 5008 characters are kept, the rest of a longer line
// is dropped. At most 5009 rows and 5009 columns; larger counts are refused.
// Cost: O(n*m*min(n, m)) time, 25 MB static grid.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A refusal: one line "pluses_d: FILE: what is wrong" on standard error, an
// empty "pluses.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "pluses_d: %s: %s\n", file, what);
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

int n, m;
char grid[5010][5010];
int best_size, best_row, best_col;

int main() {
  open_files();

  scanf("%d%d\n", &n, &m);
  if (n <= 0) {
    printf("%d\n", -1);
    return finish();
  }
  // Rows 1 to 5009 and columns 1 to 5009 of the grid; column 5009 only ever
  // holds a line's terminating zero.
  if (n > 5009) refuse("pluses.in", "n = %d is above the capacity %d", n, 5009);
  if (m > 5009) refuse("pluses.in", "m = %d is above the capacity %d", m, 5009);
  // One line per row: its first 5008 characters are kept, then the terminating
  // zero; the rest of a longer line is skipped up to its line end. Each row is
  // written once over zeros, so every byte after those read is zero.
  const int kept = 5008;
  for (int r = 1; r <= n; r++) {
    char* row = &grid[r][1];
    if (fgets(row, kept + 1, stdin) == nullptr) continue;
    const size_t len = strlen(row);
    if (len > 0 && row[len - 1] == '\n') {
      row[len - 1] = '\0';
      continue;
    }
    // A zero byte inside the line hides what follows it: look past it for the line end.
    if (char* end = static_cast<char*>(memchr(row + len, '\n', kept - len))) {
      *end = '\0';
      continue;
    }
    int ch;
    while ((ch = getchar()) != EOF && ch != '\n') {
    }
  }

  best_size = -1;
  best_row = 1;
  best_col = 1;
  for (int r = 1; r <= n; r++) {
    for (int c = 1; c <= m; c++) {
      if (grid[r][c] != '1') continue;
      int t;
      if (r == 1 || r == n || c == 1 || c == m || grid[r + 1][c] != '1' || grid[r - 1][c] != '1') {
        t = 0;
      } else {
        for (int d = 1;; d++) {
          if (grid[r][c + d] != '1' || grid[r][c - d] != '1') {
            t = d - 1;
            break;
          }
          if (r + d + 1 > n || r - d - 1 < 1 || c + d + 1 > m || c - d - 1 < 1) {
            t = d;
            break;
          }
          if (grid[r + d + 1][c] != '1' || grid[r - d - 1][c] != '1') {
            t = d;
            break;
          }
        }
      }
      if (4 * t + 1 > best_size) {
        best_size = 4 * t + 1;
        best_row = r;
        best_col = c;
      }
    }
  }

  printf("%d\n", best_size);
  if (best_size != -1) printf("%d %d\n", best_row, best_col);
  return finish();
}
