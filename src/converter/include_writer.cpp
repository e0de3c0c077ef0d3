/*
 * Streams an input file into an output as a Pascal assembler procedure. WriteIncludeProcedure
 * writes the head, then reads block by block, has Convert turn each block into text, and writes
 * that before the next read reuses the buffers. The column reached is kept between blocks, so the
 * line layout does not depend on how the reads divide the file.
 */
#include "converter/include_writer.h"

#include <cstring>

#include "converter/hex_values.h"
#include "identifiers/distinct_identifiers.h"
#include "identifiers/pascal_identifier.h"

namespace datinc {
namespace {

constexpr char LineStart[] = "\r\n  db";  // then " $XX" and ",$XX"...
constexpr size_t LineStartSize = sizeof LineStart - 1;

// The most text one block can turn into: four characters per value and a line start for
// every line begun in it.
size_t TextCapacity(size_t block) { return 4 * block + LineStartSize * (block / 16 + 2); }

bool WriteText(dosfs::OutputFile& output, std::string_view text) {
  return output.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Keeps a failure from being returned as 0 when the file object reports no error number.
int ErrorOr(int error, int fallback) { return error != dosfs::error::None ? error : fallback; }

// The original's name: the found name without its first ".".
std::string WithoutFirstDot(std::string_view foundName) {
  std::string name(foundName);
  size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot, 1);
  return name;
}

}  // namespace

std::string ProcedureName(std::string_view foundName) {
  return identifiers::PascalIdentifier(WithoutFirstDot(foundName));
}

// The dots go first, so names that become equal only without them are still told apart.
std::vector<std::string> ProcedureNames(const std::vector<std::string>& foundNames) {
  std::vector<std::string> names;
  names.reserve(foundNames.size());
  for (const std::string& found : foundNames) names.push_back(WithoutFirstDot(found));
  return identifiers::DistinctIdentifiers(names);
}

// A block size of 0 becomes 1, since a read of no bytes would look like the end of the file. The
// text buffer is sized from the input buffer, which must therefore stay declared before it.
IncludeWriter::IncludeWriter(size_t blockSize)
    : inputBlock_(blockSize > 0 ? blockSize : 1), textBlock_(TextCapacity(inputBlock_.size())) {}

// Returns the end of the text written; the caller provides room for TextCapacity(size) characters.
char* IncludeWriter::Convert(const uint8_t* data, size_t size, char* text) {
  auto putValue = [&](uint8_t b) {
    if (column_ == 0) {
      std::memcpy(text, LineStart, LineStartSize);
      text += LineStartSize;
      std::memcpy(text, ValueText[b].data(), 4);
      *text = ' ';
    } else {
      std::memcpy(text, ValueText[b].data(), 4);
    }
    text += 4;
    column_ = (column_ + 1) % ValuesPerLine;
  };
  // First the line left open by the previous block is filled, then whole lines go out, then the
  // rest opens a new one. With column_ at 15, 20 bytes give 1 value, a line of 16 and a line of 3,
  // leaving column_ at 3.
  size_t i = 0;
  while (i < size && column_ != 0) putValue(data[i++]);
  // Whole lines, the bulk of any large file, without a test per value.
  for (; size - i >= ValuesPerLine; i += ValuesPerLine) {
    std::memcpy(text, LineStart, LineStartSize);
    text += LineStartSize;
    WriteSixteenValues(data + i, text);
    *text = ' ';  // the first value follows "db" after a space, not a comma
    text += 4 * ValuesPerLine;
  }
  while (i < size) putValue(data[i++]);
  return text;
}

int IncludeWriter::WriteIncludeProcedure(dosfs::OutputFile& output, dosfs::InputFile& input,
                                         std::string_view procedureName) {
  // The writer may be used for several files; each starts on a fresh line.
  column_ = 0;
  // No line ending after "asm": every data line, and the closing "end;", brings its own in front.
  // An empty input thus gives a procedure with no data lines.
  const std::string head = "procedure " + std::string(procedureName) + "; assembler;\r\nasm";
  if (!WriteText(output, head)) return ErrorOr(output.LastError(), dosfs::error::DiskWrite);
  for (;;) {
    long n = input.Read(inputBlock_.data(), inputBlock_.size());
    if (n < 0) return ErrorOr(input.LastError(), dosfs::error::DiskRead);
    if (n == 0) break;
    char* end = Convert(inputBlock_.data(), static_cast<size_t>(n), textBlock_.data());
    if (!output.Write(reinterpret_cast<const uint8_t*>(textBlock_.data()),
                      static_cast<size_t>(end - textBlock_.data())))
      return ErrorOr(output.LastError(), dosfs::error::DiskWrite);
  }
  if (!WriteText(output, "\r\nend;\r\n"))
    return ErrorOr(output.LastError(), dosfs::error::DiskWrite);
  // The output is not committed here; that is left to the caller.
  return dosfs::error::None;
}

}  // namespace datinc
