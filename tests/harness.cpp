/*
 * Implements the harness. Each run gets a fresh directory under /tmp holding a work subdirectory
 * with the given files. The process forks; the child redirects standard input from /dev/null and
 * standard output and error to files beside work, sets a timeout alarm and execs the program. The
 * parent waits, records the exit status or signal, reads TASK.out only when it is a regular file,
 * then deletes the whole tree. The checking helpers build on run_task and describe, and mutate
 * supplies damaged inputs for the seeded tests.
 */
#include "harness.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Kill a run that hangs, so one fault cannot stall the suite.
const int kRunTimeoutSeconds = 300;

// A file that cannot be opened reads as an empty string, so a caller that must tell a missing file
// from an empty one passes EXISTS. The binary mode and rdbuf copy keep NULs and CR bytes as they
// are.
std::string read_file(const std::string& path, bool* exists) {
  std::ifstream in(path, std::ios::binary);
  if (exists) *exists = static_cast<bool>(in);
  if (!in) return "";
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A failed write throws, so gtest reports it as a failure of the current test.
void write_file(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Splits standard error into lines; a last line without its newline counts too.
std::vector<std::string> lines_of(const std::string& text) {
  // For example, "a\nb" gives {"a","b"}, "a\n" gives {"a"}, "" gives no lines and "a\n\n" gives
  // {"a",""}. So a refusal followed by a blank line counts as two lines and fails check_refusal.
  std::vector<std::string> lines;
  std::string::size_type from = 0;
  while (from < text.size()) {
    std::string::size_type end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// Caps inputs in failure messages at 400 bytes plus "...", since mutated inputs can run to
// thousands of bytes.
std::string shown(const std::string& input) {
  return input.size() > 400 ? input.substr(0, 400) + "..." : input;
}

// Names a case in failure messages: the program, the context and the input.
std::string case_name(const std::string& program, const std::string& context,
                      const std::string& input) {
  return program + (context.empty() ? "" : " / " + context) + " on\n" + shown(input);
}

}  // namespace

std::string program_path(const std::string& program) {
  return std::string(BIN_DIR) + "/" + program;
}

std::string source_dir() { return SOURCE_DIR; }

std::string build_dir() { return BUILD_DIR; }

// With no underscore, rfind gives npos and substr returns the whole name.
std::string task_of(const std::string& program) { return program.substr(0, program.rfind('_')); }

std::vector<std::string> all_programs() {
  std::vector<std::string> programs;
  std::istringstream list(ALL_PROGRAMS);
  std::string name;
  // Empty names, from ",," or a trailing comma, are skipped.
  while (std::getline(list, name, ','))
    if (!name.empty()) programs.push_back(name);
  return programs;
}

std::string example_input(const std::string& task) {
  bool exists = false;
  std::string text = read_file(std::string(SOURCE_DIR) + "/examples/" + task + ".in", &exists);
  if (!exists) throw std::runtime_error("no example for " + task);
  return text;
}

// The head goes at offset 0, ftruncate extends the file past it as a hole that reads as NULs, and
// the tail is written at the end. For example, head "aa\n" with 2147483648 zeros and tail "\n"
// gives a file of 2147483652 bytes.
void write_sparse(const std::string& path, const std::string& head, long long zeros,
                  const std::string& tail) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(pwrite(fd, head.data(), head.size(), 0), (ssize_t)head.size());
  ASSERT_EQ(ftruncate(fd, (off_t)(head.size() + zeros)), 0);
  ASSERT_EQ(pwrite(fd, tail.data(), tail.size(), (off_t)(head.size() + zeros)),
            (ssize_t)tail.size());
  close(fd);
}

RunResult run_program(const std::string& program,
                      const std::vector<std::pair<std::string, std::string>>& files,
                      const Setup& setup) {
  // The stdout and stderr files live in root, outside work, so the program's working directory
  // holds only the listed files and SETUP's changes.
  char tmpl[] = "/tmp/run_XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  const std::string root = tmpl;
  const std::string work = root + "/work";
  mkdir(work.c_str(), 0755);
  for (const auto& f : files) write_file(work + "/" + f.first, f.second);
  // Runs after the files are written, so it can change them, for example chmod an input to 0 or
  // replace TASK.out with a link.
  if (setup) setup(work);
  const std::string out_path = root + "/stdout";
  const std::string err_path = root + "/stderr";
  const std::string exe = program_path(program);

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The program finds TASK.in and TASK.out by relative name, so it must start in work; exit 127
    // marks a setup failure.
    if (chdir(work.c_str()) != 0) _exit(127);
    int in = open("/dev/null", O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Sanitizer builds: let a failed allocation throw, as the plain build does.
    setenv("ASAN_OPTIONS", "allocator_may_return_null=1:detect_leaks=0", 0);
    // The alarm survives execv, so a hanging program dies of SIGALRM and shows up as a signal in
    // the result.
    alarm(kRunTimeoutSeconds);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    execv(exe.c_str(), argv);
    // Reached only when execv fails; _exit avoids running the parent's exit handlers in the child.
    _exit(127);
  }
  int status = 0;
  // The wait is repeated until it succeeds, so an interrupting signal does not lose the child's
  // status.
  while (waitpid(pid, &status, 0) < 0) {
  }
  RunResult r;
  // After a signal, exit_code stays at -1.
  if (WIFEXITED(status)) {
    r.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    r.signal = WTERMSIG(status);
  }
  // Only a regular file is read: TASK.out may be a link to a device.
  const std::string output_path = work + "/" + task_of(program) + ".out";
  struct stat info;
  // lstat does not follow links: a TASK.out linked to /dev/full would read NULs without end. For
  // such a link, has_output stays false.
  if (lstat(output_path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    r.output = read_file(output_path, &r.has_output);
  r.out = read_file(out_path, nullptr);
  r.err = read_file(err_path, nullptr);
  std::error_code ignored;
  // A setup may have changed work's permissions; owner rights are added back so remove_all can
  // list and delete its entries. Errors are collected and ignored, so cleanup never throws.
  std::filesystem::permissions(work, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root, ignored);
  return r;
}

RunResult run_task(const std::string& program, const std::string& input) {
  return run_program(program, {{task_of(program) + ".in", input}});
}

RunResult run_without_input(const std::string& program) { return run_program(program, {}); }

std::string describe(const RunResult& r) {
  std::ostringstream ss;
  ss << "exit " << r.exit_code << ", signal " << r.signal << ", output "
     << (r.has_output ? "\"" + shown(r.output) + "\"" : std::string("missing")) << ", stderr \""
     << shown(r.err) << "\", stdout \"" << shown(r.out) << "\"";
  return ss.str();
}

void expect_output(const std::string& program, const std::string& input,
                   const std::string& expected, const std::string& context) {
  // EXPECT rather than ASSERT, so every mismatch of one run is reported together.
  RunResult r = run_task(program, input);
  const std::string where = case_name(program, context, input);
  EXPECT_EQ(r.exit_code, 0) << where << "\n" << describe(r);
  EXPECT_TRUE(r.has_output) << where;
  EXPECT_EQ(r.err, "") << where;
  EXPECT_EQ(r.out, "") << where;
  EXPECT_EQ(r.output, expected) << where;
}

RunResult without_trace(const RunResult& r) {
  RunResult last = r;
  // The search starts before the final newline. For "t1\nt2\nerr\n" it finds the newline after t2
  // and keeps "err\n". With no earlier newline, npos plus one wraps to 0 and the whole text is
  // kept.
  if (r.err.size() > 1) last.err = r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1);
  return last;
}

void check_refusal(const RunResult& r, const std::string& program, const std::string& file,
                   const std::string& fragment, const std::string& where, bool output_checked) {
  const std::string context = where + "\n" + describe(r);
  EXPECT_EQ(r.exit_code, 1) << context;
  EXPECT_EQ(r.out, "") << context;
  if (output_checked) {
    EXPECT_TRUE(r.has_output) << context;
    EXPECT_EQ(r.output, "") << context;
  }
  const std::vector<std::string> lines = lines_of(r.err);
  // ASSERT stops here when standard error is empty, so lines[0] and err.back() below are only read
  // when there is one line.
  ASSERT_EQ(lines.size(), 1u) << context;
  EXPECT_EQ(r.err.back(), '\n') << context;
  const std::string head = program + ": " + file + ": ";
  EXPECT_EQ(lines[0].compare(0, head.size(), head), 0) << "expected \"" << head << "\"\n"
                                                       << context;
  EXPECT_GT(lines[0].size(), head.size()) << "expected what is wrong\n" << context;
  // The fragment is searched only after the "PROGRAM: FILE: " head; an empty fragment, as
  // expect_answer_or_refusal passes, matches any reason.
  EXPECT_NE(lines[0].find(fragment, head.size()), std::string::npos)
      << "expected \"" << fragment << "\"\n"
      << context;
}

void expect_refusal(const std::string& program, const std::string& input,
                    const std::string& fragment, const std::string& context,
                    const std::string& file) {
  const RunResult r = run_task(program, input);
  // An empty FILE stands for the task's input file, such as crosswords.in.
  check_refusal(r, program, file.empty() ? task_of(program) + ".in" : file, fragment,
                case_name(program, context, input));
}

RunResult expect_answer_or_refusal(const std::string& program, const std::string& input,
                                   const std::string& context, bool traces) {
  const RunResult r = run_task(program, input);
  const std::string where = case_name(program, context, input);
  EXPECT_EQ(r.signal, 0) << where << "\n" << describe(r);
  EXPECT_EQ(r.out, "") << where << "\n" << describe(r);
  EXPECT_TRUE(r.has_output) << where << "\n" << describe(r);
  // Any nonzero status goes to check_refusal, which accepts only 1, so another status fails the
  // test.
  if (r.exit_code == 0) {
    if (!traces) {
      EXPECT_EQ(r.err, "") << where << "\n" << describe(r);
    }
  } else {
    check_refusal(traces ? without_trace(r) : r, program, task_of(program) + ".in", "", where);
  }
  return r;
}

std::string mutate(const std::string& input, std::mt19937& rng) {
  // With n of 0 the modulus becomes 1, so pick returns 0 instead of dividing by zero.
  auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % (n == 0 ? 1 : n)); };
  // Spans of the number tokens: a digit run with its sign.
  std::vector<std::pair<size_t, size_t>> numbers;
  // A minus sign belongs to a number only when a digit follows it. For "x -12 7" the spans are
  // (2,3) and (6,1); "a-b" has none.
  for (size_t i = 0; i < input.size();) {
    size_t from = i;
    if (input[i] == '-' && i + 1 < input.size() && isdigit((unsigned char)input[i + 1])) i++;
    if (isdigit((unsigned char)input[i])) {
      while (i < input.size() && isdigit((unsigned char)input[i])) i++;
      numbers.push_back({from, i - from});
    } else {
      i = from + 1;
    }
  }
  static const char* const extremes[] = {"0",
                                         "-1",
                                         "1",
                                         "2147483647",
                                         "-2147483648",
                                         "2147483648",
                                         "4294967295",
                                         "4294967296",
                                         "9223372036854775807",
                                         "-9223372036854775808",
                                         "18446744073709551616",
                                         "65535",
                                         "65536",
                                         "32767",
                                         "32768",
                                         "-32769",
                                         "99999999999999999999999999"};
  std::string s = input;
  // Cases 2 and 3 share one branch, so replacing a number with an extreme is twice as likely as
  // each other damage.
  switch (rng() % 7) {
    case 0:  // cut short
      return s.substr(0, pick(s.size()));
    case 1: {  // one byte replaced by garbage, a high byte or NUL
      // An empty input still becomes non-empty, as a lone high byte.
      if (s.empty()) return "\x80";
      static const char garbage[] = {'x',  '#',  '-',    '.',    '?',   ' ',
                                     '\n', '\0', '\x80', '\xff', '\xe9'};
      s[pick(s.size())] = garbage[pick(sizeof garbage)];
      return s;
    }
    case 2:  // a number pushed to an extreme of its width
    case 3: {
      // With no number to replace, a value just past the signed 32-bit maximum is appended
      // instead.
      if (numbers.empty()) return s + " 2147483648";
      const auto& span = numbers[pick(numbers.size())];
      return s.substr(0, span.first) + extremes[pick(sizeof extremes / sizeof *extremes)] +
             s.substr(span.first + span.second);
    }
    case 4: {  // a number made of a long run of digits
      if (numbers.empty()) return s + std::string(400, '7');
      const auto& span = numbers[pick(numbers.size())];
      return s.substr(0, span.first) + std::string(1 + pick(3000), '9') +
             s.substr(span.first + span.second);
    }
    case 5: {  // a token made long: one of its characters repeated
      if (s.empty()) return std::string(5000, 'A');
      size_t at = pick(s.size());
      return s.substr(0, at) + std::string(1 + pick(6000), s[at]) + s.substr(at);
    }
    default: {  // random bytes inserted
      std::string junk;
      for (size_t k = 1 + pick(8); k > 0; k--) junk.push_back(static_cast<char>(rng()));
      // The position runs from 0 to the length inclusive, so the junk may land at the very end.
      return s.insert(pick(s.size() + 1), junk);
    }
  }
}
