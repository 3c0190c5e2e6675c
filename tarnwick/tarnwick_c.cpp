// tarnwick_c: arranges n entities, each a (rank, capacity) pair, into one tree in
// which every parent has a strictly higher rank than its children and at most its
// capacity of children, or reports that the greedy arrangement fails.
// Method: sort by rank, then capacity (std::sort, equal keys in whatever order it
// leaves them), then one pass upward; the parentless positions wait in a queue,
// the lowest at the back, and each entity takes them from the back while they are
// of lower rank and its running capacity has not reached 0 (so a negative
// capacity takes every lower-ranked one).
// Conventions: n up to the 2000016 entries of the parent table; "YES" and a
// newline, then each entity's parent (1-based input number, 0 for the root)
// followed by a blank and no final newline; or "NO" with no newline.
// Cost: O(n log n) for the sort, O(n) for the pass; O(n) memory besides the table.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

// A refusal: one line "tarnwick_c: FILE: what is wrong" on standard error, an
// empty "tarnwick.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "tarnwick_c: %s: %s\n", file, what);
  if (FILE* out = fopen("tarnwick.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("tarnwick.in", "rt", stdin) == nullptr)
    input_error = errno;
  else if (stat("tarnwick.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("tarnwick.out", "wt", stdout) == nullptr)
    refuse("tarnwick.out", "%s", strerror(errno));
  if (input_error != 0) refuse("tarnwick.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "tarnwick.out".
int finish() {
  if (fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("tarnwick.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("tarnwick.out", "%s", strerror(errno != 0 ? errno : EIO));
}

struct Node {
  int rank;
  int capacity;  // counts down as children are adopted
  int index;     // 0-based input position
};

// Entities the parent table holds. It is also the bound on n: the entity table
// would stop at 357913941 records in a 32-bit process, far above it.
constexpr int kCapacity = 2000016;

int parent[kCapacity];  // by input position; -1 while the entity has no parent

bool rank_capacity_less(const Node& x, const Node& y) {
  return x.rank < y.rank || (x.rank == y.rank && x.capacity < y.capacity);
}

int main() {
  open_files();
  // Read as 64-bit, so that a count beyond the 32-bit range is refused as written.
  long long count = 0;
  scanf("%lld", &count);
  if (count < 0) refuse("tarnwick.in", "n = %lld is negative", count);
  if (count > kCapacity)
    refuse("tarnwick.in", "n = %lld is above the capacity %d", count, kCapacity);
  const int n = static_cast<int>(count);
  std::vector<Node> nodes(n);
  std::deque<int> parentless;  // sorted positions, lowest at the back
  for (int i = 0; i < n; i++) {
    int rank = 0, capacity = 0;
    scanf("%d%d", &rank, &capacity);
    nodes[i].rank = rank;
    nodes[i].capacity = capacity;
    nodes[i].index = i;
  }
  if (!nodes.empty()) std::sort(nodes.begin(), nodes.end(), rank_capacity_less);
  for (int i = 0; i < n; i++) parent[i] = -1;

  for (int i = 0; i < n; i++) {
    if (!parentless.empty() && nodes[i].capacity != 0) {
      for (;;) {
        int j = parentless.back();
        if (nodes[j].rank == nodes[i].rank) break;
        parent[nodes[j].index] = nodes[i].index;
        parentless.pop_back();
        // A negative capacity counts down with 32-bit wrap-around.
        nodes[i].capacity = static_cast<int>(static_cast<unsigned>(nodes[i].capacity) - 1u);
        if (parentless.empty() || nodes[i].capacity == 0) break;
      }
    }
    parentless.push_front(i);
  }

  if (parentless.size() == 1) {
    puts("YES");
    for (int i = 0; i < n; i++) printf("%d ", parent[i] + 1);
  } else {
    printf("NO");
  }
  return finish();
}
