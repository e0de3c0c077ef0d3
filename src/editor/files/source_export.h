// The picture as source text that another program compiles in: a Pascal procedure of assembler
// data (row or four-plane order), a procedure of inline code, or a C array. The save writes it
// beside the picture file, under the picture's name with "$" after the first ".".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/files/source_form.h"

namespace dosfs {
class FileService;
}

namespace zorva {

struct Document;

// BALL.SPR -> BALL.$PR, BALL -> BALL.$, BALL. -> BALL.$; only the file's own name is looked at,
// so GFX\BALL.SPR -> GFX\BALL.$PR.
std::string SourceFileName(std::string_view name);

// ball.spr -> BALLSPR: the file's own name without its first ".", letters a..z in capitals,
// made a valid identifier of Pascal and C when it is none (ball-1.spr -> BALL_1SPR, end ->
// END_; identifiers/pascal_identifier.h has the rule).
std::string SourceIdentifier(std::string_view name);

// The writer state of one source text: values on the current line (starting above 15 so the
// first value opens a line) and whether any value has been written yet.
struct SourceWriter {
  explicit SourceWriter(SourceForm f) : form(f) {}
  SourceForm form;
  int counter = 16;
  bool first = true;
  std::string text;
};

// Appends one value with its separator and any line break.
void EmitValue(SourceWriter& writer, uint8_t value);

// The complete source text of the picture (head, values, tail; CR LF line ends). Empty for
// FormNone.
std::string SourceText(const Document& doc, std::string_view name, SourceForm form);

// Writes SourceText to SourceFileName(name). False when the file cannot be written whole, and
// also when its name would be the picture's own (a first "." followed by "$"), so a save never
// replaces the picture file it has just written.
bool WriteSourceFile(dosfs::FileService& files, const Document& doc, std::string_view name,
                     SourceForm form);

}  // namespace zorva
