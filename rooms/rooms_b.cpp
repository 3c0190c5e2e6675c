// rooms_b: n rooms each lead to one room; walks from a room that nothing leads to and,
// when the walk passes through all n rooms, prints the room where it ends and the room
// where it began (numbered from 1), else "-1 -1".
// Method: flags the rooms with an incoming link, starts at the smallest room without
// one and follows the links until a room repeats or all n are visited.
// Capacity: 100010 rooms. Refused: n above the capacity, a link below 1 or above the
// capacity, a number missing or unreadable. Output: the two numbers and a line end.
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

const int kCapacity = 100010;  // rooms the tables hold

int next_room[kCapacity];      // room i leads to next_room[i], from 0
bool has_incoming[kCapacity];  // some link leads to the room
bool visited[kCapacity];       // the walk has reached the room

int main() {
  open_files();
  int n = 0;
  if (!(cin >> n)) {
    // The stream leaves n unset when the file ends first.
    if (n == 0 && cin.eof()) refuse("rooms.in", "the file ends before n");
    refuse("rooms.in", "n is not a 32-bit integer");
  }
  if (n > kCapacity) refuse("rooms.in", "n = %d is above the capacity %d", n, kCapacity);
  errno = 0;  // a link past 64 bits leaves ERANGE
  for (int i = 0; i < n; i++) {
    // Read wide, so that a link past 32 bits is refused instead of cut to 32 bits.
    long long link;
    const int got = scanf("%lld", &link);
    if (got == EOF) refuse("rooms.in", "the file ends before the link of room %d", i + 1);
    if (got != 1) refuse("rooms.in", "the link of room %d is not an integer", i + 1);
    // Any link within the tables is safe to follow: rooms past n lead to room 1.
    if (link < 1 || link > kCapacity) {
      if (errno == ERANGE) refuse("rooms.in", "the link of room %d is not a 64-bit integer", i + 1);
      if (link < 1) refuse("rooms.in", "the link of room %d is %lld, below 1", i + 1, link);
      refuse("rooms.in", "the link of room %d is %lld, above the capacity %d", i + 1, link,
             kCapacity);
    }
    next_room[i] = static_cast<int>(link) - 1;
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
