// Runs one program binary in a fresh temporary directory and collects what it left.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct RunResult {
  int exit_code = -1;       // exit status, or -1 when a signal ended the run
  int signal = 0;           // the signal that ended the run, 0 after a normal exit
  bool has_output = false;  // whether TASK.out exists after the run
  std::string output;       // bytes of TASK.out
  std::string err;          // standard error
  std::string out;          // standard output
};

// Full path of a program in the build's bin directory.
std::string program_path(const std::string& program);

// The task word of a program: "array" for "array_a".
std::string task_of(const std::string& program);

// Runs the program with no arguments and no standard input in a new directory
// holding exactly the given files (name, contents); the directory is removed after.
RunResult run_program(const std::string& program,
                      const std::vector<std::pair<std::string, std::string>>& files);

// Runs the program with INPUT as its TASK.in.
RunResult run_task(const std::string& program, const std::string& input);

// Runs the program without any input file.
RunResult run_without_input(const std::string& program);

// A printable form of a run, for failure messages.
std::string describe(const RunResult& r);

// Runs the program on INPUT and checks a normal run: exit status 0, nothing on
// standard error or standard output, and TASK.out holding exactly EXPECTED.
// CONTEXT names the case in failure messages.
void expect_output(const std::string& program, const std::string& input,
                   const std::string& expected, const std::string& context = "");
