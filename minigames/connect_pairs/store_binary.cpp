// The binary form of the progress store: a published binary object format (a list of MissionData, each
// with a list of LevelData), of which only what these records need is written and read. The reader
// accepts only those records and checks every length and reference against the file, so a damaged or
// foreign file is unreadable storage, never a crash.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <variant>

#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "minigames/connect_pairs/store.h"
#include "minigames/connect_pairs/store_refused.h"

namespace MiniGames_DrawLines::FileManager {
namespace {

// Part of the written form: the reader compares it character for character, and ListOf puts it
// inside the list type names. Changing it makes files written before unreadable.
constexpr const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Writer and reader both build the list names here, so the two match exactly.
std::string ListOf(const char* type) {
  return std::string("System.Collections.Generic.List`1[[") + type + ", " + kLibrary + "]]";
}
constexpr const char* kStars = "TableLevel+StarsNumber";

// The byte that opens each record and tells the reader how to read what follows. The values are
// stored in files, so they must not be renumbered.
enum Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryArray = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
};
enum BinaryType : std::uint8_t { Primitive = 0, SystemClass = 3, Class = 4 };
enum PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

// ------------------------------------------------------------------ writing

class Writer {
 public:
  std::string out;
  void Byte(std::uint8_t b) { out.push_back(static_cast<char>(b)); }
  void Int(std::int32_t v) {
    // Writes the low byte first on any host, so 1 becomes 01 00 00 00. The shift is done on the
    // unsigned form, which gives negative ids a defined bit pattern.
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
  }
  void Float(float f) {
    std::uint32_t bits;
    // Copies the bit pattern, not the numeric value, so the infinite bestScore of an unplayed
    // level comes back unchanged.
    std::memcpy(&bits, &f, 4);
    Int(static_cast<std::int32_t>(bits));
  }
  void String(const std::string& s) {
    std::size_t n = s.size();
    // The length goes out seven bits at a time, lowest first, with the high bit set while more
    // bytes follow: 200 becomes C8 01. The do loop still writes one zero byte for an empty string.
    do {
      std::uint8_t b = n & 0x7F;
      n >>= 7;
      Byte(n ? b | 0x80 : b);
    } while (n);
    out += s;
  }
  // A class record the first time, then a reference to that layout.
  struct Member {
    const char* name;
    BinaryType type;
    std::uint8_t primitive = 0;  // for Primitive
    std::string className;       // for SystemClass and Class
  };
  // Writes the record's head only; the caller must write the member values straight after it, in
  // the order of members. layouts_ remembers the id of the first object of each name, and lookup
  // is by name alone, so a name must come with the same members every time.
  void Class(std::int32_t id, const std::string& name, const std::vector<Member>& members, bool system) {
    auto known = layouts_.find(name);
    if (known != layouts_.end()) {
      Byte(ClassWithId);
      Int(id);
      Int(known->second);
      return;
    }
    layouts_[name] = id;
    Byte(system ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes);
    Int(id);
    String(name);
    Int(static_cast<std::int32_t>(members.size()));
    for (const Member& m : members) String(m.name);
    // Names, then type bytes, then the extra type details go out in three separate passes, because
    // the reader takes them in that order.
    for (const Member& m : members) Byte(m.type);
    for (const Member& m : members) {
      if (m.type == Primitive) Byte(m.primitive);
      if (m.type == SystemClass) String(m.className);
      // Qualified because a plain Class would mean the method inside Writer.
      if (m.type == BinaryType::Class) {
        String(m.className);
        // The id that ToBinary gives the library record; the two numbers must agree.
        Int(2);
      }
    }
    // Only classes of the library end with its id. The reader skips this number for
    // ClassWithMembersAndTypes alone, so writing it for a system class would shift everything
    // after it.
    if (!system) Int(2);
  }
  // Writes no items: the caller has to follow with exactly length item records, since the reader
  // takes the next bytes as items until it has that many.
  void Array(std::int32_t id, std::int32_t length, const char* element) {
    Byte(BinaryArray);
    Int(id);
    Byte(0);  // single
    Int(1);   // rank
    Int(length);
    Byte(BinaryType::Class);
    String(element);
    Int(2);
  }
  void Ref(std::int32_t id) {
    Byte(MemberReference);
    Int(id);
  }

