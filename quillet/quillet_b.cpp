// quillet_b: least remainder modulo m of a number pattern of digits and '?',
// over all fillings of the '?' without a leading zero (the pattern "?" alone may be 0).
// Method: meet in the middle over the two halves of the number. The pattern is cut into
// the first floor(len/2) and the last ceil(len/2) characters; every filling of each half
// is enumerated recursively into a table of remainders, the left table is scaled by
// 10^ceil(len/2) mod m, both are sorted, and two pointers moving in opposite directions
// find the least sum modulo m.
// Conventions: pattern up to 18 characters (a half's value is signed 32-bit), m up to
// 2^30, remainders and their sums in signed 32-bit; answer ends with std::endl.
// A longer pattern, a half with more fillings than a table can hold, and a modulus that
// is missing, not a number or zero are refused. A negative m is answered as the division
// computes it, each remainder taking the sign of its value.
// Cost: O(F log F) time for F fillings of the larger half, one 4-byte entry per filling.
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

// A refusal: one line "quillet_b: FILE: what is wrong" on standard error, an
// empty "quillet.out" (no partial answer stays) and exit status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void refuse(const char* file, const char* format, ...) {
  char what[256];
  va_list args;
  va_start(args, format);
  vsnprintf(what, sizeof what, format, args);
  va_end(args);
  fprintf(stderr, "quillet_b: %s: %s\n", file, what);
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

int32_t modulus;           // m
std::string current_part;  // copy of the half being enumerated
int32_t part_length;       // length of current_part
bool leading_part;         // the half being enumerated holds the number's first position
int32_t fill_count;        // next free slot of the table being filled

// Most 32-bit entries one table may hold: the largest vector of them on a 32-bit platform.
const int32_t kTableCapacity = 536870911;

// x mod m as the 32-bit division gives it; the least value by -1, which traps on this
// processor, gives 0 like every other value (a half's value may wrap to -2^31).
static inline int32_t remainder32(int32_t x, int32_t m) { return m == -1 ? 0 : x % m; }

// a + b with the wrap of 32-bit arithmetic, for sums of remainders when m is above 2^30.
static inline int32_t wrapped_sum(int32_t a, int32_t b) {
  return (int32_t)((uint32_t)a + (uint32_t)b);
}

// value * 10 + digit with the wrap of 32-bit arithmetic: characters other than digits
// enter by their code and may carry a half's value past 2^31.
static inline int32_t appended(int32_t value, int32_t digit) {
  return (int32_t)((uint32_t)value * 10u + (uint32_t)digit);
}

// Number of fillings of a half; a leading '?' takes only 1 to 9.
int32_t count_fillings(const std::string& part, bool leading) {
  if (part.empty()) return 1;
  int32_t count = 1;
  size_t from = 0;
  if (leading && part[0] == '?') {
    count = 9;
    from = 1;
  }
  for (size_t i = from; i < part.size(); i++)
    if (part[i] == '?') count *= 10;
  return count;
}

// Writes the remainder of every filling of current_part from pos on, given the value of
// the characters before pos, into out, in ascending order of the filled values.
void enumerate_fillings(int32_t pos, int32_t value, std::vector<int32_t>& out) {
  while (pos < part_length && current_part[pos] != '?') {
    value = appended(value, current_part[pos] - '0');
    pos++;
  }
  if (pos == part_length) {
    out[fill_count] = remainder32(value, modulus);
    fill_count++;
    return;
  }
  int32_t first_digit = (pos == 0 && leading_part) ? 1 : 0;
  for (int32_t d = first_digit; d <= 9; d++) enumerate_fillings(pos + 1, appended(value, d), out);
}

// Fills out with the remainders of all fillings of one half.
void collect_residues(const std::string& part, bool leading, std::vector<int32_t>& out) {
  leading_part = leading;
  current_part = part;
  part_length = (int32_t)current_part.size();
  int32_t n = count_fillings(current_part, leading_part);
  std::vector<int32_t>(n).swap(out);
  fill_count = 0;
  enumerate_fillings(0, 0, out);
}

// Replaces every entry e by e * factor mod m, then sorts ascending.
void scale_residues(std::vector<int32_t>& residues, int32_t factor, int32_t m) {
  for (int32_t& e : residues) e = (int32_t)((long long)e * (long long)factor % m);
  std::sort(residues.begin(), residues.end());
}

// 10^n, 1 for n <= 0. Unused.
int32_t power_of_ten(int32_t n) {
  int32_t p = 1;
  for (int32_t i = 0; i < n; i++) p *= 10;
  return p;
}

// Number of '?' in s. Unused.
int32_t count_unknown(const std::string& s) {
  int32_t count = 0;
  for (char c : s)
    if (c == '?') count++;
  return count;
}

int main() {
  open_files();
  std::string pattern;
  std::vector<int32_t> left_residues, right_residues;
  std::cin >> pattern >> modulus;

  // A half's value and the scale 10^ceil(len/2) are signed 32-bit.
  if (pattern.size() > 18)
    refuse("quillet.in", "the pattern has %zu characters, above the longest 18", pattern.size());
  const int32_t n = (int32_t)pattern.size();
  const std::string left = pattern.substr(0, n / 2), right = pattern.substr(n / 2);
  const int32_t left_count = count_fillings(left, true), right_count = count_fillings(right, false);
  if (left_count > kTableCapacity)
    refuse("quillet.in", "the left half of the pattern has %d fillings, above the capacity %d",
           left_count, kTableCapacity);
  if (right_count > kTableCapacity)
    refuse("quillet.in", "the right half of the pattern has %d fillings, above the capacity %d",
           right_count, kTableCapacity);
  // Every remainder divides by m: missing, not a number or zero is refused. A number past
  // the 32-bit range is read as its nearest end and divides like any other.
  if (modulus == 0) {
    if (pattern.empty()) refuse("quillet.in", "no pattern");
    if (std::cin.fail())
      refuse("quillet.in", std::cin.eof() ? "no modulus after the pattern"
                                          : "the modulus after the pattern is not a number");
    refuse("quillet.in", "m = 0 cannot divide");
  }
  collect_residues(left, true, left_residues);
  collect_residues(right, false, right_residues);

  int32_t p = 1;
  for (int32_t e = 0; e < (n + 1) / 2; e++) p *= 10;
  std::sort(right_residues.begin(), right_residues.end());
  scale_residues(left_residues, p % modulus, modulus);

  const int32_t m = modulus;
  int32_t least_remainder = remainder32(wrapped_sum(left_residues[0], right_residues[0]), m);
  int32_t i = (int32_t)left_residues.size() - 2;
  for (int32_t r : right_residues) {
    while (i >= 0 && wrapped_sum(left_residues[i], r) >= m) i--;
    int32_t candidate = remainder32(wrapped_sum(r, left_residues[i + 1]), m);
    if (candidate < least_remainder) least_remainder = candidate;
  }
  std::cout << least_remainder << std::endl;
  return finish();
}
