/*
 * Loads the catalogue of interior slots from JSON and runs the browsing of a slot's variants:
 * sorting them, drawing one on the slot's piece, stepping left and right, and keeping a choice.
 * Two states run side by side: activeComponentID is the variant in use, which the player data
 * stores, while activeComponent and swapIndex follow the one on show. Swap and SelectComponentById
 * move the shown one, SetActiveComponentID puts it into use, and CloseSettings goes back to the
 * one in use. SpawnAllPrefabs has to run first, since it builds the sorted list and finds the
 * piece to draw on.
 */
#include "rooms/interior_item_so.h"

#include <nlohmann/json.hpp>
#include <set>

#include "core/data/date_binary.h"
#include "core/data/player_data_manager.h"
#include "core/localisation/localisation.h"
#include "engine/platform/clock.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"

namespace {

// Id 3 with itemName "rug" gives "InteriorItemComponent3rug". Changing either in the catalogue
// makes a new key, so the variant's stored flag is no longer found and the default in IsNew
// applies again.
std::string NewKey(const InteriorItemComponentSO& c) {
  return "InteriorItemComponent" + std::to_string(c.id) + c.itemName;
}

// Without player data the level counts as 1, so sorting still works.
int PetLevel() {
  PlayerDataManager* p = PlayerDataManager::Instance.Get();
  return p ? p->PetLevel() : 1;
}

// A stable insertion sort: `before(a, b)` says that a goes before b. The comparisons of the browsing
// order do not make a strict weak order, which the standard sorts need; inserting one at a time is
// defined for any comparison and keeps the order of what it ranks equal.
template <class Before>
void InsertionSort(std::vector<int>& items, Before before) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    const int x = items[i];
    std::size_t j = i;
    // The scan stops at the first neighbour that x does not precede, so what lies further left is
    // not compared. With a comparison that is no strict weak order, the result therefore depends
    // on the order the items start in.
    while (j > 0 && before(x, items[j - 1])) {
      items[j] = items[j - 1];
      --j;
    }
    items[j] = x;
  }
}

}  // namespace

bool InteriorItemComponentSO::IsNew() const {
  // A variant with no stored flag counts as new, except the default one, which the player has from
  // the start.
  return engine::Preferences::GetInt(NewKey(*this), useByDefault ? 0 : 1) == 1;
}

void InteriorItemComponentSO::SetIsNew(bool value) const { engine::Preferences::SetInt(NewKey(*this), value ? 1 : 0); }

std::string InteriorItemComponentSO::GetLocalisedName() const { return Localisation::GetString(itemName); }

int InteriorItemSO::IndexOf(int id) const {
  for (std::size_t i = 0; i < components.size(); ++i)
    if (components[i].id == id) return static_cast<int>(i);
  return -1;
}

// Gives a place in the browsing order, the kind of number swapIndex holds, not an index in
// `components`. It is -1 for every id until SortItems has filled the list.
int InteriorItemSO::SortedPosition(int id) const {
  for (std::size_t i = 0; i < sortedComponents.size(); ++i)
    if (components[static_cast<std::size_t>(sortedComponents[i])].id == id) return static_cast<int>(i);
  return -1;
}

bool InteriorItemSO::HasNewUnlocked(int level) const {
  for (const auto& c : components)
    if (c.IsUnlock(level) && c.IsNew()) return true;
  return false;
}

const InteriorItemComponentSO* InteriorItemSO::GetDefault() const {
  for (const auto& c : components)
    if (c.useByDefault) return &c;
  // LoadInteriorCatalogue leaves out slots without exactly one default, so this is reached only by
  // a slot built or changed some other way.
  engine::Log::Error("Не выставлен стандартный предмет для {}", engine::EnumName(interiorItemType));
  return nullptr;
}

