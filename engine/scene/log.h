#pragma once
// Logging: info and warnings to standard error, errors counted so that tests and playtest fail on them.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }
  static void Write(LogLevel level, std::string_view text);

  // Errors logged since the last reset; an allowed error (playtest's `allow`) is not counted.
  static int ErrorCount();
  static void ResetErrorCount();
  // Lines holding one of these texts are logged as expected, not as errors.
  static void Allow(std::string text);
  static void ClearAllowed();
  // A sink sees every line after it is written (tests turn errors into failures with it).
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void SetSink(Sink sink);
  static void SetQuiet(bool quiet);  // info lines are dropped
};

}  // namespace engine
