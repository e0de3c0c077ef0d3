// What a fill costs beside a full redraw of the screen, side by side in one run: the fill of a
// maze of one-pixel corridors over the whole 160x160 working area (one span per pixel, the
// deepest case for a fill that nests a call per span), the fill of a buffer of one colour,
// and RedrawScreen of a 161x161 picture at zoom 1. Each repetition measures all three, in
// random order; the summary gives each fill's time over the redraw's, per repetition, with
// its range, and each fill's share of a 60 Hz frame.
//   build/bench/fill_bench [--benchmark_repetitions=N]   (10 repetitions unless given)
#if __has_include(<benchmark/benchmark.h>)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/commands/flood_fill.h"
#include "redraw_timing.h"

namespace {

using zorva::Editor;
using zorva::MaxSide;

constexpr int Last = MaxSide - 1;
constexpr const char* Maze = "maze fill";
constexpr const char* Uniform = "full-buffer fill";
constexpr const char* Redraw = "RedrawScreen";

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

// The console's usual report, and each repetition's time per benchmark kept for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so a log or a pipe gets plain text.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        micros_[r.run_name.function_name][r.repetition_index] = r.GetAdjustedRealTime();
  }

  void Summary() const {
    const auto& redraw = micros_.at(Redraw);
    std::printf(
        "\nper repetition, each fill's time / RedrawScreen's (161x161, zoom 1); %zu repetitions\n",
        redraw.size());
    for (const char* name : {Maze, Uniform}) {
      std::vector<double> ratios, frame;
      for (auto [rep, us] : micros_.at(name)) {
        ratios.push_back(us / redraw.at(rep));
        frame.push_back(us / (1e6 / 60) * 100);
      }
      std::sort(ratios.begin(), ratios.end());
      std::sort(frame.begin(), frame.end());
      std::printf(
          "  %-17s ratio median %6.2f, range %6.2f .. %6.2f | of a 60 Hz frame %.2f%% .. %.2f%%\n",
          name, ratios[ratios.size() / 2], ratios.front(), ratios.back(), frame.front(),
          frame.back());
    }
  }

 private:
  std::map<std::string, std::map<int64_t, double>> micros_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=10";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Ours go first, so the same flags given on the command line win.
  args.insert(args.begin() + 1, {repetitions.data(), interleave.data()});
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RegisterBenchmark(Maze, MazeFill)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(Uniform, UniformFill)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(Redraw, FullRedraw)->Unit(benchmark::kMicrosecond);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summary();
  benchmark::Shutdown();
  return 0;
}

#else

#include <cstdio>

int main() {
  std::puts("fill_bench: built without Google Benchmark");
  return 0;
}

#endif
