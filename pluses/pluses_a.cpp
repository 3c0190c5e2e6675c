// pluses_a: the largest plus of '1' cells in a 0/1 grid.
// Reads "pluses.in" (n, m, then n words of m characters) and writes the plus's
// cell count and its 1-based centre, or "-1" when there is no set cell or n <= 0.
// Method: one forward pass fills the left and up run tables, one backward pass
// the right and down tables; a third pass picks the first centre, in row-major
// order, whose smallest run is the largest. A run length counts the cell itself.
// Conventions: a cell is set when its character is not '0'; the grid is packed
// into bits and the runs are 16-bit, so rows hold at most 5009 characters and
// the grid at most 32767 rows. Cost: O(n*m) time, about 8.1 bytes per cell.
#include <cstdio>
#include <vector>

using namespace std;

int main() {
  freopen("pluses.in", "r", stdin);
  freopen("pluses.out", "w", stdout);

  int n = 0, m = 0;
  scanf("%d%d", &n, &m);
  // A count of zero or below gives no rows (or no cells) at all.
  const size_t rows = n > 0 ? n : 0;
  const size_t cols = m > 0 ? m : 0;
  char row_text[5010] = {};

  vector<vector<bool>> grid(rows, vector<bool>(cols));
  for (int i = 0; i < n; i++) {
    // At most 5009 characters, so a longer word cannot overrun the buffer.
    scanf("%5009s", row_text);
    for (int c = 0; c < m; c++) grid[i][c] = row_text[c] != '0';
  }

  vector<vector<short>> left_run(rows, vector<short>(cols));
  vector<vector<short>> up_run(rows, vector<short>(cols));
  for (int i = 0; i < n; i++) {
    for (int c = 0; c < m; c++) {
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
    for (int c = m - 1; c >= 0; c--) {
      if (grid[i][c]) {
        right_run[i][c] = c == m - 1 ? 1 : right_run[i][c + 1] + 1;
        down_run[i][c] = i == n - 1 ? 1 : down_run[i + 1][c] + 1;
      } else {
        right_run[i][c] = 0;
        down_run[i][c] = 0;
      }
    }
  }

  if (n <= 0) {
    puts("-1");
  } else {
    short best_size = 0;
    int best_row = -1, best_col = -1;
    for (int i = 0; i < n; i++) {
      for (int c = 0; c < m; c++) {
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
  }
  return 0;
}
