/*
 * Checks RandomBelow on the editor's own generator: its range, how evenly the values fall, and
 * that a seed repeats its sequence. Each run seeds e().random first, so the results do not depend
 * on earlier draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

class RandomTest : public EditorTest {};

// random(n) stays in 0..n-1, reaches every value about equally often, and is 0 for n <= 0.
TEST_F(RandomTest, EveryValueBelowNComesAboutEquallyOften) {
  for (int n : {1, 2, 3, 7, 100, 256}) {
    e().random.seed(99);
    std::vector<int> seen(n, 0);
    // Each value is expected 2000 times. The bounds of 1800 and 2200 below lie about 4.5 standard
    // deviations away, as the square root of 2000 is about 45.
    const int draws = 2000 * n;
    for (int i = 0; i < draws; ++i) {
      const int v = RandomBelow(e(), n);
      ASSERT_TRUE(v >= 0 && v < n) << v;
      ++seen[v];
    }
    for (int v = 0; v < n; ++v) {
      EXPECT_GT(seen[v], 1800) << "n " << n << ", value " << v;
      EXPECT_LT(seen[v], 2200) << "n " << n << ", value " << v;
    }
  }
  EXPECT_EQ(RandomBelow(e(), 0), 0);
  EXPECT_EQ(RandomBelow(e(), -3), 0);
}

TEST_F(RandomTest, OneSeedGivesOneSequence) {
  std::vector<int> first, second;
  e().random.seed(7);
  for (int i = 0; i < 50; ++i) first.push_back(RandomBelow(e(), 256));
  e().random.seed(7);
  for (int i = 0; i < 50; ++i) second.push_back(RandomBelow(e(), 256));
  EXPECT_EQ(first, second);
  e().random.seed(8);
  for (int& v : second) v = RandomBelow(e(), 256);
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace zorva::testing
