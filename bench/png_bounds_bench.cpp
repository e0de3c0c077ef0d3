// What the PNG reader costs on the files built to keep it busy, side by side with an ordinary
// PNG of the largest picture (161x161, indexed): the IDAT stream of a 161x161 image that
// inflates to 8 GiB (refused once the image's bytes are out), 17 MiB of image data (refused
// unread), a thousand compressed text chunks of 7 MiB each (skipped unread), and the largest
// image there is to decode, 161x161 RGBA of 16 bits, interlaced. Before the bounds, libpng
// took about 37 s over the first and about as long over the text chunks.
//   build/bench/png_bounds_bench [--benchmark_repetitions=N]   (10 repetitions unless given)
#if __has_include(<benchmark/benchmark.h>)

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "host/png/picture_image.h"
#include "host/png/png_decoder.h"
#include "host/png/png_writer.h"
#include "side_by_side.h"
#include "support/png_maker.h"

namespace {

using Bytes = std::vector<uint8_t>;
using namespace zorva;
using namespace zorva::testing;

Bytes RandomBytes(size_t count) {
  std::mt19937 random(161);
  Bytes b(count);
  for (uint8_t& v : b) v = static_cast<uint8_t>(random());
  return b;
}

void Decode(benchmark::State& state, const Bytes& png, PngProblem expected) {
  for (auto _ : state) {
    DecodedPng out;
    const PngDecodeResult result = DecodePng(png, 161, &out);
    if (result.problem != expected) state.SkipWithError(result.message.c_str());
    benchmark::DoNotOptimize(out.pixels.data());
  }
}

void OrdinaryPng(benchmark::State& state) {
  ColourTable palette{};
  const Bytes png =
      EncodePicturePng(PictureImage{161, 161, RandomBytes(161 * 161)}, palette, false);
  Decode(state, png, PngProblem::None);
}

void InflatesToEightGiB(benchmark::State& state) {
  static const Bytes png =
      PngAround(HeaderData(161, 161, 8, PNG_COLOR_TYPE_RGB_ALPHA), ZerosStream(8192));
  Decode(state, png, PngProblem::Damaged);
}

void SeventeenMiBOfImageData(benchmark::State& state) {
  static const Bytes png =
      PngAround(HeaderData(161, 161, 8, PNG_COLOR_TYPE_PALETTE), Bytes(17 << 20, 0x78), 1 << 22);
  Decode(state, png, PngProblem::TooMuchData);
}

void ThousandTextChunks(benchmark::State& state) {
  static const Bytes png = [] {
    Bytes text = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
    const Bytes zeros = ZerosStream(7);
    text.insert(text.end(), zeros.begin(), zeros.end());
    Bytes file = PngSignature();
    AppendChunk(&file, "IHDR", HeaderData(1, 1, 8, PNG_COLOR_TYPE_GRAY));
    for (int i = 0; i < 1000; ++i) AppendChunk(&file, "zTXt", text);
    AppendChunk(&file, "IDAT", Compress({0, 7}));
    AppendChunk(&file, "IEND", {});
    return file;
  }();
  Decode(state, png, PngProblem::None);
}

void LargestImage(benchmark::State& state) {
  PngLayout layout = Layout(161, 161, PNG_COLOR_TYPE_RGB_ALPHA, 16, RandomBytes(161 * 161 * 8));
  layout.interlaced = true;
  Decode(state, MakePng(layout), PngProblem::None);
}

BENCHMARK(OrdinaryPng)->Unit(benchmark::kMicrosecond);
BENCHMARK(InflatesToEightGiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(SeventeenMiBOfImageData)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThousandTextChunks)->Unit(benchmark::kMicrosecond);
BENCHMARK(LargestImage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zorva::bench::RunSideBySide(argc, argv, "OrdinaryPng"); }

#else

#include <cstdio>

int main() {
  std::puts("png_bounds_bench: built without Google Benchmark");
  return 0;
}

#endif
