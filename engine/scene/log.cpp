/*
 * Sends each log line to standard error and then to an optional sink, keeping the error count, the
 * allowed texts and the quiet flag in one static state.
 */
#include "engine/scene/log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {
struct LogState {
  int errors = 0;
  bool quiet = false;
  std::vector<std::string> allowed;
  Log::Sink sink;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  const char* prefix = "";
  if (level == LogLevel::Error) {
    bool allowed = false;
    // A plain substring test: allowing "missing clip" turns "fault in Start: missing clip" into a
    // warning that is not counted.
    for (const std::string& a : s.allowed) allowed = allowed || text.find(a) != std::string_view::npos;
    if (allowed) {
      prefix = "error (allowed): ";
      level = LogLevel::Warning;
    } else {
      prefix = "error: ";
      ++s.errors;
    }
  } else if (level == LogLevel::Warning) {
    prefix = "warning: ";
  } else if (s.quiet) {
    return;
  }
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  // The sink gets the lowered level, so an allowed error arrives as a Warning; info dropped by the
  // quiet flag never gets here.
  if (s.sink) s.sink(level, text);
}

int Log::ErrorCount() { return State().errors; }
void Log::ResetErrorCount() { State().errors = 0; }
void Log::Allow(std::string text) { State().allowed.push_back(std::move(text)); }
void Log::ClearAllowed() { State().allowed.clear(); }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace engine
