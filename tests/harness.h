// Runs one program binary in a fresh temporary directory and collects what it left.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

struct RunResult {
  int exit_code = -1;       // exit status, or -1 when a signal ended the run
  int signal = 0;           // the signal that ended the run, 0 after a normal exit
  bool has_output = false;  // whether TASK.out is a regular file after the run
  std::string output;       // bytes of TASK.out
  std::string err;          // standard error
  std::string out;          // standard output
};

// Full path of a program in the build's bin directory.
std::string program_path(const std::string& program);

// The source tree and the build directory of this build.
std::string source_dir();
std::string build_dir();

// The task word of a program: "array" for "array_a".
std::string task_of(const std::string& program);

// Every program of the build, in build order.
std::vector<std::string> all_programs();

// The example input of a task, examples/TASK.in.
std::string example_input(const std::string& task);

// Writes a file of HEAD, then ZEROS NUL bytes left as a hole, then TAIL: an input of
// gigabytes that takes no disk space.
void write_sparse(const std::string& path, const std::string& head, long long zeros,
                  const std::string& tail);

// Prepares a run's directory beyond its files: links, directories, permissions.
using Setup = std::function<void(const std::string& dir)>;

// Runs the program with no arguments and no standard input in a new directory
// holding exactly the given files (name, contents), then SETUP's changes; the
// directory is removed after.
RunResult run_program(const std::string& program,
                      const std::vector<std::pair<std::string, std::string>>& files,
                      const Setup& setup = nullptr);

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

// R with standard error cut to its last line: a refusal after a program's trace lines.
RunResult without_trace(const RunResult& r);

// Checks that R is a refusal: exit status 1, nothing on standard output, an
// empty TASK.out (unless OUTPUT_CHECKED is false, for an output that is no
// regular file), and standard error exactly one line "PROGRAM: FILE: ..."
// that says what is wrong and contains FRAGMENT. WHERE names the case in failure messages.
void check_refusal(const RunResult& r, const std::string& program, const std::string& file,
                   const std::string& fragment, const std::string& where,
                   bool output_checked = true);

// Runs the program on INPUT and checks that it refuses it, naming FILE (the
// task's input file when empty) and FRAGMENT.
void expect_refusal(const std::string& program, const std::string& input,
                    const std::string& fragment, const std::string& context = "",
                    const std::string& file = "");

// Runs the program on INPUT and checks that it either answers (exit status 0,
// nothing on standard error or output) or refuses by the contract; never a
// signal, a sanitizer report or another status. With TRACES a normal run may
// write to standard error, and a refusal is its last line. Returns the run.
RunResult expect_answer_or_refusal(const std::string& program, const std::string& input,
                                   const std::string& context = "", bool traces = false);

// One random damage to a valid input: cut short, a byte replaced by garbage, a
// high byte or NUL, a number replaced by an extreme of the 32- or 64-bit range
// or by a long run of digits, or a token or line made long.
std::string mutate(const std::string& input, std::mt19937& rng);
