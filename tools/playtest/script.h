#pragma once
// playtest scripts: one command a line, `#` starts a comment. Each command is a handler in a table, so
// that a module can add its own (Commands::Add) without touching the interpreter.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/playtest/driver.h"

namespace playtest {

// One line of a script, split into words. "Quoted text" is one word.
struct Line {
  int number = 0;
  std::string text;
  std::vector<std::string> words;
  std::vector<std::size_t> starts;  // where each word begins in `text`

  // Splits a line; throws Failure for an unclosed quote.
  static Line Parse(int number, std::string text);
  // The rest of the line from word `i` on, as written (one quoted word loses its quotes).
  std::string Rest(std::size_t i) const;
};

// What a command's handler can use.
struct Context {
  Driver& driver;
  std::ostream& out;  // results
};

// The command's words after its name.
struct Args {
  const Line& line;
  std::size_t first;  // index of the first argument in line.words
  std::size_t Count() const { return line.words.size() - first; }
  const std::string& operator[](std::size_t i) const { return line.words[first + i]; }
  std::string Rest(std::size_t i) const { return line.Rest(first + i); }
  double Number(std::size_t i) const;  // throws Failure naming the word
};

struct Command {
  std::string name;   // one or two words: "tap", "expect scene"
  std::string usage;  // shown when the arguments are wrong
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;  // kRest: the rest of the line is taken
  std::function<void(Context&, const Args&)> run;
  static constexpr std::size_t kRest = static_cast<std::size_t>(-1);
};

class Commands {
 public:
  // Adds or replaces a command.
  static void Add(Command command);
  // The command that the line's first words name (two-word names first), and how many words it took.
  static const Command* Match(const Line& line, std::size_t& nameWords);
  static std::vector<std::string> Names();
};

// Registers the standard commands (called by RunScript; safe to call again).
void AddStandardCommands();

// Runs a script; returns the exit status: 0 only if every check held and no error was logged that the
// script did not allow. Failures name the script's line.
int RunScript(std::istream& script, const std::string& scriptName, Driver& driver, std::ostream& out,
              std::ostream& err);

}  // namespace playtest