 private:
  std::map<std::string, std::int32_t> layouts_;
};

void WriteList(Writer& w, std::int32_t id, std::int32_t items, int size, const char* type) {
  w.Class(id, ListOf(type),
          {{"_items", Class, 0, std::string(type) + "[]"},
           {"_size", Primitive, Int32, ""},
           {"_version", Primitive, Int32, ""}},
          true);
  // The array may be written after the list that refers to it, because references are looked up
  // only once the whole file has been parsed.
  w.Ref(items);
  w.Int(size);
  // Fills _version, which the reader demands as a member but whose value it does not use.
  w.Int(size);
}

// ------------------------------------------------------------------ reading

struct Ref {
  std::int32_t id;
};
struct Null {};
using Value = std::variant<std::int32_t, bool, float, Ref, Null>;

// The values stand in the order of the layout's members and carry no names; FromBinary picks them
// by position.
struct Object {
  std::string type;  // class name, or element class + "[]" for an array
  std::vector<Value> values;
};

// classNames runs parallel to members and has an empty entry for each primitive, so one index
// serves both.
struct Layout {
  std::string name;
  std::vector<std::pair<BinaryType, std::uint8_t>> members;  // type and primitive
  std::vector<std::string> classNames;
};

// Parse makes one pass and files every object under its id without following references; Get and
// Items resolve them afterwards. Anything unexpected is thrown as Refused, which FromBinary
// catches. The reader keeps a reference to the bytes, so the string must outlive it.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : b_(bytes) {}
  std::map<std::int32_t, Object> objects;
  std::int32_t root = 0;

  void Parse() {
    if (Byte() != Header) throw Refused{"no header"};
    // Id of the object that FromBinary starts from.
    root = Int();
    Int();
    if (Int() != 1 || Int() != 0) throw Refused{"another format version"};
    // Leaves normally only at MessageEnd. A file without that record runs into the end check in
    // Byte and is refused; bytes after the record are not looked at.
    while (true) {
      const std::uint8_t record = Byte();
      if (record == MessageEnd) break;
      if (record == BinaryLibrary) {
        Int();
        if (String() != kLibrary) throw Refused{"a foreign library"};
      } else if (record == ClassWithMembersAndTypes || record == SystemClassWithMembersAndTypes) {
        const std::int32_t id = Int();
        Layout layout;
        layout.name = String();
        // Each name takes at least its length byte, so a count above the bytes left cannot be
        // true. Refusing it here keeps reserve from asking for a huge block.
        const std::int32_t count = Count(1);
        std::vector<std::string> names;
        names.reserve(count);
        for (int i = 0; i < count; ++i) names.push_back(String());
        for (int i = 0; i < count; ++i) layout.members.emplace_back(static_cast<BinaryType>(Byte()), 0);
        for (auto& [type, primitive] : layout.members) {
          if (type == Primitive) {
            primitive = Byte();
            layout.classNames.emplace_back();
          } else if (type == SystemClass) {
            layout.classNames.push_back(String());
          } else if (type == Class) {
            layout.classNames.push_back(String());
            Int();
          } else {
            throw Refused{"a member of another kind"};
          }
        }
        if (record == ClassWithMembersAndTypes) Int();
        // Comes before the values are read, because Values relies on the member kinds and
        // primitive types that Check lets through.
        Check(layout, names);
        layouts_[id] = layout;
        Values(id, layout);
      } else if (record == ClassWithId) {
        const std::int32_t id = Int();
        auto it = layouts_.find(Int());
        if (it == layouts_.end()) throw Refused{"a reference to a class never described"};
        Values(id, it->second);
      } else if (record == BinaryArray) {
        const std::int32_t id = Int();
        if (Byte() != 0 || Int() != 1) throw Refused{"an array of another shape"};
        const std::int32_t length = Count(1);
        if (Byte() != Class) throw Refused{"an array of another element"};
        const std::string element = String();
        Int();
        if (element != "MissionData" && element != "LevelData") throw Refused{"an array of " + element};
        Object array{element + "[]", {}};
        while (static_cast<std::int32_t>(array.values.size()) < length) {
          const std::uint8_t item = Byte();
          if (item == MemberReference) {
            array.values.emplace_back(Ref{Int()});
          } else if (item == ObjectNull) {
            array.values.emplace_back(Null{});
          } else if (item == ObjectNullMultiple256 || item == ObjectNullMultiple) {
            // One record stands for a run of empty slots. With length 8 and 5 items read, a run of
            // 3 fills the array and a run of 4 is refused.
            const std::int32_t n = item == ObjectNullMultiple256 ? Byte() : Int();
            if (n < 0 || n > length - static_cast<std::int32_t>(array.values.size())) throw Refused{"too many nulls"};
            array.values.insert(array.values.end(), static_cast<std::size_t>(n), Null{});
          } else {
            throw Refused{"an array item of another kind"};
          }
        }
        Add(id, std::move(array));
      } else {
        throw Refused{"a record of another kind"};
      }
    }
  }

