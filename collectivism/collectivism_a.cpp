// collectivism_a: the longest run of the sorted values whose cost (the sum of every
// element's excess over the run's smallest value) is at most k; prints how many
// values lie outside it and their input positions (from 1) in ascending order.
// Method: bisection over the run length; each length is checked by a sliding 64-bit
// sum over all starts. Of several longest runs the one that starts last is taken.
// Costs use the full signed 64-bit product of length and smallest value.
// Output: the count on its own line, then the positions separated by blanks with a
// line end after the last. Needs n from 1 to 536870911 and k >= 0; other input is refused.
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

// A refusal: one line "collectivism_a: FILE: what is wrong" on standard error, an
// empty "collectivism.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "collectivism_a: %s: %s\n", file, what);
  if (FILE* out = fopen("collectivism.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("collectivism.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("collectivism.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("collectivism.out", "w", stdout) == nullptr)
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

int main() {
  open_files();
  int n = 0, k = 0;
  scanf("%d%d", &n, &k);
  // The answer cuts the sorted values around a run within k: there must be a value,
  // and k must be at least 0, which every run costs. The pairs take 8 bytes each
  // in the 4 GiB of the original's 32-bit address space.
  if (n < 0) refuse("collectivism.in", "n = %d is negative", n);
  if (n == 0) refuse("collectivism.in", "n = 0 leaves no value to choose a run from");
  if (n > 536870911) refuse("collectivism.in", "n = %d is above the capacity %d", n, 536870911);
  if (k < 0) refuse("collectivism.in", "k = %d is negative: no run fits within it", k);
  // (value, 0-based input position); sorted by value, then position.
  std::vector<std::pair<int, int>> entries(n, std::make_pair(0, 0));
  for (int i = 0; i < n; i++) {
    scanf("%d", &entries[i].first);
    entries[i].second = i;
  }
  std::sort(entries.begin(), entries.end());

  // lo is always a feasible length, hi an infeasible one.
  int best_start = -1;
  int lo = 0, hi = n + 1;
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    long long sum = 0;
    for (int j = 0; j < mid; j++) sum += entries[j].first;
    bool found = false;
    for (int j = mid; j <= n; j++) {
      int s = j - mid;
      // sum is the total of the run (s, mid) here.
      if (sum - static_cast<long long>(mid) * entries[s].first <= static_cast<long long>(k)) {
        found = true;
        best_start = s;
      }
      sum -= entries[s].first;
      if (j < n) sum += entries[j].first;
    }
    if (found)
      lo = mid;
    else
      hi = mid;
  }
  int length = lo;

  std::vector<int> outside;
  for (int j = 0; j < best_start; j++) outside.push_back(entries[j].second + 1);
  for (int j = best_start + length; j < n; j++) outside.push_back(entries[j].second + 1);
  std::sort(outside.begin(), outside.end());
  int size = static_cast<int>(outside.size());
  printf("%d\n", size);
  for (int j = 0; j < size; j++) printf("%d%c", outside[j], " \n"[j + 1 == size]);
  return finish();
}
