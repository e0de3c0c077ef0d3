// What the heaviest picture commands cost beside a full redraw of the screen, side by side in
// one run: F8 scaling onto a whole 160x160 picture (100 samples for each of its pixels) and
// Alt-F8 smoothing every pixel of the 161x161 buffer (a 3x3 mean and a search of the palette
// for each), against RedrawScreen of the same picture at zoom 1. Each repetition times all
// three, interleaved, and the ratios are taken within a repetition; the end of the output
// gives their range over the repetitions. Goal: each command within one 60 Hz frame (16 ms).
// `build/bench/filter_bench` (10 repetitions unless --benchmark_repetitions says otherwise).
#if __has_include(<benchmark/benchmark.h>)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/commands/colour_filters.h"
#include "editor/commands/scale_picture.h"
#include "editor/palette/palette_model.h"
#include "editor/screen/redraw.h"
#include "redraw_timing.h"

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

// The console's report, and each repetition's time kept by benchmark and repetition.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        times_[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
  }

  void PrintRatios() const {
    const auto base = times_.find("RedrawScreenZoom1");
    if (base == times_.end()) return;
    std::printf("\nper repetition, against RedrawScreenZoom1 (%zu repetitions):\n",
                base->second.size());
    for (const auto& [name, times] : times_) {
      if (name == base->first || times.size() != base->second.size()) continue;
      std::vector<double> ratios, ms;
      for (size_t i = 0; i < times.size(); ++i) {
        ratios.push_back(times[i] / base->second[i]);
        ms.push_back(times[i] / 1000);
      }
      std::sort(ratios.begin(), ratios.end());
      std::sort(ms.begin(), ms.end());
      std::printf("  %-24s ratio %.1f (%.1f .. %.1f)   %.2f ms (%.2f .. %.2f) of a 16.7 ms frame\n",
                  name.c_str(), ratios[ratios.size() / 2], ratios.front(), ratios.back(),
                  ms[ms.size() / 2], ms.front(), ms.back());
    }
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // Ten interleaved repetitions unless the command line asks otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=10";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  const auto given = [&](const char* prefix) {
    return std::any_of(args.begin(), args.end(),
                       [&](const char* a) { return std::string(a).rfind(prefix, 0) == 0; });
  };
  if (!given("--benchmark_repetitions")) args.push_back(repetitions.data());
  if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

#else

#include <cstdio>

int main() {
  std::puts("filter_bench: built without Google Benchmark (libbenchmark-dev)");
  return 0;
}

#endif
