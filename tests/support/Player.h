#pragma once

#include <gtest/gtest.h>

#include <string>

namespace qs {

/// Plays steps of an input script (docs/scripts.md) in the test's world, running frames until they are done:
/// `ASSERT_TRUE(Play("click Menu/Play\nuntil LevelStarted"))`. Pointer, keys and controller stay as they are left.
/// `until` sees what was logged since the world's first `Play`.
[[nodiscard]] testing::AssertionResult Play(const std::string& steps);

} // namespace qs
