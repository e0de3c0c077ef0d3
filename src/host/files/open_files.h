// The open files the service hands out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dosfs/file_service.h"
#include "host/files/low_level_io.h"
#include "host/files/writeback.h"

namespace dosfs {

class PosixInputFile : public InputFile {
 public:
  PosixInputFile(int fd, std::shared_ptr<const LowLevelIo> io) : fd_(fd), io_(std::move(io)) {}
  ~PosixInputFile() override;
  long Read(uint8_t* buffer, size_t size) override;
  int LastError() const override { return error_; }

 private:
  int fd_;
  std::shared_ptr<const LowLevelIo> io_;
  int error_ = error::None;
};

// Writes go to a temporary file beside the target; Commit makes it the target.
class AtomicOutputFile : public OutputFile {
 public:
  AtomicOutputFile(int fd, std::string temp_path, std::string target_path,
                   std::shared_ptr<const LowLevelIo> io);
  ~AtomicOutputFile() override;
  bool Write(const uint8_t* data, size_t size) override;
  bool Commit() override;
  int LastError() const override { return error_; }

 private:
  enum class State { Open, Committed, Failed };
  bool WriteThrough(const uint8_t* data, size_t size);
  bool FlushBuffer();
  bool Fail(int dos_error);

  int fd_;
  std::string temp_path_;
  std::string target_path_;
  std::shared_ptr<const LowLevelIo> io_;
  State state_ = State::Open;
  int error_ = error::None;
  // Small writes (the editor writes text line by line) are gathered into large ones.
  std::vector<uint8_t> buffer_;
  size_t written_ = 0;  // bytes handed to the system so far
  Writeback writeback_;
};

}  // namespace dosfs
