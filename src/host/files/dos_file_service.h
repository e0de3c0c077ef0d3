// The file service on Linux: DOS names resolved as a DOS user expects, created files replaced
// whole or not at all (create_output.h says how, and when a file is written in place instead).
#pragma once

#include "dosfs/file_service.h"
#include "host/files/low_level_io.h"

namespace dosfs {

class DosFileService : public FileService {
 public:
  DosFileService() : DosFileService(SystemIo()) {}
  // Tests pass system calls that fail on purpose.
  explicit DosFileService(LowLevelIo io) : io_(std::make_shared<const LowLevelIo>(std::move(io))) {}

  std::unique_ptr<InputFile> OpenRead(std::string_view name, int* error) override;
  std::unique_ptr<OutputFile> Create(std::string_view name, int* error) override;
  std::vector<std::string> FindFiles(std::string_view pattern) override;
  bool FileExists(std::string_view pattern) override;
  std::optional<FileIdentity> Identify(std::string_view name) override;
  int64_t FileSize(std::string_view name) override;

 private:
  // Shared with the open files, which may outlive the service.
  std::shared_ptr<const LowLevelIo> io_;
};

}  // namespace dosfs
