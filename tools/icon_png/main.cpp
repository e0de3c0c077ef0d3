// icon_png PICTURE PALETTE FACTOR OUT.png: the icon's large sizes for the icon theme, made at
// build time. The picture as zorva --to-png writes it with --transparent-zero, each pixel a
// FACTOR x FACTOR square, so the large icons keep the drawn picture's hard pixel edges.
#include <charconv>
#include <iostream>
#include <string_view>

#include "host/files/dos_file_service.h"
#include "host/png/png_conversion.h"

int main(int argc, char** argv) {
  int factor = 0;
  const std::string_view text = argc == 5 ? argv[3] : "";
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), factor);
  if (argc != 5 || problem != std::errc() || end != text.data() + text.size() || factor < 1 ||
      factor > 16) {
    std::cerr << "usage: icon_png PICTURE PALETTE FACTOR(1-16) OUT.png\n";
    return 2;
  }
  zorva::ConversionRequest request;
  request.input = argv[1];
  request.palette = argv[2];
  request.output = argv[4];
  request.zeroTransparent = true;
  request.scale = factor;
  dosfs::DosFileService files;
  const zorva::ConversionReport report = zorva::PictureToPng(files, request);
  if (!report.ok) {
    std::cerr << "icon_png: " << report.error << "\n";
    return 1;
  }
  return 0;
}