// The pointer leads into `components`, so it must not be kept across a change to that vector.
const InteriorItemComponentSO* InteriorItemSO::GetActiveComponent() const {
  return activeComponent >= 0 ? &components[static_cast<std::size_t>(activeComponent)] : nullptr;
}

const InteriorItemComponentSO* InteriorItemSO::GetComponentById(int id) const {
  if (int i = IndexOf(id); i >= 0) return &components[static_cast<std::size_t>(i)];
  engine::Log::Error("{} Нету с таким id! {}", engine::EnumName(interiorItemType), id);
  if (sortedComponents.empty()) return components.empty() ? nullptr : &components.front();
  return &components[static_cast<std::size_t>(sortedComponents.front())];
}

// Sorts in two passes, and the order of the passes matters: the second ranks only some pairs and
// leaves the rest as the level pass put them, with locked variants behind the freed and unlocked
// ones.
void InteriorItemSO::SortItems() {
  PlayerDataManager* p = PlayerDataManager::Instance.Get();
  const int level = PetLevel();
  // Freed means that the player data lifts the level lock for this variant, even if the pet's
  // level is still too low.
  auto freed = [&](const InteriorItemComponentSO& c) {
    return p && p->IsInteriorComponentIgnoreLevel(interiorItemType, c.id);
  };
  // Starting from catalogue order on each call makes ties fall back to that order rather than to
  // the previous sort.
  sortedComponents.clear();
  for (std::size_t i = 0; i < components.size(); ++i) sortedComponents.push_back(static_cast<int>(i));
  // By level: freed from its lock first, then the lower level.
  InsertionSort(sortedComponents, [&](int ia, int ib) {
    const auto &a = components[static_cast<std::size_t>(ia)], &b = components[static_cast<std::size_t>(ib)];
    if (freed(a)) return !freed(b);
    if (freed(b)) return false;
    return a.levelToUnlock < b.levelToUnlock;
  });
  // By cost, where the rules rank two variants; elsewhere the level order stands.
  const bool anyNew = HasNewUnlocked(level);
  InsertionSort(sortedComponents, [&](int ia, int ib) {
    const auto &a = components[static_cast<std::size_t>(ia)], &b = components[static_cast<std::size_t>(ib)];
    // While some unlocked variant is new, the one on show yields to all others and ends up last,
    // which leaves the front to the rest.
    if (anyNew) {
      if (ia == activeComponent) return false;
      if (ib == activeComponent) return true;
    }
    // New comes before seen, then cheaper before dearer. Unlocked variants costing 300, 100 and
    // 500, where only the last is new, come out as 500, 100, 300.
    if (a.IsUnlock(level) && b.IsUnlock(level)) {
      if (a.IsNew() != b.IsNew()) return a.IsNew();
      return a.cost < b.cost;
    }
    // One of the two is freed but still above the pet's level here, so cost alone decides and the
    // new flags play no part.
    if ((freed(a) && b.IsUnlock(level)) || (freed(b) && a.IsUnlock(level))) return a.cost < b.cost;
    return false;
  });
}

