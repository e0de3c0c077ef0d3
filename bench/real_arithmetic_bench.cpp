// What the software real arithmetic costs beside x87's long double, side by side in one run:
// the ellipse on the largest block (161 by 161, about 2000 points, a sine and cosine and a
// division each) and the blend of all 256 entries, each as the editor does them now and as the
// former long double code did; and chains of 1000 additions, multiplications and divisions in
// either arithmetic. Goal: each command far within one 60 Hz frame (16 ms), so one software
// path can serve every processor. `build/bench/real_arithmetic_bench`.
#if __has_include(<benchmark/benchmark.h>) && defined(__x86_64__)

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "editor/commands/shapes.h"
#include "editor/core/extended_real.h"
#include "editor/palette/colour_blend.h"
#include "editor/palette/palette_model.h"
#include "redraw_timing.h"
#include "side_by_side.h"
#include "support/x87_real.h"

namespace {

using zorva::Editor;
using zorva::ExtendedReal;
using zorva::testing::RoundHalfEvenLongDouble;
using zorva::testing::StoredLongDouble;

struct Scene {
  zorva::bench::QuietHost host;
  zorva::bench::NoFiles files;
  std::unique_ptr<Editor> e = std::make_unique<Editor>(host, files);
  Scene() {
    zorva::ShowDefaultPalette(*e);
    e->MarkX = e->MarkY = 0;
    e->CursorX = e->CursorY = zorva::MaxSide - 1;
    e->Block = {0, 0, zorva::MaxSide - 1, zorva::MaxSide - 1};
    e->ForeColour = 255;
    e->BackColour = 0;
  }
};

// The ellipse as the editor drew it on x87, with the C library's cosl and sinl.
void X87Ellipse(Editor& e) {
  const zorva::BlockRect& b = e.Block;
  const long double sx = b.Left + b.Right, sy = b.Top + b.Bottom;
  const int w = b.Right - b.Left, h = b.Bottom - b.Top;
  for (long double a = 0; a < 6.283185307179586L; a = StoredLongDouble(a + 1.0L / (w + h))) {
    const int x = RoundHalfEvenLongDouble((sx + w * std::cos(a)) / 2);
    const int y = RoundHalfEvenLongDouble((sy - h * std::sin(a)) / 2);
    e.Image.at(x, y) = e.ForeColour;
  }
}

// The blend's arithmetic as on x87 (its palette writes left out: the software one has them).
void X87Blend(Editor& e) {
  const int from = e.BackColour, to = e.ForeColour, n = to - from;
  long double step[3], value[3];
  for (int c = 0; c < 3; ++c) {
    const long double low = e.Palette[3 * from + c], high = e.Palette[3 * to + c];
    step[c] = StoredLongDouble((high - low) / n);
    value[c] = StoredLongDouble(low);
  }
  for (int entry = from; entry <= to; ++entry) {
    for (int c = 0; c < 3; ++c) {
      e.Palette[3 * entry + c] = static_cast<uint8_t>(RoundHalfEvenLongDouble(value[c]));
      value[c] = StoredLongDouble(value[c] + step[c]);
    }
  }
}

void EllipseX87(benchmark::State& state) {
  Scene s;
  for (auto _ : state) X87Ellipse(*s.e);
}
void EllipseSoftware(benchmark::State& state) {
  Scene s;
  for (auto _ : state) zorva::DrawEllipse(*s.e);
}
void BlendX87(benchmark::State& state) {
  Scene s;
  for (auto _ : state) X87Blend(*s.e);
}
void BlendSoftware(benchmark::State& state) {
  Scene s;
  for (auto _ : state) zorva::BlendColours(*s.e);
}

// 1000 dependent operations, the values kept between 1 and 2.
template <class Real>
void Chain(benchmark::State& state, char op) {
  const Real step = Real(3) / Real(7), one = Real(1), two = Real(2);
  for (auto _ : state) {
    Real x = Real(1) + step;
    for (int i = 0; i < 1000; ++i) {
      if (op == '+') x = x + step < two ? x + step : x + step - one;
      if (op == '*') x = x * (x < Real(1.4) ? Real(1.3) : Real(0.8));
      if (op == '/') x = x / (x < Real(1.4) ? Real(0.8) : Real(1.3));
    }
    benchmark::DoNotOptimize(x);
  }
}
void AddX87(benchmark::State& s) { Chain<long double>(s, '+'); }
void AddSoftware(benchmark::State& s) { Chain<ExtendedReal>(s, '+'); }
void MultiplyX87(benchmark::State& s) { Chain<long double>(s, '*'); }
void MultiplySoftware(benchmark::State& s) { Chain<ExtendedReal>(s, '*'); }
void DivideX87(benchmark::State& s) { Chain<long double>(s, '/'); }
void DivideSoftware(benchmark::State& s) { Chain<ExtendedReal>(s, '/'); }

BENCHMARK(EllipseX87)->Unit(benchmark::kMicrosecond);
BENCHMARK(EllipseSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(BlendX87)->Unit(benchmark::kMicrosecond);
BENCHMARK(BlendSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddX87)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(MultiplyX87)->Unit(benchmark::kMicrosecond);
BENCHMARK(MultiplySoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(DivideX87)->Unit(benchmark::kMicrosecond);
BENCHMARK(DivideSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zorva::bench::RunSideBySide(argc, argv, "EllipseX87"); }

#else

#include <cstdio>

int main() {
  std::puts("real_arithmetic_bench: needs Google Benchmark (libbenchmark-dev) and x86-64");
  return 0;
}

#endif
