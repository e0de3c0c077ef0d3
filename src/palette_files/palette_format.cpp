/*
 * Maps file names and option words to formats, and formats to words for messages. FormatForName
 * falls back to raw for a name it does not know, while FormatNamed returns nullopt, so a mistyped
 * option can be told from a request for raw.
 */
#include "palette_files/palette_format.h"

#include <cctype>

namespace zorva {

bool HasExtension(std::string_view fileName, std::string_view extension) {
  // The colon ends a drive such as "A:". Cutting here keeps a dot in a directory's name from
  // counting: "ART.ACT\SKY" has no extension.
  const size_t dirEnd = fileName.find_last_of("\\/:");
  const std::string_view own =
      dirEnd == std::string_view::npos ? fileName : fileName.substr(dirEnd + 1);
  // The length test comes first because the index of the dot would wrap below zero for a shorter
  // name. A bare ".act" passes.
  if (own.size() <= extension.size() || own[own.size() - extension.size() - 1] != '.') return false;
  const std::string_view end = own.substr(own.size() - extension.size());
  for (size_t i = 0; i < end.size(); ++i) {
    // Only the name's letters are lowered, so callers must give the extension in lower case.
    if (std::tolower(static_cast<unsigned char>(end[i])) != extension[i]) return false;
  }
  return true;
}

PaletteFormat FormatForName(std::string_view fileName) {
  if (HasExtension(fileName, "gpl")) return PaletteFormat::Gimp;
  if (HasExtension(fileName, "act")) return PaletteFormat::Act;
  if (HasExtension(fileName, "hex")) return PaletteFormat::Hex;
  return PaletteFormat::Raw;
}

std::optional<PaletteFormat> FormatNamed(std::string_view option) {
  if (option == "raw") return PaletteFormat::Raw;
  if (option == "jasc") return PaletteFormat::Jasc;
  if (option == "gimp") return PaletteFormat::Gimp;
  if (option == "act") return PaletteFormat::Act;
  if (option == "hex") return PaletteFormat::Hex;
  return std::nullopt;
}

std::string_view FormatInWords(PaletteFormat format) {
  switch (format) {
    case PaletteFormat::Raw:
      break;
    case PaletteFormat::Gimp:
      return "a GIMP palette";
    case PaletteFormat::Jasc:
      return "a JASC palette";
    case PaletteFormat::Act:
      return "an Adobe colour table";
    case PaletteFormat::Hex:
      return "a hex palette";
  }
  return "a raw palette file";
}

}  // namespace zorva