void InteriorItemSO::SpawnAllPrefabs(engine::GameObject& parent) {
  SortItems();
  PlayerDataManager* p = PlayerDataManager::Instance.Get();
  if (!p) return;
  if (interiorItemType == InteriorItemType::Toothpaste) {
    const auto now = engine::WallClock::Now();
    for (const auto& c : components) {
      if (!c.expire) continue;
      const auto bought = DateBinary::ToTimePoint(p->GetToothpasteBuyDate(c.id));
      // Hours are rounded down before the comparison: with a limit of 24, a tube bought 23.9 hours
      // ago counts as 23 and stays, and one at 24.0 goes. A limit of 1.5 is reached at 2 full
      // hours.
      const double hours = std::floor(std::chrono::duration<double, std::ratio<3600>>(now - bought).count());
      if (hours >= c.hoursToExpire) p->RemoveInteriorComponent(c.id, InteriorItemType::Toothpaste);
    }
  }
  // Read after the expiry loop, so that whatever the removals change in the saved choice is
  // already seen here.
  activeComponentID = p->GetRoomItemActiveID(interiorItemType);
  activeComponent = IndexOf(activeComponentID);
  if (activeComponent < 0) {
    // Nothing in use, or a variant the catalogue no longer has: the default takes its place. An expired
    // toothpaste finds the default owned already; it is put back into use rather than bought again.
    if (const InteriorItemComponentSO* def = GetDefault()) {
      if (!p->IsInteriorComponentWasBought(interiorItemType, def->id))
        p->BuyInteriorComponent({def->id, true, interiorItemType});
      p->SetRoomItemActiveID(interiorItemType, def->id);
      activeComponentID = def->id;
      activeComponent = IndexOf(def->id);
    }
  }
  if (int at = SortedPosition(activeComponentID); at >= 0) swapIndex = at;
  // Must be set before ActivateComponentGO, which does nothing without a piece.
  piece = parent.Get<engine::SpriteRenderer>();
  ActivateComponentGO(activeComponentID);
}

// Changes the picture only; the callers keep activeComponent and swapIndex in step with it.
void InteriorItemSO::ActivateComponentGO(int compID) {
  const int i = IndexOf(compID);
  if (i < 0 || !piece) return;
  const std::string& picture = components[static_cast<std::size_t>(i)].prefab;
  if (!picture.empty()) piece->SetSprite(picture);
}

// Shows a variant without putting it into use; the saved choice stays until SetActiveComponentID.
void InteriorItemSO::SelectComponentById(int id) {
  if (int at = SortedPosition(id); at >= 0) swapIndex = at;
  ActivateComponentGO(id);
  if (const InteriorItemComponentSO* c = GetComponentById(id)) activeComponent = IndexOf(c->id);
}

void InteriorItemSO::Swap(bool left) {
  const int n = static_cast<int>(sortedComponents.size());
  if (n == 0) return;
  // Adding n keeps the left step from going negative, as % keeps the sign in C++: with n = 5, left
  // from 0 gives (0 - 1 + 5) % 5 = 4, and right from 4 gives 0.
  swapIndex = left ? (swapIndex - 1 + n) % n : (swapIndex + 1) % n;
  activeComponent = sortedComponents[static_cast<std::size_t>(swapIndex)];
  ActivateComponentGO(components[static_cast<std::size_t>(activeComponent)].id);
}

// Shows the front of the browsing order as the last SortItems left it; the new flag itself is not
// checked here.
const InteriorItemComponentSO* InteriorItemSO::GetNewComponent() {
  if (sortedComponents.empty()) return nullptr;
  swapIndex = 0;
  activeComponent = sortedComponents.front();
  ActivateComponentGO(components[static_cast<std::size_t>(activeComponent)].id);
  return GetActiveComponent();
}

int InteriorItemSO::GetNewItemsCount(int petLevel) const {
  int n = 0;
  for (int i : sortedComponents) {
    const auto& c = components[static_cast<std::size_t>(i)];
    // Counts by level alone, so a freed variant above the pet's level is not included. The bool
    // adds 0 or 1.
    n += petLevel >= c.levelToUnlock && c.IsNew();
  }
  return n;
}

bool InteriorItemSO::IsComponentActive() const {
  return GetActiveComponent() && GetActiveComponent()->id == activeComponentID;
}

// Turns the shown variant into the one in use, in memory and, where there is player data, in the
// save as well.
void InteriorItemSO::SetActiveComponentID() {
  if (!GetActiveComponent()) return;
  activeComponentID = GetActiveComponent()->id;
  if (PlayerDataManager* p = PlayerDataManager::Instance.Get())
    p->SetRoomItemActiveID(interiorItemType, activeComponentID);
}

