// The Ctrl-Break and critical-error hooks.
#include "../../src/shell/systemhaken.h"

#include <gtest/gtest.h>

namespace {

TEST(Haken, BreakUndKritischerFehler) {
  EXPECT_EQ(break_handler(), 1);
  EXPECT_EQ(harderror_handler(0), 2);
}

}  // namespace
