// Every program's handling of its two files: an input that cannot be read and
// an answer that cannot be written are refused, with the system's reason on
// standard error, exit status 1 and no answer left in the output file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "harness.h"

namespace {

class FileErrors : public ::testing::TestWithParam<std::string> {
 protected:
  std::string program() const { return GetParam(); }
  std::string task() const { return task_of(GetParam()); }
  std::string input_name() const { return task() + ".in"; }
  std::string output_name() const { return task() + ".out"; }
};

TEST_P(FileErrors, MissingInputIsRefusedAndEmptiesAnEarlierAnswer) {
  check_refusal(run_without_input(program()), program(), input_name(), "No such file or directory",
                "no input file");
  const RunResult r = run_program(program(), {{output_name(), "an earlier run's answer\n"}});
  check_refusal(r, program(), input_name(), "No such file or directory",
                "no input file, an earlier answer left");
}

TEST_P(FileErrors, InputThatIsADirectoryIsRefused) {
  const std::string in = input_name();
  const RunResult r = run_program(
      program(), {}, [&](const std::string& dir) { mkdir((dir + "/" + in).c_str(), 0755); });
  check_refusal(r, program(), in, "Is a directory", "input a directory");
}

TEST_P(FileErrors, UnreadableInputIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const std::string in = input_name();
  const RunResult r =
      run_program(program(), {{in, example_input(task())}},
                  [&](const std::string& dir) { chmod((dir + "/" + in).c_str(), 0); });
  check_refusal(r, program(), in, "Permission denied", "input unreadable");
}

TEST_P(FileErrors, FullDiskIsRefused) {
  const std::string out = output_name();
  const RunResult r =
      run_program(program(), {{input_name(), example_input(task())}}, [&](const std::string& dir) {
        ASSERT_EQ(symlink("/dev/full", (dir + "/" + out).c_str()), 0);
      });
  // beasts_c's trace lines come before the refusal; the refusal is the last line.
  check_refusal(program() == "beasts_c" ? without_trace(r) : r, program(), out,
                "No space left on device", "output on a full device", false);
}

TEST_P(FileErrors, OutputThatCannotBeOpenedIsRefused) {
  const std::string out = output_name();
  const RunResult r =
      run_program(program(), {{input_name(), example_input(task())}},
                  [&](const std::string& dir) { mkdir((dir + "/" + out).c_str(), 0755); });
  check_refusal(r, program(), out, "Is a directory", "output a directory", false);
}

TEST_P(FileErrors, AnEarlierAnswerIsReplaced) {
  const std::string input = example_input(task());
  const RunResult fresh = run_task(program(), input);
  ASSERT_EQ(fresh.exit_code, 0) << describe(fresh);
  const RunResult r = run_program(
      program(), {{input_name(), input}, {output_name(), std::string(10000, '#') + "\n"}});
  EXPECT_EQ(r.exit_code, 0) << describe(r);
  // quillet_d's answer depends on the machine's speed; it never holds '#'.
  if (program() != "quillet_d") {
    EXPECT_EQ(r.output, fresh.output) << describe(r);
  }
  EXPECT_EQ(r.output.find('#'), std::string::npos) << describe(r);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, FileErrors, ::testing::ValuesIn(all_programs()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
