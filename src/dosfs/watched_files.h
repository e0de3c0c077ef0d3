// A file service that tells whenever a write has completed: every file service call goes to
// the service it wraps, and each OutputFile whose Commit (or Revert) succeeds calls `changed`
// once that file is in place. The web page uses it to copy its files to the browser's storage
// and to show the new list after every save.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dosfs/file_service.h"

namespace dosfs {

class WatchedFiles : public FileService {
 public:
  WatchedFiles(FileService& files, std::function<void()> changed)
      : files_(files), changed_(std::make_shared<std::function<void()>>(std::move(changed))) {}

  std::unique_ptr<InputFile> OpenRead(std::string_view name, int* error) override {
    return files_.OpenRead(name, error);
  }
  std::unique_ptr<OutputFile> Create(std::string_view name, int* error) override;
  std::vector<std::string> FindFiles(std::string_view pattern) override {
    return files_.FindFiles(pattern);
  }
  bool FileExists(std::string_view pattern) override { return files_.FileExists(pattern); }
  std::optional<FileIdentity> Identify(std::string_view name) override {
    return files_.Identify(name);
  }
  int64_t FileSize(std::string_view name) override { return files_.FileSize(name); }

 private:
  FileService& files_;
  // Shared with the files being written, which may outlive the service.
  std::shared_ptr<std::function<void()>> changed_;
};

}  // namespace dosfs
