// rooms_b: n rooms each lead to one room; walks from a room that nothing leads to and,
// when the walk passes through all n rooms, prints the room where it ends and the room
// where it began (numbered from 1), else "-1 -1".
// Method: flags the rooms with an incoming link, starts at the smallest room without
// one and follows the links until a room repeats or all n are visited.
// Capacity: 100010 rooms. Output: the two numbers and a line end.
// Cost: O(n) time, fixed tables of about 600 KB.
#include <cstdio>
#include <iostream>

using namespace std;

int next_room[100010];      // room i leads to next_room[i], from 0
bool has_incoming[100010];  // some link leads to the room
bool visited[100010];       // the walk has reached the room

int main() {
  freopen("rooms.in", "r", stdin);
  freopen("rooms.out", "w", stdout);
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
    return 0;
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
    return 0;
  }
  int room = start_room;
  int steps = 0;
  while (!visited[room]) {
    visited[room] = true;
    steps++;
    if (steps == n) {
      cout << room + 1 << " " << start_room + 1 << endl;
      return 0;
    }
    room = next_room[room];
  }
  cout << -1 << " " << -1 << endl;  // came back to a room already visited
  return 0;
}