 private:
  // Only the layouts that the store writes are read.
  static void Check(const Layout& layout, const std::vector<std::string>& names) {
    using Members = std::vector<std::tuple<const char*, BinaryType, std::uint8_t, std::string>>;
    // Mirrors the member lists in WriteList and ToBinary, in names, order and types. A member
    // added or moved there must be changed here as well, or the store refuses its own files.
    static const std::map<std::string, Members> known = {
        {ListOf("MissionData"),
         {{"_items", Class, 0, "MissionData[]"}, {"_size", Primitive, Int32, ""}, {"_version", Primitive, Int32, ""}}},
        {ListOf("LevelData"),
         {{"_items", Class, 0, "LevelData[]"}, {"_size", Primitive, Int32, ""}, {"_version", Primitive, Int32, ""}}},
        {"MissionData",
         {{"ID", Primitive, Int32, ""},
          {"isLocked", Primitive, Boolean, ""},
          {"levelsData", SystemClass, 0, ListOf("LevelData")}}},
        {"LevelData",
         {{"ID", Primitive, Int32, ""},
          {"isLocked", Primitive, Boolean, ""},
          {"starsNumber", Class, 0, kStars},
          {"bestScore", Primitive, Single, ""}}},
        {kStars, {{"value__", Primitive, Int32, ""}}},
    };
    auto it = known.find(layout.name);
    if (it == known.end()) throw Refused{"a class " + layout.name};
    const Members& expected = it->second;
    if (expected.size() != layout.members.size()) throw Refused{layout.name + " with other members"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto& [name, type, primitive, className] = expected[i];
      // names can be indexed like members because both were read with the same count.
      if (names[i] != name || layout.members[i].first != type || layout.members[i].second != primitive ||
          layout.classNames[i] != className)
        throw Refused{layout.name + " with other members"};
    }
  }

  void Values(std::int32_t id, const Layout& layout) {
    Object object{layout.name, {}};
    for (std::size_t i = 0; i < layout.members.size(); ++i) {
      const auto [type, primitive] = layout.members[i];
      if (type == Primitive) {
        if (primitive == Int32) object.values.emplace_back(Int());
        if (primitive == Boolean) {
          const std::uint8_t v = Byte();
          if (v > 1) throw Refused{"a boolean that is neither"};
          object.values.emplace_back(v == 1);
        }
        if (primitive == Single) object.values.emplace_back(Float());
      } else if (layout.classNames[i] == kStars) {
        // An enumeration is a value, written in place.
        const std::uint8_t record = Byte();
        if (record != ClassWithMembersAndTypes && record != ClassWithId) throw Refused{"stars of another kind"};
        // Steps back onto the record byte, since Peek and Nested both expect to start there. Peek
        // fetches the id first, because Nested returns nothing and the finished object has to be
        // found by that id.
        --at_;
        const std::int32_t inner = Peek();
        Nested();
        auto it = objects.find(inner);
        if (it == objects.end() || it->second.type != kStars) throw Refused{"stars of another kind"};
        // Puts the bare number in place of the stars object, so FromBinary reads it as an integer
        // like any other member.
        object.values.push_back(it->second.values[0]);
      } else {
        const std::uint8_t record = Byte();
        if (record == MemberReference)
          object.values.emplace_back(Ref{Int()});
        else if (record == ObjectNull)
          object.values.emplace_back(Null{});
        else
          throw Refused{"a member value of another kind"};
      }
    }
    Add(id, std::move(object));
  }

