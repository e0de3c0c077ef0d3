// What one step of the undo history costs beside a full redraw of the screen, side by side in
// one run: the turn that changes nothing (the state captured and compared, as every turn
// does), recording a dot, a fill of half the buffer and a change of every byte (a filter over
// the whole picture), and stepping back over such a whole-picture step with the redraw that
// shows it. Each benchmark reports what its steps hold in bytes a step (the history's own
// count). Goal: a step within one 60 Hz frame (16 ms); 1000 dots under 1 MB.
// `build/bench/history_bench` (10 repetitions unless --benchmark_repetitions says otherwise).
// Peak memory of the program for 1000 whole-picture steps: bench/history_rss.sh.
#if __has_include(<benchmark/benchmark.h>)

#include <benchmark/benchmark.h>

#include <memory>

#include "editor/core/tracked_state.h"
#include "editor/screen/redraw.h"
#include "redraw_timing.h"
#include "side_by_side.h"

namespace {

using zorva::Editor;

// A 161x161 picture of varied colours with a history started on it.
struct Scene {
  zorva::bench::QuietHost host;
  zorva::bench::NoFiles files;
  std::unique_ptr<Editor> e = std::make_unique<Editor>(host, files);
  Scene() {
    e->ImageWidth = e->ImageHeight = zorva::MaxSide;
    e->Zoom = 1;
    for (int i = 0; i < zorva::ImageBytes; ++i)
      e->Image.bytes[i] = static_cast<uint8_t>(1 + i * 7 % 255);
    e->history.Start(zorva::CaptureTracked(*e));
  }
  void Record() { e->history.Record(zorva::CaptureTracked(*e), 0); }
  void Report(benchmark::State& state) {
    state.counters["bytes/step"] =
        static_cast<double>(e->history.Bytes()) / static_cast<double>(e->history.Steps());
  }
};

void RedrawScreenZoom1(benchmark::State& state) {
  Scene s;
  for (auto _ : state) zorva::RedrawScreen(*s.e);
}

void TurnWithoutChange(benchmark::State& state) {
  Scene s;
  for (auto _ : state) s.Record();
}

void RecordDot(benchmark::State& state) {
  Scene s;
  int i = 0;
  for (auto _ : state) {
    s.e->Image.bytes[static_cast<size_t>(i++ * 101 % zorva::ImageBytes)] ^= 0x55;
    s.Record();
  }
  s.Report(state);
}

void RecordHalfFill(benchmark::State& state) {
  Scene s;
  uint8_t colour = 0;
  for (auto _ : state) {
    ++colour;
    for (int y = 0; y < zorva::MaxSide; ++y)
      for (int x = 0; x < zorva::MaxSide / 2; ++x) s.e->Image.at(x, y) = colour;
    s.Record();
  }
  s.Report(state);
}

void RecordWholePicture(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    for (uint8_t& b : s.e->Image.bytes) b = static_cast<uint8_t>(b * 5 + 1);
    s.Record();
  }
  s.Report(state);
}

void StepBackWholePicture(benchmark::State& state) {
  Scene s;
  for (int i = 0; i < 2; ++i) {
    for (uint8_t& b : s.e->Image.bytes) b = static_cast<uint8_t>(b * 5 + 1);
    s.Record();
  }
  bool back = true;
  for (auto _ : state) {
    // Back and forward in turn, so there is always a step to take.
    if (back ? s.e->history.StepBack() : s.e->history.StepForward())
      zorva::PutTracked(*s.e, s.e->history.Base());
    zorva::RedrawScreen(*s.e);
    back = !back;
  }
  s.Report(state);
}

BENCHMARK(RedrawScreenZoom1)->Unit(benchmark::kMicrosecond);
BENCHMARK(TurnWithoutChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecordDot)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecordHalfFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecordWholePicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepBackWholePicture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return zorva::bench::RunSideBySide(argc, argv, "RedrawScreenZoom1");
}

#else

#include <cstdio>

int main() {
  std::puts("history_bench: built without Google Benchmark (libbenchmark-dev)");
  return 0;
}

#endif