void InteriorItemSO::CloseSettings() {
  SortItems();
  // The sort may have moved the variant in use, so its place has to be looked up again afterwards.
  if (int at = SortedPosition(activeComponentID); at >= 0) swapIndex = at;
  activeComponent = IndexOf(activeComponentID);
  ActivateComponentGO(activeComponentID);
}

void RoomInterior::Init() {
  for (auto& anchor : ItemPosiotions) {
    if (!anchor) continue;
    // Slots are matched to pieces by name; an anchor whose name fits no slot keeps its own
    // picture.
    for (InteriorItemSO& item : interiorItems)
      if (item.name == anchor->Name()) item.SpawnAllPrefabs(*anchor);
  }
}

int RoomInterior::GetNewItemsCount(int petLevel) const {
  int n = 0;
  for (const InteriorItemSO& item : interiorItems) n += item.GetNewItemsCount(petLevel);
  return n;
}

std::vector<InteriorItemSO> LoadInteriorCatalogue(const std::string& resource) {
  std::vector<InteriorItemSO> slots;
  auto text = engine::Resources::ReadText(resource);
  if (!text) return slots;
  // With exceptions turned off, broken JSON gives a discarded value, which is not an array and so
  // ends in the error below.
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_array()) {
    engine::Log::Error("{}: not a list of interior slots", resource);
    return slots;
  }
  std::set<int> types;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string where = resource + ": slot " + std::to_string(i);
    const auto& s = j[i];
    InteriorItemSO slot;
    // Each slot has its own try block, so a missing key, a wrong type or a failed check drops that
    // slot and the loop goes on to the next.
    try {
      slot.name = s.at("name").get<std::string>();
      auto type = engine::EnumFromName<InteriorItemType>(s.at("interiorItemType").get<std::string>());
      if (!type) throw std::runtime_error("\"interiorItemType\" is not a slot");
      slot.interiorItemType = *type;
      std::set<int> ids;
      int defaults = 0;
      for (const auto& v : s.at("components")) {
        InteriorItemComponentSO c;
        c.id = v.at("id").get<int>();
        c.itemName = v.at("itemName").get<std::string>();
        // value() covers a missing key only; a key present with the wrong type still throws and
        // drops the slot.
        c.cost = v.value("cost", 0);
        c.expBoost = v.value("expBoost", 0.0f);
        c.levelToUnlock = v.value("levelToUnlock", 0);
        c.useByDefault = v.value("useByDefault", false);
        c.isBirthday = v.value("isBirthday", false);
        c.prefab = v.value("prefab", std::string());
        c.material = v.value("material", std::string());
        // "#A0ff3C" passes: seven characters, a leading '#', then hex digits in either case.
        // "A0ff3C" fails on its length.
        if (!c.material.empty() && (c.material.size() != 7 || c.material[0] != '#' ||
                                    c.material.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos))
          throw std::runtime_error("\"material\" must be a colour \"#RRGGBB\"");
        c.expire = v.value("expire", false);
        c.hoursToExpire = v.value("hoursToExpire", 0.0f);
        auto money = engine::EnumFromName<MoneyType>(v.value("moneyType", std::string("Gold")));
        if (!money) throw std::runtime_error("\"moneyType\" must be Cristal or Gold");
        c.moneyType = *money;
        if (!ids.insert(c.id).second) throw std::runtime_error("\"id\" " + std::to_string(c.id) + " is repeated");
        defaults += c.useByDefault;
        slot.components.push_back(std::move(c));
      }
      if (defaults != 1) throw std::runtime_error("needs exactly one default variant, has " + std::to_string(defaults));
      // Checked last, so a slot rejected earlier does not claim its type, and a later valid slot
      // of that type is still accepted.
      if (!types.insert(static_cast<int>(slot.interiorItemType)).second)
        throw std::runtime_error("the slot is repeated");
    } catch (const std::exception& e) {
      engine::Log::Error("{}: {}", where, e.what());
      continue;
    }
    slots.push_back(std::move(slot));
  }
  return slots;
}
