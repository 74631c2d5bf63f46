/*
 * Checks that Random(n) stays in 0..n-1 using only n's low 16 bits, so 0 and 65536 both give 0,
 * and that equal seeds repeat a sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Rng.h"

namespace gl {
namespace {

TEST(Rng, RangeRule) {
  Rng rng(42);
  EXPECT_EQ(rng.Random(0), 0);
  EXPECT_EQ(rng.Random(65536), 0);  // low 16 bits are 0
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = rng.Random(5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
    int w = rng.Random(65536 + 3);  // only the low 16 bits count: 0..2
    ASSERT_GE(w, 0);
    ASSERT_LT(w, 3);
  }
  // Over 2000 draws, all five values below 5 turn up.
  EXPECT_EQ(seen.size(), 5u);
}

TEST(Rng, SameSeedSameSequence) {
  Rng a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Random(1000), b.Random(1000));
}

}  // namespace
}  // namespace gl
