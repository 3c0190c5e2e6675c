// I/O floor of the quillet programs: reads the pattern and the modulus as they do.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

int main() {
  freopen("quillet.in", "r", stdin);
  freopen("quillet.out", "w", stdout);
  std::ios_base::sync_with_stdio(false);
  std::string pattern;
  int32_t modulus;
  std::cin >> pattern >> modulus;
  std::cout << "0\n";
  return 0;
}
