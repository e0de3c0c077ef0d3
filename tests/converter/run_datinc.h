// Runs the built datinc in a directory and collects what it printed and its exit code.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace datinc::testing {

inline const char DatincBinary[] = ZORVA_BINARY_DIR "/apps/datinc/datinc";

struct RunResult {
  std::string out;  // standard output
  std::string err;  // standard error
  int exit_code = -1;
};

inline std::string Drain(int fd) {
  std::string text;
  char buffer[4096];
  for (long n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(fd);
  return text;
}

// Runs a program; a program that cannot be started fails the test with its path and the
// reason, rather than passing an exit code of 127 for the test to puzzle over.
inline RunResult RunProgram(const std::string& program, const std::string& directory,
                            const std::vector<std::string>& args) {
  int out_pipe[2], err_pipe[2], exec_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0 || ::pipe2(exec_pipe, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "cannot make pipes: " << std::strerror(errno);
    return {};
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out_pipe[1], 1);
    ::dup2(err_pipe[1], 2);
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    ::close(exec_pipe[0]);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (::chdir(directory.c_str()) == 0) ::execv(program.c_str(), argv.data());
    // Only reached when the program did not start: tell the parent why.
    const int why = errno;
    (void)!::write(exec_pipe[1], &why, sizeof why);
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  ::close(exec_pipe[1]);
  RunResult result;
  // The messages are short; the pipes never fill before the program ends.
  result.out = Drain(out_pipe[0]);
  result.err = Drain(err_pipe[0]);
  int why = 0;
  const bool not_started = ::read(exec_pipe[0], &why, sizeof why) == sizeof why;
  ::close(exec_pipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (not_started) {
    ADD_FAILURE() << "cannot run " << program << " in " << directory << ": " << std::strerror(why);
    return result;
  }
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A cross tree's tests run under an emulator, and so does the datinc they start: then
// ZORVA_TEST_EMULATOR is the emulator's command, its words separated by spaces.
inline RunResult RunDatinc(const std::string& directory, const std::vector<std::string>& args) {
#ifdef ZORVA_TEST_EMULATOR
  std::vector<std::string> words;
  std::istringstream command(ZORVA_TEST_EMULATOR);
  for (std::string word; command >> word;) words.push_back(word);
  const std::string emulator = words.front();
  words.erase(words.begin());
  words.push_back(DatincBinary);
  words.insert(words.end(), args.begin(), args.end());
  return RunProgram(emulator, directory, words);
#else
  return RunProgram(DatincBinary, directory, args);
#endif
}

}  // namespace datinc::testing
