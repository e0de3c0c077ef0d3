// A started editor on a test host, with a recovery directory of its own, and a look from
// another process (as an ended or a running zorva would be).
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "editor/core/editor.h"
#include "editor/session/startup.h"
#include "support/memory_files.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace zorva::testing {

class RecoveryTest : public ::testing::Test {
 protected:
  RecoveryTest() : editor(std::make_unique<Editor>(host, files)) { StartEditor(*editor, {}); }

  std::string Directory() const { return dir / "state/zorva"; }

  static mode_t Mode(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  // Which file a name leads to now: a record written again is a new file.
  static ino_t Inode(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  }

  // Runs body in a child process and returns its exit code (or 128 + the signal that ended
  // it), so a test can hold a lock, or be another user, apart from this process.
  static int InChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  TestHost host;
  MemoryFiles files;
  std::unique_ptr<Editor> editor;
  Editor& e() { return *editor; }
  TempDir dir;
};

}  // namespace zorva::testing
