// The record commands: they write a save file as the game would, and read the live record back.
#include "tools/playtest/record_commands.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/data/date_binary.h"
#include "core/data/decipher.h"
#include "core/data/player_data_manager.h"
#include "engine/platform/clock.h"
#include "engine/storage/files.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;
using Dravik::Utility::Encryptor::Decipher;

std::filesystem::path SavePath(Driver& driver) { return driver.DataFolder() / PlayerDataManager::kSaveFileName; }

// The moment the game will take as now when it starts: the set clock, --date, or the system's.
std::int64_t NowBinary(const Driver& driver) {
  if (engine::WallClock::Simulated()) return DateBinary::ToBinary(engine::WallClock::Now());
  if (const auto& date = driver.Options().date) return DateBinary::ToBinary(*date);
  return DateBinary::ToBinary(std::chrono::system_clock::now());
}

// Objects merge key by key, so {"currentQuestData": {"currentKeysCount": 2}} keeps the other keys; every
// other value replaces what is there. A key the record lacks is a typo, not a test of the reader.
void Replace(Json& into, const Json& fields, const std::string& path) {
  for (const auto& [key, value] : fields.items()) {
    std::string name = path.empty() ? key : path + "." + key;
    if (!into.contains(key)) throw Failure("the record has no field \"" + name + "\"");
    if (into[key].is_object() && value.is_object())
      Replace(into[key], value, name);
    else
      into[key] = value;
  }
}

Json Parse(const std::string& text, const std::string& what) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) throw Failure(what + " is not JSON");
  return j;
}

// The value at "a.b.0.c"; fails naming the first step that is not there.
const Json& At(const Json& record, const std::string& field) {
  const Json* at = &record;
  std::string walked;
  std::size_t start = 0;
  while (start <= field.size()) {
    std::size_t dot = field.find('.', start);
    std::string step = field.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    walked += (walked.empty() ? "" : ".") + step;
    const Json* next = nullptr;
    if (at->is_object() && at->contains(step)) {
      next = &(*at)[step];
    } else if (at->is_array() && !step.empty() && step.find_first_not_of("0123456789") == std::string::npos &&
               step.size() < 10 && std::stoul(step) < at->size()) {
      next = &(*at)[std::stoul(step)];
    }
    if (!next) {
      std::string why = at->is_array() ? " (it has " + std::to_string(at->size()) + " entries)" : "";
      throw Failure("the record has no field \"" + walked + "\"" + why);
    }
    at = next;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return *at;
}

// -1, 0 or 1. Whole numbers compare exactly (dates do not fit a double); others to a float's precision,
// since the record keeps its needs as floats.
int CompareNumbers(const Json& a, const Json& b) {
  if (a.is_number_integer() && b.is_number_integer()) {
    if (a.is_number_unsigned() || b.is_number_unsigned()) {
      auto x = a.get<double>(), y = b.get<double>();
      return x < y ? -1 : x > y ? 1 : 0;
    }
    auto x = a.get<std::int64_t>(), y = b.get<std::int64_t>();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  double x = a.get<double>(), y = b.get<double>();
  if (std::fabs(x - y) <= 1e-6 * std::max({1.0, std::fabs(x), std::fabs(y)})) return 0;
  return x < y ? -1 : 1;
}

bool Holds(int order, const std::string& op) {
  if (op == "==") return order == 0;
  if (op == "!=") return order != 0;
  if (op == "<") return order < 0;
  if (op == "<=") return order <= 0;
  if (op == ">") return order > 0;
  return order >= 0;  // ">="
}

}  // namespace

std::string RecordJson(Driver& driver) {
  if (PlayerDataManager* manager = PlayerDataManager::Instance.Get()) return ToJson(manager->playerData());
  const std::filesystem::path path = SavePath(driver);
  if (!std::filesystem::exists(path))
    throw Failure("there is no record: the scene has no PlayerDataManager and " + path.string() + " does not exist");
  return SavedRecordJson(driver);
}

std::string SavedRecordJson(Driver& driver) {
  const std::filesystem::path path = SavePath(driver);
  auto text = engine::Files::Read(path);
  if (!text) throw Failure("cannot read " + path.string());
  std::string plain;
  try {
    plain = Decipher::Decrypt_text(*text);
  } catch (const std::exception& e) {
    throw Failure("the save file cannot be deciphered: " + std::string(e.what()));
  }
  return Parse(plain, "the save file").dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteRecord(Driver& driver, const std::string& fields) {
  if (driver.Started()) throw Failure("record must come before start");
  Json patch = Parse(fields, "\"" + fields + "\"");
  if (!patch.is_object()) throw Failure("record wants a JSON object, such as {\"goldCount\": 77}");
  Json record = Json::parse(ToJson(PlayerData::New(NowBinary(driver))));
  Replace(record, patch, "");
  const std::filesystem::path path = SavePath(driver);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Written raw, not through the reader: a wild value reaches the game as it stands.
  std::string text = Decipher::Encrypt_text(record.dump(-1, ' ', false, Json::error_handler_t::replace));
  if (std::string error = engine::Files::WriteAtomic(path, text); !error.empty())
    throw Failure("cannot write the save file: " + error);
}

void ExpectRecord(Driver& driver, const std::string& field, const std::string& op, const std::string& value) {
  static const char* const ops[] = {"==", "!=", "<", "<=", ">", ">="};
  if (std::find(std::begin(ops), std::end(ops), op) == std::end(ops))
    throw Failure("\"" + op + "\" is not one of == != < <= > >=");
  Json record = Json::parse(RecordJson(driver));
  const Json& actual = At(record, field);
  Json wanted = Json::parse(value, nullptr, false);
  bool ordered = op != "==" && op != "!=";
  int order = 0;
  if (actual.is_number()) {
    if (wanted.is_discarded() || !wanted.is_number())
      throw Failure(field + " is a number, and \"" + value + "\" is not");
    order = CompareNumbers(actual, wanted);
  } else if (actual.is_string()) {
    // A text compares with the value as written, quoted or not.
    std::string text = !wanted.is_discarded() && wanted.is_string() ? wanted.get<std::string>() : value;
    const std::string& have = actual.get_ref<const std::string&>();
    order = have < text ? -1 : have > text ? 1 : 0;
  } else {
    if (ordered) throw Failure(field + " is not a number or a text: only == and != compare it");
    if (wanted.is_discarded()) throw Failure("\"" + value + "\" is not JSON, and " + field + " holds JSON");
    order = actual == wanted ? 0 : 1;
  }
  if (!Holds(order, op)) throw Failure("record " + field + " is " + actual.dump() + ", not " + op + " " + value);
}

void AddRecordCommands() {
  Commands::Add(Command{"record", "record JSON (before start)", 1, Command::kRest,
                        [](Context& c, const Args& a) { WriteRecord(c.driver, a.Rest(0)); }});
  Commands::Add(Command{"expect record", "expect record FIELD OP VALUE", 3, Command::kRest,
                        [](Context& c, const Args& a) { ExpectRecord(c.driver, a[0], a[1], a.Rest(2)); }});
  Commands::Add(Command{"print record", "print record", 0, 0,
                        [](Context& c, const Args&) { c.out << RecordJson(c.driver) << "\n"; }});
}

}  // namespace playtest
