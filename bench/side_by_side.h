// Benchmarks measured side by side: every repetition runs each benchmark once, interleaved at
// random, and each one's time is divided by a baseline's time of the same repetition, so a
// noisy shared machine slows both sides of a ratio alike. The summary gives each ratio's
// median and range over the repetitions, with the time itself and its share of a 60 Hz frame.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zorva::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::string baseline)
      // Colours only on a terminal, so a log or a pipe gets plain text.
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
        baseline_(std::move(baseline)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        micros_[r.run_name.function_name][r.repetition_index] = r.GetAdjustedRealTime();
  }

  void Summary() const {
    const auto base = micros_.find(baseline_);
    if (base == micros_.end()) return;
    std::printf("\nper repetition, time / %s's time (%zu repetitions): median (range)\n",
                baseline_.c_str(), base->second.size());
    for (const auto& [name, times] : micros_) {
      if (name == baseline_) continue;
      std::vector<double> ratios, ms;
      for (const auto& [repetition, us] : times) {
        const auto b = base->second.find(repetition);
        if (b == base->second.end()) continue;
        ratios.push_back(us / b->second);
        ms.push_back(us / 1000);
      }
      if (ratios.empty()) continue;
      std::sort(ratios.begin(), ratios.end());
      std::sort(ms.begin(), ms.end());
      const double frame = 1000.0 / 60;
      std::printf(
          "  %-26s ratio %6.2f (%.2f .. %.2f)  %.3f ms (%.3f .. %.3f), %.0f%% .. %.0f%% of a "
          "frame\n",
          name.c_str(), ratios[ratios.size() / 2], ratios.front(), ratios.back(), ms[ms.size() / 2],
          ms.front(), ms.back(), ms.front() / frame * 100, ms.back() / frame * 100);
    }
  }

 private:
  std::string baseline_;
  std::map<std::string, std::map<int64_t, double>> micros_;
};

// Runs the registered benchmarks side by side against `baseline`: ten repetitions, interleaved
// at random, unless the command line says otherwise.
inline int RunSideBySide(int argc, char** argv, const std::string& baseline) {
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
  RatioReporter reporter(baseline);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summary();
  benchmark::Shutdown();
  return 0;
}

}  // namespace zorva::bench
