// rooms_a: n rooms each lead to one room; walks from a room that nothing leads to and,
// when the walk passes through all n rooms, prints the room where it ends and the room
// where it began (numbered from 1), else "-1 -1".
// Method: flags the rooms with an incoming link, starts at the largest room without
// one and follows the links until a room repeats or all n are visited.
// Capacity: 1000005 rooms. Output: the two numbers, no final newline.
// Cost: O(n) time, 4 bytes per room plus two flag tables of 1000005 bytes.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

// Attaches the standard streams to the data files before any other global is built.
struct FileRedirect {
  FileRedirect() {
    freopen("rooms.in", "r", stdin);
    freopen("rooms.out", "w", stdout);
    srand(580);
  }
  ~FileRedirect() {}
};

FileRedirect file_redirect;

vector<int> next_room;       // room i leads to next_room[i], from 0
bool has_incoming[1000005];  // some link leads to the room
bool visited[1000005];       // the walk has reached the room

int main() {
  int n;
  cin >> n;
  next_room.resize(n, 0);
  for (int i = 0; i < n; i++) {
    cin >> next_room[i];
    next_room[i]--;
    has_incoming[next_room[i]] = true;
  }
  if (n <= 0) {
    cout << "-1 -1";
    return 0;
  }
  int start_room = -1;
  for (int i = 0; i < n; i++)
    if (!has_incoming[i]) start_room = i;  // the last one found
  if (start_room < 0) {
    cout << "-1 -1";
    return 0;
  }
  int room = start_room;
  int steps = 0;
  while (!visited[room]) {
    visited[room] = true;
    steps++;
    if (steps == n) {
      cout << room + 1 << " " << start_room + 1;
      return 0;
    }
    room = next_room[room];
  }
  cout << "-1 -1";  // came back to a room already visited
  return 0;
}
