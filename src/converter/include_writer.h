// The include writer: each input file becomes one Pascal procedure whose assembler body holds
// the file's bytes as "db" lines of up to 16 "$XX" values, every line ending in CR LF.
// It streams: a file of any size passes through two fixed buffers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dosfs/file_service.h"

namespace datinc {

constexpr std::array<char, 2> HexByte(uint8_t b) {
  constexpr char digits[] = "0123456789ABCDEF";
  return {digits[b >> 4], digits[b & 15]};
}

// The found file name without its first "."; nothing else changes, not even the case. A name
// that is no valid identifier (a leading digit, a "-") is kept as it is: renaming it silently
// would make the procedure hard to find, and the compiler points at it anyway.
std::string ProcedureName(std::string_view found_name);

inline constexpr int ValuesPerLine = 16;

class IncludeWriter {
 public:
  // block_size is how much of an input is read at a time; small sizes are for tests.
  explicit IncludeWriter(size_t block_size = 256 * 1024);

  // Writes the procedure for one input file, reading it to its end. Returns 0, or the error
  // number of the failed read or write.
  int WriteIncludeProcedure(dosfs::OutputFile& output, dosfs::InputFile& input,
                            std::string_view found_name);

 private:
  char* Convert(const uint8_t* data, size_t size, char* text);

  std::vector<uint8_t> input_block_;
  std::vector<char> text_block_;
  int column_ = 0;  // values already on the current data line
};

}  // namespace datinc
