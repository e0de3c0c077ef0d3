// Parameterised suites whose cases carry a `label`: the label names the test, and the case's
// PrintTo prints the same label, so ctest names and failure lines stay the same from run to run
// (gtest otherwise prints a case as its raw bytes, pointers included).
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zorva::testing {

// The name generator: INSTANTIATE_TEST_SUITE_P(Cases, Suite, Values(...), CaseLabel()).
struct CaseLabel {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.label;
  }
};

}  // namespace zorva::testing
