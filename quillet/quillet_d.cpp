// quillet_d: least remainder modulo m of a number pattern of digits and '?', by random
// search: until 1.9 s of processor time are spent, every '?' is filled with a random
// digit (a drawn 0 in the first position becomes 1) and the least remainder is kept.
// The answer is an upper bound on the exact one and depends on the machine's speed.
// Conventions: pattern up to 18 characters, values and m in signed 64-bit; the generator
// is seeded with 580 before main; the answer has no final newline.
// Cost: one trial is O(len) with one rand() per '?'; the run takes 1.9 s regardless.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

// Attaches the standard streams to the data files and seeds the generator before main.
struct FileRedirect {
  FileRedirect() {
    freopen("quillet.in", "r", stdin);
    freopen("quillet.out", "w", stdout);
    srand(580);
  }
  ~FileRedirect() {}
};
FileRedirect file_redirect;

// Processor time in milliseconds, the clock unit of the budget.
static long long clock_ms() { return (long long)clock() * 1000 / CLOCKS_PER_SEC; }

// The budget check as evaluated in extended precision: t / 1000.0f < 1.9.
static bool within_budget(long long t) {
  long double seconds = (long double)t / (long double)1000.0f;
  return seconds < (long double)1.9;
}

int main() {
  std::string pattern;
  long long modulus;
  std::cin >> pattern >> modulus;

  long long least_remainder = 1000000000000000000LL;
  const size_t len = pattern.size();
  while (within_budget(clock_ms())) {
    long long v = 0;
    for (size_t i = 0; i < len; i++) {
      v = v * 10;
      if (pattern[i] == '?') {
        long long d = rand() % 10;
        if (i == 0 && d == 0) d = 1;
        v += d;
      } else {
        v += pattern[i] - '0';
      }
    }
    long long r = v % modulus;
    if (r < least_remainder) least_remainder = r;
  }
  std::cout << least_remainder;
  return 0;
}
