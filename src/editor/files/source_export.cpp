#include "editor/files/source_export.h"

#include <algorithm>

#include "dosfs/file_service.h"
#include "editor/core/editor.h"
#include "editor/files/file_name_parts.h"
#include "editor/text/utf8_text.h"
#include "identifiers/pascal_identifier.h"

namespace zorva {

namespace {

constexpr std::string_view LineEnd = "\r\n";

bool IsAssembler(SourceForm form) { return form == FormAssembler || form == FormAssemblerPlanes; }

void AppendRightAligned(std::string& text, uint8_t value) {
  const char digits[3] = {static_cast<char>('0' + value / 100),
                          static_cast<char>('0' + value / 10 % 10),
                          static_cast<char>('0' + value % 10)};
  text += value >= 100 ? digits[0] : ' ';
  text += value >= 10 ? digits[1] : ' ';
  text += digits[2];
}

void AppendHead(std::string& text, SourceForm form, const std::string& id) {
  switch (form) {
    case FormAssembler:
    case FormAssemblerPlanes:
      text.append("procedure ").append(id).append("; assembler;").append(LineEnd).append("asm");
      break;
    case FormInline:
      text.append("{$S-}").append(LineEnd);
      text.append("procedure ").append(id).append("; begin inline(").append(LineEnd).append("   ");
      break;
    case FormC:
      text.append("const char ").append(id).append("[] =").append(LineEnd).append("{");
      break;
    case FormNone:
      break;
  }
}

void AppendTail(std::string& text, SourceForm form) {
  switch (form) {
    case FormAssembler:
    case FormAssemblerPlanes:
      text.append("end;").append(LineEnd);
      break;
    case FormInline:
      text.append("); end;").append(LineEnd).append("{$S+}").append(LineEnd);
      break;
    case FormC:
      text.append("};").append(LineEnd);
      break;
    case FormNone:
      break;
  }
}

}  // namespace

std::string SourceFileName(std::string_view name) {
  const size_t dot = name.find('.', DirectoryPartLength(name));
  if (dot == std::string_view::npos) return std::string(name) + ".$";
  // The character after the "." becomes "$": a whole character, however many bytes it has.
  const std::string_view rest = name.substr(dot + 1);
  return std::string(name.substr(0, dot + 1)) + "$" +
         std::string(rest.substr(Utf8CharBytes(rest, 0)));
}

std::string SourceIdentifier(std::string_view name) {
  std::string id(name.substr(DirectoryPartLength(name)));
  const size_t dot = id.find('.');
  if (dot != std::string::npos) id.erase(dot, 1);
  for (char& c : id) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // The same rule as datinc's procedure names: a compiler must take the head whatever the
  // picture is called.
  return identifiers::PascalIdentifier(id);
}

void EmitValue(SourceWriter& w, uint8_t value) {
  ++w.counter;
  if (!w.first && w.form == FormInline) w.text += '/';
  if (!w.first && w.form == FormC) w.text += ',';
  if (w.counter >= 16) {
    w.counter = 1;
    w.text.append(LineEnd).append(IsAssembler(w.form) ? "  db " : "  ");
  }
  if (IsAssembler(w.form) && w.counter != 1) w.text += ',';
  AppendRightAligned(w.text, value);
  w.first = false;
}

std::string SourceText(const Document& doc, std::string_view name, SourceForm form) {
  if (form == FormNone) return {};
  // The same bounds as the picture file, so a broken size can never read outside Image.
  const int width = std::clamp<int>(doc.ImageWidth, 1, MaxSide);
  const int height = std::clamp<int>(doc.ImageHeight, 1, MaxSide);
  SourceWriter w(form);
  // About five characters per value; reserve once so a 161x161 picture is not copied around.
  w.text.reserve(static_cast<size_t>(width) * height * 5 + 128);
  AppendHead(w.text, form, SourceIdentifier(name));
  if (form == FormAssembler) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) EmitValue(w, doc.Image.at(x, y));
    }
  } else {
    // The unchained display keeps column x in plane x mod 4; a program copies each plane in
    // one go, so all of plane 0 comes first.
    for (int plane = 0; plane < 4; ++plane) {
      for (int y = 0; y < height; ++y) {
        for (int x = plane; x < width; x += 4) EmitValue(w, doc.Image.at(x, y));
      }
    }
  }
  w.text.append(LineEnd);
  AppendTail(w.text, form);
  return std::move(w.text);
}

bool WriteSourceFile(dosfs::FileService& files, const Document& doc, std::string_view name,
                     SourceForm form) {
  if (form < FormAssembler || form > FormC) return false;
  const std::string fileName = SourceFileName(name);
  // PIC.$PR would name the picture file itself: refuse rather than replace the picture.
  if (fileName == name) return false;
  const std::string text = SourceText(doc, name, form);
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> out = files.Create(fileName, &error);
  if (!out) return false;
  if (!out->Write(reinterpret_cast<const uint8_t*>(text.data()), text.size())) return false;
  return out->Commit();
}

}  // namespace zorva
