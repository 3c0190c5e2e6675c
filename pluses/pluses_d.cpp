// pluses_d: the largest plus of '1' cells in a 0/1 grid.
// Reads "pluses.in" (n and m, then one row per line) and writes the plus's cell
// count and its 1-based centre, or "-1" when there is no '1' or n <= 0.
// Method: no tables; from every '1' cell the four arms grow outward one step at
// a time until a cell is missing or the next ring would leave the grid; the
// first cell, in row-major order, with the longest arm wins.
// Conventions: rows are kept as text from column 1 of a fixed grid; only '1' is
// set, so other characters and the missing end of a short line are not. One
// line is one row: at most 5008 characters are kept, the rest of a longer line
// is dropped. At most 5009 rows. Cost: O(n*m*min(n, m)) time, 25 MB static grid.
#include <cstdio>

int n, m;
char grid[5010][5010];
int best_size, best_row, best_col;

int main() {
  freopen("pluses.in", "r", stdin);
  freopen("pluses.out", "w", stdout);

  scanf("%d%d\n", &n, &m);
  if (n <= 0) {
    printf("%d\n", -1);
    return 0;
  }
  // One line per row: its first 5008 characters are kept, then the terminating
  // zero; the rest of a longer line is skipped up to its line end.
  for (int r = 1; r <= n; r++) {
    char* row = &grid[r][1];
    int len = 0, ch;
    while ((ch = getchar()) != EOF && ch != '\n') {
      if (len < 5008) row[len++] = static_cast<char>(ch);
    }
    row[len] = '\0';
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
  return 0;
}
