// What the heaviest picture commands cost beside a full redraw of the screen, side by side in
// one run: F8 scaling onto a whole 160x160 picture (100 samples for each of its pixels) and
// Alt-F8 smoothing every pixel of the 161x161 buffer (a 3x3 mean and a search of the palette
// for each), against RedrawScreen of the same picture at zoom 1. Each repetition times all
// three, interleaved, and the ratios are taken within a repetition; the end of the output
// gives their range over the repetitions. Goal: each command within one 60 Hz frame (16 ms).
// `build/bench/filter_bench` (10 repetitions unless --benchmark_repetitions says otherwise).
#if __has_include(<benchmark/benchmark.h>)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editor/commands/colour_filters.h"
#include "editor/commands/scale_picture.h"
#include "editor/palette/palette_model.h"
#include "editor/screen/redraw.h"
#include "redraw_timing.h"
#include "side_by_side.h"

namespace {

using zorva::Editor;

// A 160x160 picture of varied, never empty colours on the cube palette, the range between the
// drawing colours everything but 0, so no pass empties pixels for the next.
struct Scene {
  zorva::bench::QuietHost host;
  zorva::bench::NoFiles files;
  std::unique_ptr<Editor> e = std::make_unique<Editor>(host, files);
  Scene() {
    zorva::ShowDefaultPalette(*e);
    e->ImageWidth = e->ImageHeight = 160;
    e->Zoom = 1;
    for (int i = 0; i < zorva::ImageBytes; ++i)
      e->Image.bytes[i] = static_cast<uint8_t>(1 + i * 7 % 255);
    e->ForeColour = 255;
    e->BackColour = 1;
  }
};

void RedrawScreenZoom1(benchmark::State& state) {
  Scene s;
  for (auto _ : state) zorva::RedrawScreen(*s.e);
}

void F8ScaleOnto160x160(benchmark::State& state) {
  Scene s;
  s.e->MarkX = s.e->MarkY = 120;  // a three-quarter picture enlarged onto the whole one
  s.e->CursorX = s.e->CursorY = 159;
  for (auto _ : state) zorva::ScaleArea(*s.e);
}

void AltF8SmoothWholeBuffer(benchmark::State& state) {
  Scene s;
  s.e->MarkX = s.e->MarkY = 0;
  s.e->CursorX = s.e->CursorY = zorva::MaxSide - 1;
  for (auto _ : state) zorva::SmoothBlock(*s.e);
}

BENCHMARK(RedrawScreenZoom1)->Unit(benchmark::kMicrosecond);
BENCHMARK(F8ScaleOnto160x160)->Unit(benchmark::kMicrosecond);
BENCHMARK(AltF8SmoothWholeBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return zorva::bench::RunSideBySide(argc, argv, "RedrawScreenZoom1");
}

#else

int main() {
  std::puts("filter_bench: built without Google Benchmark (libbenchmark-dev)");
  return 0;
}

#endif
