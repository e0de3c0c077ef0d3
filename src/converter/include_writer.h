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
  constexpr char Digits[] = "0123456789ABCDEF";
  return {Digits[b >> 4], Digits[b & 15]};
}

// The found file name without its first "." (case kept), made a valid Pascal identifier by the
// rule of identifiers/pascal_identifier.h: BALL.SPR -> BALLSPR, ball-1.spr -> ball_1spr.
std::string ProcedureName(std::string_view foundName);

// The procedure names of one include, in the order of the found names: each is ProcedureName,
// and no two are the same to Pascal (distinct_identifiers.h), so the include compiles whatever
// the files are called.
std::vector<std::string> ProcedureNames(const std::vector<std::string>& foundNames);

inline constexpr int ValuesPerLine = 16;

class IncludeWriter {
 public:
  // block_size is how much of an input is read at a time; small sizes are for tests.
  explicit IncludeWriter(size_t blockSize = 256 * 1024);

  // Writes the procedure for one input file under procedure_name (one of ProcedureNames),
  // reading the file to its end. Returns 0, or the error number of the failed read or write.
  int WriteIncludeProcedure(dosfs::OutputFile& output, dosfs::InputFile& input,
                            std::string_view procedureName);

 private:
  char* Convert(const uint8_t* data, size_t size, char* text);

  std::vector<uint8_t> inputBlock_;
  std::vector<char> textBlock_;
  int column_ = 0;  // values already on the current data line
};

}  // namespace datinc
