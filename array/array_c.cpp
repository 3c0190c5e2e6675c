// array_c: range counts under exchanges of position ranges, by direct
// simulation on the array.
//
// Method: an exchange swaps r - l + 1 pairs starting at l and a, in
// increasing offset (b plays no part); a count compares every value of its
// range against the inclusive bounds.
//
// Conventions: positions 1-based in the file; signed 32-bit values and
// bounds; a count with a > b gives 0. One count per line, ended by '\n'.
// Cost: O(r - l + 1) per query, O(n * m) in all; no table but the array.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

// Attaches the data files to the standard streams before any other global.
struct FileRedirect {
  FileRedirect() {
    freopen("array.in", "r", stdin);
    freopen("array.out", "w", stdout);
    srand(580);
  }
  ~FileRedirect() {}
};
FileRedirect file_redirect;

vector<int> values;

int main() {
  int n, m;
  cin >> n >> m;
  values.resize(n);
  for (int i = 0; i < n; ++i) scanf("%d", &values[i]);
  for (int j = 0; j < m; ++j) {
    int type, l, r, a, b;
    cin >> type >> l >> r >> a >> b;
    l = l - 1;
    r = r - 1;
    if (type == 1) {
      a = a - 1;
      if (l <= r)
        for (int k = 0; k <= r - l; ++k) swap(values[l + k], values[a + k]);
    } else {
      int k = 0;
      if (l <= r)
        for (int i = l; i <= r; ++i)
          if (values[i] <= b && values[i] >= a) ++k;
      cout << k << '\n';
    }
  }
  return 0;
}
