// Reading and writing the files of the command-line conversions: inputs read whole (up to a
// limit), outputs created, written and flushed all together before any is committed, and a
// refusal to write over an input. The messages name the file and the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dosfs {
class FileService;
}

namespace zorva::conversion {

// Far more than any PNG of 161x161 pixels needs, even with large metadata; a bigger file is
// not a picture of ours and is refused before it fills the memory.
inline constexpr size_t LargestPngFile = 64 << 20;

struct Bytes {
  std::vector<uint8_t> data;
  bool more = false;  // the file goes on past the limit
};

// The file's first `limit` bytes, or all of it; nullopt and "cannot read NAME: why" when it
// cannot be opened or read.
std::optional<Bytes> ReadFile(dosfs::FileService& files, const std::string& name, size_t limit,
                              std::string* error);

// One file to write and its content. All of them are created before any is written, so a
// name that cannot be created stops the run before anything changes, and all are written and
// flushed before any is committed, so that a full disk on the last one changes nothing either.
struct Output {
  std::string name;
  std::vector<uint8_t> content;
};

// With inputs, refuses as OutputsAreNew does once all are created, from the files the outputs
// would replace, so that a new output in a big directory is looked up once, not twice.
bool WriteAll(dosfs::FileService& files, const std::vector<Output>& outputs, std::string* error,
              const std::vector<std::string>* inputs = nullptr);

// Refuses to write over an input: the conversion would destroy what it reads. Two outputs
// that are one file are refused too, as a picture and its palette.
bool OutputsAreNew(dosfs::FileService& files, const std::vector<Output>& outputs,
                   const std::vector<std::string>& inputs, std::string* error);

}  // namespace zorva::conversion