  // Reads one inline class record (the stars).
  void Nested() {
    // An inline ClassWithId can name the LevelData layout, whose stars member nests again. The
    // limit ends such a chain before it can use up the stack.
    if (++depth_ > 4) throw Refused{"nested too deep"};
    const std::uint8_t record = Byte();
    const std::int32_t id = Int();
    if (record == ClassWithId) {
      auto it = layouts_.find(Int());
      if (it == layouts_.end()) throw Refused{"a reference to a class never described"};
      Values(id, it->second);
    } else {
      Layout layout;
      layout.name = String();
      const std::int32_t count = Count(1);
      std::vector<std::string> names;
      names.reserve(count);
      for (int i = 0; i < count; ++i) names.push_back(String());
      for (int i = 0; i < count; ++i) layout.members.emplace_back(static_cast<BinaryType>(Byte()), 0);
      for (auto& [type, primitive] : layout.members) {
        if (type != Primitive) throw Refused{"stars of another kind"};
        primitive = Byte();
        layout.classNames.emplace_back();
      }
      Int();
      Check(layout, names);
      layouts_[id] = layout;
      Values(id, layout);
    }
    --depth_;
  }

  void Add(std::int32_t id, Object object) {
    // emplace leaves an existing entry alone and reports it, so a repeated id is refused instead
    // of replacing an object that others refer to. The stars objects share this id space.
    if (!objects.emplace(id, std::move(object)).second) throw Refused{"two objects with one id"};
  }
  std::uint8_t Byte() {
    if (at_ >= b_.size()) throw Refused{"cut short"};
    return static_cast<std::uint8_t>(b_[at_++]);
  }
  std::int32_t Int() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  std::int32_t Peek() {
    const std::size_t keep = at_;
    Byte();
    const std::int32_t v = Int();
    at_ = keep;
    return v;
  }
  float Float() {
    const std::uint32_t bits = static_cast<std::uint32_t>(Int());
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  // A count that the rest of the file can hold, at `bytesEach` bytes or more per item.
  std::int32_t Count(int bytesEach) {
    const std::int32_t n = Int();
    // The negative test has to come first, since the cast would turn -1 into a huge number. The
    // subtraction cannot wrap, as at_ never moves past the end.
    if (n < 0 || static_cast<std::size_t>(n) * static_cast<std::size_t>(bytesEach) > b_.size() - at_)
      throw Refused{"a length longer than the file"};
    return n;
  }
  std::string String() {
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
      // Allows shifts 0, 7, 14, 21 and 28, so a length has at most five bytes; a sixth is refused.
      if (shift > 28) throw Refused{"a bad string length"};
      const std::uint8_t b = Byte();
      n |= static_cast<std::size_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    // Compares with the bytes left instead of adding n to at_, which leaves no sum to overflow.
    if (n > b_.size() - at_) throw Refused{"a string longer than the file"};
    std::string s = b_.substr(at_, n);
    at_ += n;
    return s;
  }

  const std::string& b_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::map<std::int32_t, Layout> layouts_;
};

// Resolves a reference and insists on the type the caller expects, so an id that leads to another
// kind of object is refused. A null is reported as missing. The result points into the reader's
// objects and lives as long as they do.
const Object& Get(const Reader& r, const Value& v, const std::string& type) {
  const Ref* ref = std::get_if<Ref>(&v);
  if (!ref) throw Refused{"a missing " + type};
  auto it = r.objects.find(ref->id);
  if (it == r.objects.end() || it->second.type != type) throw Refused{"a reference to no " + type};
  return it->second;
}

// The items of a list: its array's first _size entries.
std::vector<Value> Items(const Reader& r, const Object& list, const char* type) {
  const Object& array = Get(r, list.values[0], std::string(type) + "[]");
  const std::int32_t size = std::get<std::int32_t>(list.values[1]);
  // The array may be longer than the list: with 8 slots and a _size of 5, the first five are taken
  // and the spare ones, often nulls, are ignored.
  if (size < 0 || size > static_cast<std::int32_t>(array.values.size())) throw Refused{"a list longer than its array"};
  return {array.values.begin(), array.values.begin() + size};
}

}  // namespace

