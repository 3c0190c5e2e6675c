// tarnwick_a: arranges n entities, each a (rank, capacity) pair, into one tree in
// which every parent has a strictly higher rank than its children and at most its
// capacity of children, or reports that the greedy arrangement fails.
// Method: sort by rank (std::sort, equal ranks in whatever order it leaves them),
// then one pass upward in which each entity adopts the lowest still parentless
// entities of strictly lower rank, up to its capacity; those are always a prefix
// of the sorted order, so a counter k and the start g of the current rank group
// carry the pass.
// Conventions: 0 <= n <= 200179; "YES", then each entity's parent (1-based input
// number, 0 for the root) followed by a blank, then a newline; or "NO" and a newline.
// Cost: O(n log n) for the sort, O(n) for the pass; fixed global tables.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A refusal: one line "tarnwick_a: FILE: what is wrong" on standard error, an
// empty "tarnwick.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "tarnwick_a: %s: %s\n", file, what);
  if (FILE* out = fopen("tarnwick.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("tarnwick.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("tarnwick.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("tarnwick.out", "w", stdout) == nullptr)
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
  int capacity;
  int index;  // 0-based input position
};

constexpr int kCapacity = 200179;  // entities the tables hold

Node nodes[kCapacity];
int parent[kCapacity];  // by input position; -1 while the entity has no parent
int n;

bool rank_less(const Node& x, const Node& y) { return x.rank < y.rank; }

int main() {
  open_files();
  // Read as 64-bit, so that a count beyond the 32-bit range is refused as written.
  long long count = 0;
  scanf("%lld", &count);
  if (count < 0) refuse("tarnwick.in", "n = %lld is negative", count);
  if (count > kCapacity)
    refuse("tarnwick.in", "n = %lld is above the capacity %d", count, kCapacity);
  n = static_cast<int>(count);
  for (int i = 0; i < n; i++) {
    scanf("%d%d", &nodes[i].rank, &nodes[i].capacity);
    nodes[i].index = i;
  }
  if (n != 0) std::sort(nodes, nodes + n, rank_less);
  memset(parent, 0xFF, sizeof(parent));

  // Sorted positions 0 .. k-1 have a parent; g is the first position of i's rank.
  int k = 0, g = 0;
  for (int i = 1; i < n; i++) {
    while (nodes[g].rank != nodes[i].rank) g++;
    if (g > k && nodes[i].capacity > 0) {
      for (int adopted = 0; k < g && adopted < nodes[i].capacity; adopted++) {
        parent[nodes[k].index] = nodes[i].index;
        k++;
      }
    }
  }

  if (k == n - 1) {
    puts("YES");
    for (int i = 0; i < n; i++) printf("%d ", parent[i] + 1);
    putchar('\n');
  } else {
    puts("NO");
  }
  return finish();
}
