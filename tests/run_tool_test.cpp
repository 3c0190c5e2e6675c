// tools/run with a task word: every variant of the task on one input, and the
// line that groups the variants whose output files are byte-identical; the
// names tools/run and tools/bench do not know.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "harness.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string text;  // standard output and standard error together
};

// Runs TOOL (run or bench) with ARGS against this build's programs.
ToolRun run_tool(const std::string& args, const std::string& tool = "run") {
  const std::string command = "BUILD_DIR='" + build_dir() + "' '" + source_dir() + "/tools/" +
                              tool + "' " + args + " 2>&1 </dev/null";
  ToolRun r;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.text.append(buffer, got);
  const int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The line of TEXT that starts with PREFIX, or "".
std::string line_starting(const std::string& text, const std::string& prefix) {
  std::string::size_type at = text.rfind("\n" + prefix);
  if (at == std::string::npos) return "";
  at++;
  return text.substr(at, text.find('\n', at) - at);
}

TEST(RunTool, TaskRunsEveryVariantOnTheExample) {
  const ToolRun r = run_tool("orvane");
  ASSERT_EQ(r.status, 0) << r.text;
  for (const char* program :
       {"orvane_a", "orvane_b", "orvane_c", "orvane_d", "orvane_e", "orvane_f"})
    EXPECT_NE(r.text.find(std::string("== ") + program + ": exit status 0, "), std::string::npos)
        << program << "\n"
        << r.text;
  EXPECT_EQ(line_starting(r.text, "same output: "),
            "same output: orvane_a orvane_b orvane_c orvane_d orvane_e orvane_f")
      << r.text;
}

// "RRR 3": the non-strict bound answers YES, the strict one NO.
TEST(RunTool, VariantsThatDifferAreGroupedApart) {
  char name[] = "/tmp/run_tool_XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  std::ofstream(name) << "RRR 3\n";
  const ToolRun r = run_tool(std::string("searching ") + name);
  std::remove(name);
  ASSERT_EQ(r.status, 0) << r.text;
  EXPECT_NE(r.text.find("== searching_a: exit status 0, "), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("YES\n== searching_b: exit status 0, "), std::string::npos) << r.text;
  EXPECT_EQ(line_starting(r.text, "same output: "), "same output: searching_a | searching_b")
      << r.text;
}

TEST(RunTool, UnknownNameListsTasksAndPrograms) {
  const ToolRun r = run_tool("orvane_z");
  EXPECT_EQ(r.status, 2) << r.text;
  EXPECT_NE(r.text.find("orvane_z is neither a task nor a program"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("tasks: amulet array beasts"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find(" orvane_f "), std::string::npos) << r.text;
}

// A task without benchmarks and a name that is no task: one line each, the
// benchmarked tasks listed, status 2, nothing measured.
TEST(BenchTool, NameWithoutBenchmarksListsTheBenchmarkedTasks) {
  const struct {
    const char* args;
    const char* line;
  } cases[] = {
      {"suitcase", "tools/bench: suitcase is a task without benchmarks\n"},
      {"nosuch", "tools/bench: nosuch is not a task\n"},
      {"--repeat 1 array nosuch", "tools/bench: nosuch is not a task\n"},
  };
  for (const auto& c : cases) {
    const ToolRun r = run_tool(c.args, "bench");
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.text;
    EXPECT_EQ(r.text.rfind(c.line, 0), 0u) << c.args << "\n" << r.text;
    EXPECT_NE(r.text.find("\ntasks with benchmarks: array beasts circles "), std::string::npos)
        << c.args << "\n"
        << r.text;
    EXPECT_EQ(r.text.find("Traceback"), std::string::npos) << c.args << "\n" << r.text;
    EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 2) << c.args << "\n" << r.text;
  }
}

}  // namespace