std::string ToBinary(const std::vector<MissionData>& data) {
  Writer w;
  w.Byte(Header);
  // The root id, the same 1 that WriteList gets for the mission list below. The last two header
  // numbers must be 1 and 0, or Parse refuses the file.
  w.Int(1);
  w.Int(-1);
  w.Int(1);
  w.Int(0);
  w.Byte(BinaryLibrary);
  w.Int(2);
  w.String(kLibrary);
  // 1 and 2 already belong to the mission list and the library. One mission with one level then
  // gets 3 for the missions array, 4 for the mission, 5 and 6 for its level list and array, 7 for
  // the level and -8 for its stars.
  std::int32_t next = 3;
  const std::int32_t missionsArray = next++;
  WriteList(w, 1, missionsArray, static_cast<int>(data.size()), "MissionData");
  w.Array(missionsArray, static_cast<std::int32_t>(data.size()), "MissionData");
  std::vector<std::int32_t> missionIds;
  // The items must follow the array record at once, so this loop hands out the ids and writes only
  // references; the missions themselves come in the next loop under the same ids.
  for (std::size_t i = 0; i < data.size(); ++i) {
    missionIds.push_back(next++);
    w.Ref(missionIds.back());
  }
  for (std::size_t i = 0; i < data.size(); ++i) {
    const MissionData& m = data[i];
    const std::int32_t list = next++, array = next++;
    w.Class(missionIds[i], "MissionData",
            {{"ID", Primitive, Int32, ""},
             {"isLocked", Primitive, Boolean, ""},
             {"levelsData", SystemClass, 0, ListOf("LevelData")}},
            false);
    w.Int(m.ID);
    // Becomes 0 or 1, the only two bytes the reader takes for a boolean.
    w.Byte(m.isLocked);
    w.Ref(list);
    WriteList(w, list, array, static_cast<int>(m.levelsData.size()), "LevelData");
    w.Array(array, static_cast<std::int32_t>(m.levelsData.size()), "LevelData");
    std::vector<std::int32_t> levelIds;
    for (std::size_t l = 0; l < m.levelsData.size(); ++l) {
      levelIds.push_back(next++);
      w.Ref(levelIds.back());
    }
    for (std::size_t l = 0; l < m.levelsData.size(); ++l) {
      const LevelData& level = m.levelsData[l];
      w.Class(levelIds[l], "LevelData",
              {{"ID", Primitive, Int32, ""},
               {"isLocked", Primitive, Boolean, ""},
               {"starsNumber", Class, 0, kStars},
               {"bestScore", Primitive, Single, ""}},
              false);
      w.Int(level.ID);
      w.Byte(level.isLocked);
      // Written in place between isLocked and bestScore, where the member order puts it. The minus
      // applies to the old value of next, which still advances, so stars ids are negative and
      // cannot meet the positive ones.
      w.Class(-next++, kStars, {{"value__", Primitive, Int32, ""}}, false);
      w.Int(static_cast<std::int32_t>(level.starsNumber));
      w.Float(level.bestScore);
    }
  }
  w.Byte(MessageEnd);
  return w.out;
}

// Gives the whole list or nothing: any refusal while parsing or resolving drops what was built so
// far. error may be null and is written only on failure.
std::optional<std::vector<MissionData>> FromBinary(const std::string& bytes, std::string* error) {
  try {
    Reader r(bytes);
    r.Parse();
    auto root = r.objects.find(r.root);
    if (root == r.objects.end() || root->second.type != ListOf("MissionData")) throw Refused{"no list of missions"};
    std::vector<MissionData> out;
    for (const Value& v : Items(r, root->second, "MissionData")) {
      const Object& m = Get(r, v, "MissionData");
      MissionData mission{std::get<std::int32_t>(m.values[0]), std::get<bool>(m.values[1]), {}};
      for (const Value& lv : Items(r, Get(r, m.values[2], ListOf("LevelData")), "LevelData")) {
        const Object& l = Get(r, lv, "LevelData");
        // A number outside 0 to 3 does not make the file unreadable; that level just gets ZERO.
        const std::int32_t stars = std::get<std::int32_t>(l.values[2]);
        mission.levelsData.push_back({std::get<std::int32_t>(l.values[0]), std::get<bool>(l.values[1]),
                                      stars >= 0 && stars <= 3 ? static_cast<StarsNumber>(stars) : StarsNumber::ZERO,
                                      std::get<float>(l.values[3])});
      }
      out.push_back(std::move(mission));
    }
    return out;
  } catch (const Refused& refused) {
    if (error) *error = refused.why;
    return std::nullopt;
  }
}

}  // namespace MiniGames_DrawLines::FileManager
