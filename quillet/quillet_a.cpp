// quillet_a: least remainder modulo m of a number pattern of digits and '?',
// over all fillings of the '?' without a leading zero (the pattern "?" alone may be 0).
// Method: meet in the middle over the '?' positions. The remainders of every filling of
// the leftmost floor(k/2) '?' (known digits included) are stored and sorted; each filling
// of the other '?' takes its best partner by one binary search. A pattern made only of
// '?' is answered directly from m against 10^len.
// Conventions: pattern up to 17 characters (16 when made only of '?'), m up to 2^30;
// values in 64-bit, remainders and their sums in signed 32-bit; answer ends with "\n".
// A longer pattern, and a modulus that is missing, not a number or zero where it
// divides, are refused. A negative m is answered as the division computes it: every
// remainder lies above m, so the answer is m itself unless a shortcut answers first.
// Cost: O(10^(k/2) * k * log) time, 10^floor(k/2) table entries of 4 bytes.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

// A refusal: one line "quillet_a: FILE: what is wrong" on standard error, an
// empty "quillet.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "quillet_a: %s: %s\n", file, what);
  if (FILE* out = fopen("quillet.out", "w")) fclose(out);
  _Exit(1);
}

// Attaches the data files to the standard streams; an input that cannot be
// read (missing, unreadable, a directory) is refused with the system's reason.
void open_files() {
  struct stat info;
  int input_error = 0;
  if (freopen("quillet.in", "r", stdin) == nullptr)
    input_error = errno;
  else if (stat("quillet.in", &info) == 0 && S_ISDIR(info.st_mode))
    input_error = EISDIR;
  if (freopen("quillet.out", "w", stdout) == nullptr) refuse("quillet.out", "%s", strerror(errno));
  if (input_error != 0) refuse("quillet.in", "%s", strerror(input_error));
}

// Ends a run that answered; refused unless the whole answer reached "quillet.out".
int finish() {
  std::cout.flush();
  if (!std::cout.fail() && fflush(stdout) == 0 && ferror(stdout) == 0) {
    if (fclose(stdout) == 0) return 0;
    refuse("quillet.out", "%s", strerror(errno));
  }
  // The first failure's reason may be gone by now: one more write brings it back.
  clearerr(stdout);
  errno = 0;
  fputc('\n', stdout);
  fflush(stdout);
  refuse("quillet.out", "%s", strerror(errno != 0 ? errno : EIO));
}

long long powers_of_ten[17];            // 10^0 .. 10^16
long long known_value = 0;              // sum of the known digits times their place values
std::string pattern;                    // the input pattern
std::vector<long long> unknown_places;  // place values of the '?', leftmost first
int32_t modulus;                        // m

// Refuses a modulus that cannot divide: missing, not a number or zero. A number past
// the 32-bit range is read as its nearest end and divides like any other.
static void check_modulus() {
  if (modulus != 0) return;
  if (std::cin.fail())
    refuse("quillet.in", std::cin.eof() ? "no modulus after the pattern"
                                        : "the modulus after the pattern is not a number");
  refuse("quillet.in", "m = 0 cannot divide");
}

// x mod m as the 32-bit division gives it; the least value by -1, which traps on this
// processor, gives 0 like every other value.
static inline int32_t remainder32(int32_t x, int32_t m) { return m == -1 ? 0 : x % m; }

// Sum of digit_j(counter) * places[first + j] for j < count; digit j of the counter
// fills the group's place j, the lowest digit the group's leftmost '?'.
static long long group_value(int32_t counter, size_t first, size_t count) {
  long long sum = 0;
  for (size_t j = 0; j < count; j++) {
    sum += (long long)(counter % 10) * unknown_places[first + j];
    counter /= 10;
  }
  return sum;
}

int main() {
  open_files();
  std::ios_base::sync_with_stdio(false);
  powers_of_ten[0] = 1;
  for (int e = 1; e < 17; e++) powers_of_ten[e] = powers_of_ten[e - 1] * 10;
  std::cin >> pattern >> modulus;

  if (pattern == "?") {
    std::cout << "0\n";
    return finish();
  }
  // Position 0 takes 10^(len-1) from the table of powers.
  if (pattern.size() > 17)
    refuse("quillet.in", "the pattern has %zu characters, above the longest 17", pattern.size());
  const int len = (int)pattern.size();
  for (int i = 0; i < len; i++) {
    if (pattern[i] == '?')
      unknown_places.push_back(powers_of_ten[len - 1 - i]);
    else
      known_value += (long long)(pattern[i] - '0') * powers_of_ten[len - 1 - i];
  }

  const int k = (int)unknown_places.size();
  if (k == len) {
    if (len > 16)
      refuse("quillet.in", "a pattern made only of '?' has %d characters, above the longest 16",
             len);
    // Some multiple of m has exactly len digits unless m exceeds them all.
    if ((long long)modulus < powers_of_ten[len])
      std::cout << "0\n";
    else
      std::cout << powers_of_ten[len - 1] % (long long)modulus << "\n";
    return finish();
  }

  check_modulus();
  const int h = k / 2;
  const bool leading_unknown = pattern[0] == '?';
  const bool first_leads = leading_unknown && h >= 1;
  const bool second_leads = leading_unknown && h == 0;
  int32_t first_count = 1, second_count = 1;
  for (int j = 0; j < h; j++) first_count *= 10;
  for (int j = h; j < k; j++) second_count *= 10;

  std::vector<int32_t> half_residues;
  half_residues.reserve(first_leads ? first_count / 10 * 9 : first_count);
  // Values stay within 2^61 of 0, so their 64-bit remainders never meet the -1 trap.
  for (int32_t c = 0; c < first_count; c++) {
    if (first_leads && c % 10 == 0) continue;
    long long v = known_value + group_value(c, 0, h);
    half_residues.push_back((int32_t)(v % modulus));
  }
  std::sort(half_residues.begin(), half_residues.end());

  int32_t least_remainder = modulus;
  for (int32_t i = 0; i < second_count; i++) {
    if (second_leads && i % 10 == 0) continue;
    long long u = group_value(i, h, k - h);
    int32_t g = (int32_t)(u % modulus);
    // m - g passes -2^31 for a negative m near it: it wraps as in 32-bit arithmetic.
    const int32_t partner = (int32_t)((uint32_t)modulus - (uint32_t)g);
    auto it = std::lower_bound(half_residues.begin(), half_residues.end(), partner);
    int32_t a = it != half_residues.end() ? *it : half_residues.front();
    // The sum passes 2^31 for m above 2^30: it wraps as in 32-bit arithmetic.
    int32_t candidate = remainder32((int32_t)((uint32_t)a + (uint32_t)g), modulus);
    if (candidate < least_remainder) least_remainder = candidate;
  }
  std::cout << least_remainder << "\n";
  return finish();
}
