// The least a program can do to turn a picture file into the PNG `zorva --to-png PICTURE OUT
// --palette PALETTE` writes: read both files, encode with libpng as zorva does (8-bit indices,
// all 256 colours, no row filter), write the bytes and fsync them. Links libpng and the C++
// run-time only; the start-up benchmark times it beside zorva.
//
//   png_floor PICTURE PALETTE OUTPUT   (PALETTE: 768 bytes of 6-bit red, green, blue)
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<uint8_t> ReadAll(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Append(png_structp png, png_bytep data, size_t size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + size);
}

void NoFlush(png_structp) {}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: png_floor PICTURE PALETTE OUTPUT\n");
    return 2;
  }
  const std::vector<uint8_t> picture = ReadAll(argv[1]);
  const std::vector<uint8_t> colours = ReadAll(argv[2]);
  if (picture.size() < 2 || colours.size() < 768) return 1;
  const int width = picture[0], height = picture[1];
  if (width == 0 || height == 0 || picture.size() < 2 + static_cast<size_t>(width) * height)
    return 1;
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    const auto widen = [](uint8_t v) {
      v &= 0x3F;
      return static_cast<png_byte>((v << 2) | (v >> 4));
    };
    palette[i] = {widen(colours[3 * i]), widen(colours[3 * i + 1]), widen(colours[3 * i + 2])};
  }

  std::vector<uint8_t> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) return 1;
  png_set_write_fn(png, &bytes, Append, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 256);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, picture.data() + 2 + static_cast<size_t>(y) * width);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);

  const int fd = ::open(argv[3], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return 1;
  const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                  ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok ? 0 : 1;
}
