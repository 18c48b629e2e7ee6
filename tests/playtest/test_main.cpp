#include <gtest/gtest.h>

#include "engine/scene/log.h"

// Every error logged during a test fails it, unless the test allowed it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetQuiet(true);
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
  });
  return RUN_ALL_TESTS();
}
