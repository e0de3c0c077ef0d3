// Input and output files in memory, for driving the include writer without a disk; a read or
// write can be made to fail at a chosen point.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "dosfs/file_service.h"

namespace datinc::testing {

class StringInput : public dosfs::InputFile {
 public:
  // Each Read returns at most chunk bytes, to show that short reads are no end of file.
  explicit StringInput(std::string bytes, size_t chunk = SIZE_MAX)
      : bytes_(std::move(bytes)), chunk_(chunk) {}
  std::optional<size_t> fail_after;  // a read beyond this many bytes fails

  long Read(uint8_t* buffer, size_t size) override {
    if (fail_after && pos_ >= *fail_after) {
      error_ = dosfs::error::DiskRead;
      return -1;
    }
    size_t n = std::min({size, chunk_, bytes_.size() - pos_});
    std::copy_n(bytes_.data() + pos_, n, buffer);
    pos_ += n;
    return static_cast<long>(n);
  }
  int LastError() const override { return error_; }

 private:
  std::string bytes_;
  size_t chunk_;
  size_t pos_ = 0;
  int error_ = dosfs::error::None;
};

class StringOutput : public dosfs::OutputFile {
 public:
  std::string text;
  std::optional<size_t> fail_after;  // a write that would pass this many bytes fails

  bool Write(const uint8_t* data, size_t size) override {
    if (fail_after && text.size() + size > *fail_after) {
      error_ = dosfs::error::DiskWrite;
      return false;
    }
    text.append(reinterpret_cast<const char*>(data), size);
    return true;
  }
  bool Commit() override { return error_ == dosfs::error::None; }
  int LastError() const override { return error_; }

 private:
  int error_ = dosfs::error::None;
};

}  // namespace datinc::testing
