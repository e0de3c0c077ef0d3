/*
 * Wraps each created file so that a successful commit or revert calls the shared callback. The
 * other calls pass straight through, and every result reaches the caller unchanged.
 */
#include "dosfs/watched_files.h"

namespace dosfs {
namespace {

class WatchedOutput : public OutputFile {
 public:
  WatchedOutput(std::unique_ptr<OutputFile> file, std::shared_ptr<std::function<void()>> changed)
      : file_(std::move(file)), changed_(std::move(changed)) {}

  bool Write(const uint8_t* data, size_t size) override { return file_->Write(data, size); }
  bool Prepare() override { return file_->Prepare(); }
  bool Commit() override { return Told(file_->Commit()); }
  bool CommitRevertibly() override { return Told(file_->CommitRevertibly()); }
  bool Revert() override { return Told(file_->Revert()); }
  std::optional<FileIdentity> Replaces() const override { return file_->Replaces(); }
  int LastError() const override { return file_->LastError(); }

 private:
  bool Told(bool done) {
    // The callback runs before the commit returns to its caller. A failed step calls nothing, and
    // an empty function is skipped, since calling one would throw.
    if (done && *changed_) (*changed_)();
    return done;
  }

  std::unique_ptr<OutputFile> file_;
  std::shared_ptr<std::function<void()>> changed_;
};

}  // namespace

std::unique_ptr<OutputFile> WatchedFiles::Create(std::string_view name, int* error) {
  std::unique_ptr<OutputFile> file = files_.Create(name, error);
  // The wrapped service has already set *error.
  if (!file) return nullptr;
  return std::make_unique<WatchedOutput>(std::move(file), changed_);
}

}  // namespace dosfs
