// collectivism_b: the longest run of the sorted values whose cost (the sum of every
// element's excess over the run's smallest value) is at most k; prints how many
// values lie outside it and their input positions (from 1) in ascending order.
// Method: 64-bit prefix sums over the sorted values and, for every start, a
// bisection over the run length. Of several longest runs the one that starts first
// is taken. Costs use the full signed 64-bit product of length and smallest value.
// Output: the count on its own line, then every position followed by one blank, no
// final line end. n = 0 gives the line 0; k < 0 lists every position.
// Limits: 0 <= n <= 100499 (the prefix table); other counts are refused.
// Cost: O(n log n) time, O(n) memory.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

// A refusal: one line "collectivism_b: FILE: what is wrong" on standard error, an
// empty "collectivism.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "collectivism_b: %s: %s\n", file, what);
  if (FILE* out = fopen("collectivism.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("collectivism.in", "rt", stdin) == nullptr)
    input_error = errno;
  else if (stat("collectivism.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("collectivism.out", "wt", stdout) == nullptr)
    refuse("collectivism.out", "%s", strerror(errno));
  if (input_error != 0) refuse("collectivism.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "collectivism.out".
int finish() {
  if (fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("collectivism.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("collectivism.out", "%s", strerror(errno != 0 ? errno : EIO));
}

// prefix_sums[i]: the sum of the first i sorted values.
long long prefix_sums[100500];

int main() {
  open_files();
  int n = 0, k = 0;
  scanf("%d%d", &n, &k);
  // prefix_sums holds the sums of the first 0 to n sorted values.
  if (n < 0) refuse("collectivism.in", "n = %d is negative", n);
  if (n > 100499) refuse("collectivism.in", "n = %d is above the capacity %d", n, 100499);
  // (value, 0-based input position); sorted by value, then position.
  std::vector<std::pair<int, int>> entries(n, std::make_pair(0, 0));
  for (int i = 0; i < n; i++) {
    scanf("%d", &entries[i].first);
    entries[i].second = i;
  }
  std::sort(entries.begin(), entries.end());

  int best_length = 0, best_start = 0;
  std::vector<int> outside;  // 0-based positions
  prefix_sums[0] = 0;
  if (n > 0) {
    for (int i = 0; i < n; i++) prefix_sums[i + 1] = prefix_sums[i] + entries[i].first;
    best_length = 0;
    best_start = 0;
    for (int s = 0; s < n; s++) {
      // lo is a feasible length (or -1), hi an infeasible one (or past the end).
      int lo = -1, hi = n - s + 1;
      while (lo < hi - 1) {
        int mid = (lo + hi) >> 1;
        long long cost = (prefix_sums[s + mid] - prefix_sums[s]) -
                         static_cast<long long>(mid) * entries[s].first;
        if (cost <= static_cast<long long>(k))
          lo = mid;
        else
          hi = mid;
      }
      if (lo > best_length) {
        best_length = lo;
        best_start = s;
      }
    }
    for (int j = 0; j < n; j++)
      if (j < best_start || j >= best_start + best_length) outside.push_back(entries[j].second);
  }
  printf("%d\n", static_cast<int>(outside.size()));
  std::sort(outside.begin(), outside.end());
  for (size_t j = 0; j < outside.size(); j++) printf("%d ", outside[j] + 1);
  return finish();
}
