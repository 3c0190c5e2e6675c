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

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

// A refusal: one line "array_c: FILE: what is wrong" on standard error, an
// empty "array.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "array_c: %s: %s\n", file, what);
  if (FILE* out = fopen("array.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("array.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("array.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("array.out", "w", stdout) == nullptr) refuse("array.out", "%s", strerror(errno));
  if (input_error != 0) refuse("array.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "array.out".
int finish() {
  cout.flush();
  if (!cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("array.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("array.out", "%s", strerror(errno != 0 ? errno : EIO));
}

// Attaches the data files to the standard streams before any other global.
struct FileRedirect {
  FileRedirect() {
    open_files();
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
  return finish();
}
