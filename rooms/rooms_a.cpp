// rooms_a: n rooms each lead to one room; walks from a room that nothing leads to and,
// when the walk passes through all n rooms, prints the room where it ends and the room
// where it began (numbered from 1), else "-1 -1".
// Method: flags the rooms with an incoming link, starts at the largest room without
// one and follows the links until a room repeats or all n are visited.
// Capacity: 1000005 rooms. Refused: n below 0 or above the capacity, a link below 1 or
// above the capacity, a link followed to a room past n, a number missing or past 32 bits.
// Output: the two numbers, no final newline.
// Cost: O(n) time, 4 bytes per room plus two flag tables of 1000005 bytes.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

using namespace std;

// A refusal: one line "rooms_a: FILE: what is wrong" on standard error, an
// empty "rooms.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "rooms_a: %s: %s\n", file, what);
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

// Attaches the standard streams to the data files before any other global is built.
struct FileRedirect {
  FileRedirect() {
    open_files();
    srand(580);
  }
  ~FileRedirect() {}
};

FileRedirect file_redirect;

const int kCapacity = 1000005;  // rooms the flag tables hold

vector<int> next_room;         // room i leads to next_room[i], from 0
bool has_incoming[kCapacity];  // some link leads to the room
bool visited[kCapacity];       // the walk has reached the room

// Reads the next integer of "rooms.in" into VALUE; WHAT names it in the input's words.
// A value that is missing or is no 32-bit integer is refused: the stream would leave it
// and all later values unset.
void read_number(int& value, const char* what, int room = 0) {
  value = 0;
  if (cin >> value) return;
  char name[64];
  if (room > 0)
    snprintf(name, sizeof name, "%s of room %d", what, room);
  else
    snprintf(name, sizeof name, "%s", what);
  if (value == 0 && cin.eof()) refuse("rooms.in", "the file ends before %s", name);
  refuse("rooms.in", "%s is not a 32-bit integer", name);
}

int main() {
  int n;
  read_number(n, "n");
  if (n < 0) refuse("rooms.in", "n = %d is below 0", n);
  if (n > kCapacity) refuse("rooms.in", "n = %d is above the capacity %d", n, kCapacity);
  next_room.resize(n, 0);
  for (int i = 0; i < n; i++) {
    read_number(next_room[i], "the link", i + 1);
    // The link indexes the flag tables; past n it is refused only once the walk follows it.
    if (next_room[i] < 1)
      refuse("rooms.in", "the link of room %d is %d, below 1", i + 1, next_room[i]);
    if (next_room[i] > kCapacity)
      refuse("rooms.in", "the link of room %d is %d, above the capacity %d", i + 1, next_room[i],
             kCapacity);
    next_room[i]--;
    has_incoming[next_room[i]] = true;
  }
  if (n <= 0) {
    cout << "-1 -1";
    return finish();
  }
  int start_room = -1;
  for (int i = 0; i < n; i++)
    if (!has_incoming[i]) start_room = i;  // the last one found
  if (start_room < 0) {
    cout << "-1 -1";
    return finish();
  }
  int room = start_room;
  int steps = 0;
  while (!visited[room]) {
    visited[room] = true;
    steps++;
    if (steps == n) {
      cout << room + 1 << " " << start_room + 1;
      return finish();
    }
    // Only rooms 1..n have links to follow.
    if (room >= n) refuse("rooms.in", "a link leads to room %d, above n = %d", room + 1, n);
    room = next_room[room];
  }
  cout << "-1 -1";  // came back to a room already visited
  return finish();
}
