/*
 * Runs a script line by line against the driver, stopping at the first line that fails.
 * Line::Parse splits a line into words and notes where each began, Commands::Match finds the
 * command in a table shared by the process, and Args gives it the words after its name. Bad
 * syntax, wrong arguments and failed checks all arrive as exceptions, which RunScript turns into a
 * message and a 1.
 */
#include "tools/playtest/script.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>

#include "engine/scene/log.h"

namespace playtest {
namespace {

// Made on the first call, so adding commands does not depend on the order of static
// initialization. Adding to a map leaves its other entries in place, so a pointer from Match stays
// valid.
std::map<std::string, Command>& Table() {
  static std::map<std::string, Command> table;
  return table;
}

// The carriage return counts as space, so a script with Windows line ends reads the same.
bool Space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Unquote(const std::string& word) {
  if (word.size() < 2 || word.front() != '"' || word.back() != '"') return word;
  std::string out;
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    // A backslash escapes the next character unless that is the closing quote, which the loop must
    // not take in.
    if (word[i] == '\\' && i + 2 < word.size()) ++i;
    out += word[i];
  }
  return out;
}

}  // namespace

Line Line::Parse(int number, std::string text) {
  Line line;
  line.number = number;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && Space(text[i])) ++i;
    // A # opens a comment just where a word could start: a#b is one word, and a quoted # is text.
    if (i >= text.size() || text[i] == '#') break;
    std::size_t start = i;
    std::string word;
    if (text[i] == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        word += text[i];
      }
      if (i >= text.size()) throw Failure("a quote is not closed");
      ++i;
    } else {
      while (i < text.size() && !Space(text[i])) word += text[i++];
    }
    line.words.push_back(std::move(word));
    line.starts.push_back(start);
  }
  // The comment, if any, is not part of the text that Rest hands out.
  std::size_t end = line.starts.empty() ? 0 : i;
  line.text = text.substr(0, end);
  while (!line.text.empty() && Space(line.text.back())) line.text.pop_back();
  return line;
}

std::string Line::Rest(std::size_t i) const {
  if (i >= words.size()) return {};
  std::string rest = text.substr(starts[i]);
  // A lone last word loses its quotes, while several words come back as written, so {"goldCount":
  // 77} keeps the quotes that JSON needs.
  if (i + 1 == words.size()) return Unquote(rest);
  return rest;
}

double Args::Number(std::size_t i) const {
  const std::string& word = (*this)[i];
  double value = 0;
  // from_chars accepts a minus but no plus, so a leading plus is stepped over: "+5" gives 5.
  const char* begin = word.data() + (word.starts_with('+') ? 1 : 0);
  auto result = std::from_chars(begin, word.data() + word.size(), value);
  if (result.ec != std::errc() || result.ptr != word.data() + word.size())
    throw Failure("\"" + word + "\" is not a number");
  return value;
}

void Commands::Add(Command command) { Table()[command.name] = std::move(command); }

// Two words are tried before one, so "expect record" wins over a command named "expect". nameWords
// is set when a command is found and left alone otherwise.
const Command* Commands::Match(const Line& line, std::size_t& nameWords) {
  if (line.words.empty()) return nullptr;
  if (line.words.size() >= 2) {
    auto it = Table().find(line.words[0] + " " + line.words[1]);
    if (it != Table().end()) {
      nameWords = 2;
      return &it->second;
    }
  }
  auto it = Table().find(line.words[0]);
  if (it == Table().end()) return nullptr;
  nameWords = 1;
  return &it->second;
}

std::vector<std::string> Commands::Names() {
  std::vector<std::string> names;
  for (auto& [name, command] : Table()) names.push_back(name);
  return names;
}

int RunScript(std::istream& script, const std::string& scriptName, Driver& driver, std::ostream& out,
              std::ostream& err) {
  AddStandardCommands();
  Context context{driver, out};
  std::string text;
  int number = 0, commands = 0;
  // Errors logged before the script began are subtracted at the end and do not fail it.
  int errorsBefore = engine::Log::ErrorCount();
  while (std::getline(script, text)) {
    ++number;
    try {
      Line line = Line::Parse(number, text);
      if (line.words.empty()) continue;
      std::size_t nameWords = 0;
      const Command* command = Commands::Match(line, nameWords);
      if (!command) throw Failure("unknown command \"" + line.words[0] + "\"");
      Args args{line, nameWords};
      bool tooMany = command->maxArgs != Command::kRest && args.Count() > command->maxArgs;
      if (args.Count() < command->minArgs || tooMany) throw Failure("usage: " + command->usage);
      command->run(context, args);
      ++commands;
    } catch (const std::exception& e) {
      out << scriptName << ":" << number << ": " << e.what() << "  [" << text << "]\n";
      return 1;
    }
  }
  int errors = engine::Log::ErrorCount() - errorsBefore;
  if (errors > 0) {
    out << scriptName << ": " << errors << (errors == 1 ? " error was" : " errors were")
        << " logged (see above; `allow TEXT` expects one)\n";
    return 1;
  }
  // Goes to err, so that on success out holds just what the commands printed.
  err << scriptName << ": " << commands << " commands, all held\n";
  return 0;
}

}  // namespace playtest
