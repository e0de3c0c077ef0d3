// What a fill costs beside a full redraw of the screen, side by side in one run: the fill of a
// maze of one-pixel corridors over the whole 160x160 working area (one span per pixel, the
// deepest case for a fill that nests a call per span), the fill of a buffer of one colour,
// and RedrawScreen of a 161x161 picture at zoom 1. Each repetition measures all three, in
// random order; the summary gives each fill's time over the redraw's, per repetition, with
// its range, and each fill's share of a 60 Hz frame.
//   build/bench/fill_bench [--benchmark_repetitions=N]   (10 repetitions unless given)
#if __has_include(<benchmark/benchmark.h>)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editor/commands/flood_fill.h"
#include "redraw_timing.h"
#include "side_by_side.h"

namespace {

using zorva::Editor;
using zorva::MaxSide;

constexpr int Last = MaxSide - 1;

struct Bench {
  zorva::bench::QuietHost host;
  zorva::bench::NoFiles files;
  std::unique_ptr<Editor> e = std::make_unique<Editor>(host, files);
};

// Columns of corridor (colour 0) joined at alternate ends by gaps in the walls (colour 1).
void BuildSerpentine(Editor& e) {
  e.Image.Fill(0);
  for (int x = 1; x < Last; x += 2) {
    const int gap = (x / 2) % 2 == 0 ? Last - 1 : 0;
    for (int y = 0; y < Last; ++y)
      if (y != gap) e.Image.at(x, y) = 1;
  }
}

// Every iteration fills the same area: from its colour to the other and back.
void FillBack(benchmark::State& state, Editor& e, uint8_t a, uint8_t b) {
  for (auto _ : state) {
    e.ForeColour = e.Image.at(0, 0) == a ? b : a;
    zorva::FloodFill(e, 0, 0);
    benchmark::DoNotOptimize(e.Image.bytes.data());
  }
}

void MazeFill(benchmark::State& state) {
  Bench b;
  BuildSerpentine(*b.e);
  FillBack(state, *b.e, 0, 2);
}

void UniformFill(benchmark::State& state) {
  Bench b;
  b.e->Image.Fill(0);
  FillBack(state, *b.e, 0, 1);
}

void FullRedraw(benchmark::State& state) {
  Bench b;
  Editor& e = *b.e;
  e.ImageWidth = e.ImageHeight = MaxSide;
  e.Zoom = 1;
  for (int i = 0; i < zorva::ImageBytes; ++i) e.Image.bytes[i] = static_cast<uint8_t>(i * 7);
  for (auto _ : state) {
    zorva::RedrawScreen(e);
    benchmark::DoNotOptimize(e.vga.Surface().data());
  }
}

BENCHMARK(MazeFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(UniformFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zorva::bench::RunSideBySide(argc, argv, "FullRedraw"); }

#else

int main() {
  std::puts("fill_bench: built without Google Benchmark");
  return 0;
}

#endif
