// rooms_b: n rooms each lead to one room; walks from a room that nothing leads to and,
// when the walk passes through all n rooms, prints the room where it ends and the room
// where it began (numbered from 1), else "-1 -1".
// Method: flags the rooms with an incoming link, starts at the smallest room without
// one and follows the links until a room repeats or all n are visited.
// Capacity: 100010 rooms. Output: the two numbers and a line end.
// Cost: O(n) time, fixed tables of about 600 KB.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace std;

// A refusal: one line "rooms_b: FILE: what is wrong" on standard error, an
// empty "rooms.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "rooms_b: %s: %s\n", file, what);
  if (FILE* out = fopen("rooms.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("rooms.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("rooms.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("rooms.out", "w", stdout) == nullptr) refuse("rooms.out", "%s", strerror(errno));
  if (input_error != 0) refuse("rooms.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "rooms.out".
int finish() {
  cout.flush();
  if (!cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("rooms.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("rooms.out", "%s", strerror(errno != 0 ? errno : EIO));
}

int next_room[100010];      // room i leads to next_room[i], from 0
bool has_incoming[100010];  // some link leads to the room
bool visited[100010];       // the walk has reached the room

int main() {
  open_files();
  int n;
  cin >> n;
  for (int i = 0; i < n; i++) {
    int link;
    scanf("%d", &link);
    next_room[i] = link - 1;
    has_incoming[next_room[i]] = true;
  }
  if (n <= 0) {
    cout << -1 << " " << -1 << endl;
    return finish();
  }
  int start_room = -1;
  for (int i = 0; i < n; i++) {
    if (!has_incoming[i]) {
      start_room = i;  // the first one found
      break;
    }
  }
  if (start_room < 0) {
    cout << -1 << " " << -1 << endl;
    return finish();
  }
  int room = start_room;
  int steps = 0;
  while (!visited[room]) {
    visited[room] = true;
    steps++;
    if (steps == n) {
      cout << room + 1 << " " << start_room + 1 << endl;
      return finish();
    }
    room = next_room[room];
  }
  cout << -1 << " " << -1 << endl;  // came back to a room already visited
  return finish();
}
