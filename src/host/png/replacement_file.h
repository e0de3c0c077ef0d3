// A new file written beside its final name and renamed over it once complete, so a reader
// never sees half a file and a failed write leaves the old one alone.
#pragma once

#include <cstdio>
#include <string>

namespace zorva::png_detail {

class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  // Throws away the temporary file unless Commit succeeded.
  ~ReplacementFile();

  // Creates the temporary file in the directory of path.
  bool Open(const std::string& path, std::string* error);
  FILE* Stream() const { return stream_; }
  // Flushes the data to disk and renames the temporary file to path.
  bool Commit(std::string* error);

 private:
  void Discard();

  std::string path_;
  std::string temp_path_;
  FILE* stream_ = nullptr;
};

}  // namespace zorva::png_detail
