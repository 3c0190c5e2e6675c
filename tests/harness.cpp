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
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Kill a run that hangs, so one fault cannot stall the suite.
const int kRunTimeoutSeconds = 300;

std::string read_file(const std::string& path, bool* exists) {
  std::ifstream in(path, std::ios::binary);
  if (exists) *exists = static_cast<bool>(in);
  if (!in) return "";
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

void remove_tree(const std::string& dir) {
  std::string cmd = "rm -rf '" + dir + "'";
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cannot remove %s\n", dir.c_str());
}

}  // namespace

std::string program_path(const std::string& program) {
  return std::string(BIN_DIR) + "/" + program;
}

std::string task_of(const std::string& program) { return program.substr(0, program.rfind('_')); }

RunResult run_program(const std::string& program,
                      const std::vector<std::pair<std::string, std::string>>& files) {
  char tmpl[] = "/tmp/run_XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  const std::string root = tmpl;
  const std::string work = root + "/work";
  mkdir(work.c_str(), 0755);
  for (const auto& f : files) write_file(work + "/" + f.first, f.second);
  const std::string out_path = root + "/stdout";
  const std::string err_path = root + "/stderr";
  const std::string exe = program_path(program);

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(work.c_str()) != 0) _exit(127);
    int in = open("/dev/null", O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Sanitizer builds: let a failed allocation throw, as the plain build does.
    setenv("ASAN_OPTIONS", "allocator_may_return_null=1:detect_leaks=0", 0);
    alarm(kRunTimeoutSeconds);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    execv(exe.c_str(), argv);
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  RunResult r;
  if (WIFEXITED(status)) {
    r.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    r.signal = WTERMSIG(status);
  }
  r.output = read_file(work + "/" + task_of(program) + ".out", &r.has_output);
  r.out = read_file(out_path, nullptr);
  r.err = read_file(err_path, nullptr);
  remove_tree(root);
  return r;
}

RunResult run_task(const std::string& program, const std::string& input) {
  return run_program(program, {{task_of(program) + ".in", input}});
}

RunResult run_without_input(const std::string& program) { return run_program(program, {}); }

std::string describe(const RunResult& r) {
  std::ostringstream ss;
  ss << "exit " << r.exit_code << ", signal " << r.signal << ", output "
     << (r.has_output ? "\"" + r.output + "\"" : std::string("missing")) << ", stderr \"" << r.err
     << "\", stdout \"" << r.out << "\"";
  return ss.str();
}

void expect_output(const std::string& program, const std::string& input,
                   const std::string& expected, const std::string& context) {
  // Long inputs are cut in messages; the case still names itself.
  const std::string shown = input.size() > 400 ? input.substr(0, 400) + "..." : input;
  RunResult r = run_task(program, input);
  const std::string where = program + (context.empty() ? "" : " / " + context) + " on\n" + shown;
  EXPECT_EQ(r.exit_code, 0) << where << "\n" << describe(r);
  EXPECT_TRUE(r.has_output) << where;
  EXPECT_EQ(r.err, "") << where;
  EXPECT_EQ(r.out, "") << where;
  EXPECT_EQ(r.output, expected) << where;
}
