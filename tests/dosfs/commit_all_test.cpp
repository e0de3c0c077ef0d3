/*
 * Drives CommitAll over three fake outputs that write to one shared log, so that the order of
 * calls across all of them can be compared as text. Each case names at most one step to fail and
 * gives the expected result, the index of the failing output and the whole log.
 */
#include "dosfs/commit_all.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dosfs {
namespace {

// An output that writes down what is asked of it and fails where it is told to.
class LoggedOutput : public OutputFile {
 public:
  LoggedOutput(std::string name, std::string* log, std::string fails_at)
      : name_(std::move(name)), log_(log), fails_at_(std::move(fails_at)) {}
  bool Write(const uint8_t*, size_t) override { return true; }
  bool Prepare() override { return Step("prepare"); }
  bool Commit() override { return Step("commit"); }
  // Logged under the same word as Commit, so the log does not tell which of the two was called.
  bool CommitRevertibly() override { return Step("commit"); }
  bool Revert() override { return Step("revert"); }
  int LastError() const override { return error_; }

 private:
  bool Step(const std::string& step) {
    *log_ += name_ + "." + step + " ";
    if (step != fails_at_) return true;
    error_ = error::DiskWrite;
    return false;
  }
  std::string name_;
  std::string* log_;
  std::string fails_at_;
  int error_ = error::None;
};

TEST(CommitAll, PreparesEveryFileFirstAndRevertsWhatWasCommittedWhenOneFails) {
  struct Case {
    const char* failing;  // "B.commit": B fails to commit
    bool ok;
    size_t failed;
    const char* log;
  };
  // When C, at index 2, fails to commit, B is reverted before A, the opposite of the commit order,
  // and C itself is not reverted. A failed prepare ends the run with nothing committed and so
  // nothing to revert.
  for (const Case& c : {
           Case{"", true, 0, "A.prepare B.prepare C.prepare A.commit B.commit C.commit "},
           Case{"A.prepare", false, 0, "A.prepare "},
           Case{"C.prepare", false, 2, "A.prepare B.prepare C.prepare "},
           Case{"A.commit", false, 0, "A.prepare B.prepare C.prepare A.commit "},
           Case{"C.commit", false, 2,
                "A.prepare B.prepare C.prepare A.commit B.commit C.commit B.revert A.revert "},
       }) {
    SCOPED_TRACE(c.failing);
    std::string log;
    std::vector<std::unique_ptr<LoggedOutput>> outputs;
    std::vector<OutputFile*> set;
    for (const char* name : {"A", "B", "C"}) {
      const std::string failing = c.failing;
      // For "C.commit" only output C matches at position 0, and dropping the letter and the dot
      // leaves "commit" as its failing step.
      const std::string step = failing.rfind(name, 0) == 0 ? failing.substr(2) : "";
      outputs.push_back(std::make_unique<LoggedOutput>(name, &log, step));
      set.push_back(outputs.back().get());
    }
    // 99 is no index into a set of three, so a failure that leaves this variable unset does not
    // pass as a right answer.
    size_t failed = 99;
    EXPECT_EQ(CommitAll(set, &failed), c.ok);
    if (!c.ok) {
      EXPECT_EQ(failed, c.failed);
    }
    EXPECT_EQ(log, c.log);
  }
}

}  // namespace
}  // namespace dosfs
