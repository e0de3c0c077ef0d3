// The termination signals, each in a process of its own: caught, they do not end the program
// but reach the callback; a second one ends it; without the watcher, or by EndBy, a signal ends
// the program as it always would.
#include "host/recovery/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/recovery/recovery_fixture.h"

namespace zorva::testing {
namespace {

using recovery::TerminationSignals;

class SignalsTest : public RecoveryTest, public ::testing::WithParamInterface<int> {
 protected:
  // No core file for SIGQUIT.
  static void NoCore() {
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
  }
  // Waits up to two seconds for flag to be set.
  static bool Soon(const std::atomic<int>& flag) {
    for (int i = 0; i < 200 && flag.load() == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return flag.load() != 0;
  }
};

TEST_P(SignalsTest, ReachTheCallbackInsteadOfEndingTheProgram) {
  const int signal = GetParam();
  EXPECT_EQ(InChild([&] {
              std::atomic<int> got{0};
              TerminationSignals signals([&](int s) { got.store(s); });
              ::raise(signal);
              return Soon(got) && got.load() == signal ? 0 : 1;
            }),
            0);
}

TEST_P(SignalsTest, ASecondOneEndsTheProgram) {
  const int signal = GetParam();
  EXPECT_EQ(InChild([&] {
              NoCore();
              std::atomic<int> got{0};
              TerminationSignals signals([&](int s) { got.store(s); });
              ::raise(signal);
              if (!Soon(got)) return 1;
              ::raise(signal);
              std::this_thread::sleep_for(std::chrono::seconds(5));
              return 2;
            }),
            128 + signal);
}

TEST_P(SignalsTest, EndByAndTheDefaultsEndTheProgramAsTheSignalDoes) {
  const int signal = GetParam();
  EXPECT_EQ(InChild([&] {
              NoCore();
              TerminationSignals signals([](int) {});
              TerminationSignals::EndBy(signal);
              return 2;  // never reached
            }),
            128 + signal);
  EXPECT_EQ(InChild([&] {
              NoCore();
              {
                TerminationSignals signals([](int) {});
              }
              ::raise(signal);
              return 2;
            }),
            128 + signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalsTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const ::testing::TestParamInfo<int>& test) {
                           return std::string(sigabbrev_np(test.param));
                         });

}  // namespace
}  // namespace zorva::testing
