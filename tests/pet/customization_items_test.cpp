// The pet's items: the catalogue as shipped and its check, the new flags, and the adapters' carousel,
// wearing, shower and hat-on-mane rules on the house's models.
#include "pet/customization_items.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/math/random.h"
#include "engine/platform/resources.h"
#include "house_pet_fixture.h"
#include "pet/item_adapters.h"

using namespace engine;

namespace {

// The seven categories in which a new player wears a default. Horn is left out because its active
// id starts at -1, so a loop that expects a worn item in each category would fail on it.
constexpr PetClothItemType kShownTypes[] = {PetClothItemType::Cloth, PetClothItemType::Eyes, PetClothItemType::Foot,
                                            PetClothItemType::Glass, PetClothItemType::Hair, PetClothItemType::Hat,
                                            PetClothItemType::Skin};

// The wardrobe buys an item before it is worn.
void Wear(PlayerDataManager& record, PetItemAdapter& a) {
  // The item bought is whichever one the adapter has active, so a test must call SelectItemById or
  // Swap first. The ownership test keeps a second Wear of the same item from buying it again, and
  // ConfirmActivation comes last because the item has to be owned by then.
  const PetItem* item = a.GetActiveItem();
  if (!record.IsCastomizationItemWasBought(a.itemType, item->id))
    record.BuyCloth(PetClothesComponent(item->id, a.itemType, false));
  a.ConfirmActivation();
}

// An unreadable file gives an empty list rather than a failure here, so it shows up later, when
// the catalogue check finds no texts for the items.
std::vector<std::string> Keys(const char* file) {
  auto text = Resources::ReadText(file);
  return text ? PetItemCatalogue::KeysOf(*text) : std::vector<std::string>{};
}

}  // namespace

TEST_F(HousePetTest, TheShippedCatalogueHoldsFiftySevenItemsAndADefaultEach) {
  const auto& all = PetItemCatalogue::All();
  const std::map<PetClothItemType, int> expected = {{PetClothItemType::Cloth, 10}, {PetClothItemType::Hat, 10},
                                                    {PetClothItemType::Glass, 6},  {PetClothItemType::Foot, 6},
                                                    {PetClothItemType::Hair, 7},   {PetClothItemType::Eyes, 7},
                                                    {PetClothItemType::Skin, 8},   {PetClothItemType::Horn, 3}};
  // Only items for sale are counted. The expected numbers add up to 10 + 10 + 6 + 6 + 7 + 7 + 8 +
  // 3 = 57, and comparing whole maps also catches a category that should not be there.
  std::map<PetClothItemType, int> counts, firstLevel;
  int crystals = 0, sold = 0;
  std::vector<std::pair<int, PetClothItemType>> birthdays;
  for (const PetItem& item : all) {
    // A default is free and leaves the loop here, so the price, level and boost ranges below do
    // not apply to it.
    if (item.useByDefault) {
      EXPECT_EQ(item.cost, 0) << item.itemName;
      continue;
    }
    ++counts[item.itemType], ++sold;
    // try_emplace stores the level only for the first item of a category; later items can only
    // lower it. Levels 5, 2, 9 would leave 2, which passes the limit of 3 checked after the loop.
    auto [it, first] = firstLevel.try_emplace(item.itemType, item.levelToUnlock);
    if (!first) it->second = std::min(it->second, item.levelToUnlock);
    EXPECT_GE(item.levelToUnlock, 1);
    EXPECT_LE(item.levelToUnlock, 60);
    // The small margin lets boosts of exactly 0.01 and 0.05 pass in spite of float rounding.
    EXPECT_GE(item.expBoost, 0.01f - 1e-6f);
    EXPECT_LE(item.expBoost, 0.05f + 1e-6f);
    // The two currencies have separate price bands: 10 to 60 for crystals, 100 to 3000 for the
    // rest.
    if (item.moneyType == MoneyType::Cristal) {
      ++crystals;
      EXPECT_GE(item.cost, 10);
      EXPECT_LE(item.cost, 60);
    } else {
      EXPECT_GE(item.cost, 100);
      EXPECT_LE(item.cost, 3000);
    }
    if (item.isBirthday) birthdays.emplace_back(item.levelToUnlock, item.itemType);
  }
  EXPECT_EQ(counts, expected);
  for (auto [type, level] : firstLevel) EXPECT_LE(level, 3) << EnumName(type);
  // The division is between integers: 57 / 5 gives 11, so 10, 11 or 12 crystal items pass. Adding
  // items for sale moves this target as well as the counts above.
  EXPECT_NEAR(crystals, sold / 5, 1);
  ASSERT_EQ(birthdays.size(), 4u);
  // A multiset keeps equal levels apart, so two items at 21 and two at 46 are needed; a plain set
  // would accept three at one level and one at the other.
  std::multiset<int> levels;
  for (auto [level, type] : birthdays) {
    levels.insert(level);
    EXPECT_NE(type, PetClothItemType::Horn);
  }
  EXPECT_EQ(levels, (std::multiset<int>{21, 21, 46, 46}));
  // Every form of the adapters is used.
  auto any = [&](auto pred) { return std::any_of(all.begin(), all.end(), pred); };
  EXPECT_TRUE(any([](const PetItem& i) { return !i.overlay.empty(); }));
  EXPECT_TRUE(any([](const PetItem& i) { return i.useVest; }));
  EXPECT_TRUE(any([](const PetItem& i) { return i.usePants; }));
  EXPECT_TRUE(any([](const PetItem& i) { return i.itemType == PetClothItemType::Hat && i.useMesh; }));
  EXPECT_TRUE(
      any([](const PetItem& i) { return i.itemType == PetClothItemType::Hat && !i.useMesh && !i.useByDefault; }));
  EXPECT_TRUE(any([](const PetItem& i) { return i.dontRemoveHair; }));
  EXPECT_TRUE(any([](const PetItem& i) { return i.itemType == PetClothItemType::Hair && !i.showHair; }));
  EXPECT_TRUE(
      any([](const PetItem& i) { return i.itemType == PetClothItemType::Hair && i.showHair && !i.useMaterial; }));
  EXPECT_TRUE(PetItemCatalogue::Check(all, Keys("Localisation/English.xml"), Keys("Localisation/Russian.xml")).empty());
}

TEST_F(HousePetTest, TheCatalogueCheckNamesEachFault) {
  struct Case {
    const char* fault;
    std::function<void(std::vector<PetItem>&)> spoil;
  };
  // The result of find_if is dereferenced without comparing it to the end, so a case may only ask
  // for a category and default flag that the shipped catalogue really has.
  auto first = [](std::vector<PetItem>& items, PetClothItemType type, bool byDefault) -> PetItem& {
    return *std::find_if(items.begin(), items.end(),
                         [&](const PetItem& i) { return i.itemType == type && i.useByDefault == byDefault; });
  };
  // Each case pairs part of an expected message with one change to a copy of the catalogue. Giving
  // a sold item of Glass id 0 clashes with that category's default. The Cloak case appends a copy
  // first and then edits v.back(), so the item it was copied from keeps its own id and name.
  const Case cases[] = {
      {"default items, not one",
       [&](std::vector<PetItem>& v) { first(v, PetClothItemType::Hat, false).useByDefault = true; }},
      {"0 default items",
       [&](std::vector<PetItem>& v) { first(v, PetClothItemType::Eyes, true).useByDefault = false; }},
      {"the id is taken", [&](std::vector<PetItem>& v) { first(v, PetClothItemType::Glass, false).id = 0; }},
      {"is taken", [&](std::vector<PetItem>& v) { v[3].itemName = v[2].itemName; }},
      {"not gold or crystals",
       [&](std::vector<PetItem>& v) { first(v, PetClothItemType::Foot, false).moneyType = MoneyType::Money; }},
      {"has no Russian text",
       [&](std::vector<PetItem>& v) { v.push_back(v[1]), v.back().id = 99, v.back().itemName = "Cloak"; }},
      {"no shape \"spaceship\"",
       [&](std::vector<PetItem>& v) { first(v, PetClothItemType::Hat, false).style = "spaceship"; }},
  };
  const auto en = Keys("Localisation/English.xml"), ru = Keys("Localisation/Russian.xml");
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one spoiled item from adding errors to the next.
    std::vector<PetItem> items = PetItemCatalogue::All();
    c.spoil(items);
    // The Cloak case alone gets English keys with "Cloak" added, so the Russian text is the one it
    // lacks. The lambda is called on the spot, and the comparison goes through std::string because
    // comparing two char pointers would compare addresses.
    auto errors = PetItemCatalogue::Check(items, c.fault == std::string("has no Russian text") ? [&] {
      auto withCloak = en;
      withCloak.push_back("Cloak");
      return withCloak;
    }()
                                                                                              : en,
                                          ru);
    // This must stop the test, since the failure message below reads errors.front(), which is
    // undefined on an empty vector.
    ASSERT_FALSE(errors.empty()) << c.fault;
    // A case may raise other errors too; it is enough that one of them contains the expected
    // words.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [&](const std::string& e) { return e.find(c.fault) != std::string::npos; }))
        << c.fault << ": " << errors.front();
  }
  // Parsing goes on after a bad entry: the unknown type "Cape" gives the first error, and the
  // second entry, which has only an id, gives the other. The indexes below rely on errors
  // following the order of the entries.
  std::vector<std::string> errors;
  PetItemCatalogue::Parse(R"([{"id": 1, "itemName": "X", "cost": 5, "levelToUnlock": 1, "itemType": "Cape",
                             "moneyType": "Gold"}, {"id": 2}])",
                          "items.json", errors);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("unknown \"itemType\""), std::string::npos);
  EXPECT_NE(errors[1].find("\"itemName\" is missing"), std::string::npos);
}

TEST_F(HousePetTest, NewFlagsReadNewForOrdinaryItemsAndAreSharedByIdAndName) {
  PetItem hat, coat, plain;
  // The two items differ only in category. The key is the prefix, then the id, then the name, so
  // 12 and "N" give both the same one, and marking the hat as seen marks the coat too.
  hat.id = coat.id = 12;
  hat.itemName = coat.itemName = "N";
  hat.itemType = PetClothItemType::Hat;
  coat.itemType = PetClothItemType::Skin;
  plain.useByDefault = true;
  EXPECT_EQ(hat.NewKey(), "PetCustomizationItem12N");
  EXPECT_TRUE(hat.IsNew());
  EXPECT_FALSE(plain.IsNew());
  hat.SetIsNew(false);
  EXPECT_FALSE(coat.IsNew());
  // The level is inclusive: an item opens at exactly its own level and is locked one below it.
  EXPECT_TRUE(hat.IsUnlock(hat.levelToUnlock));
  EXPECT_FALSE(hat.IsUnlock(hat.levelToUnlock - 1));
}

TEST_F(HousePetTest, ANewPlayerOwnsAndWearsEachDefaultAndNoHorn) {
  StartHouse();
  for (PetClothItemType type : kShownTypes) {
    EXPECT_EQ(record->GetClothItemActiveID(type), 0) << EnumName(type);
    EXPECT_TRUE(ModelLooks().AdapterOf(type)->IsActiveItemEnable());
  }
  // -1 means nothing is worn, which differs from 0, the id of the defaults checked above.
  EXPECT_EQ(record->GetClothItemActiveID(PetClothItemType::Horn), -1);
  // The expected count is worked out again from the catalogue: items of six categories that are
  // both unlocked at the pet's level and still new. Skin is not among them, so a new coat does not
  // raise the total.
  EXPECT_EQ(Looks().GetAllNewItemsCount(), [&] {
    int n = 0;
    for (PetClothItemType t : {PetClothItemType::Cloth, PetClothItemType::Eyes, PetClothItemType::Foot,
                               PetClothItemType::Glass, PetClothItemType::Hair, PetClothItemType::Hat})
      for (const PetItem* i : PetItemCatalogue::Of(t)) n += i->IsUnlock(record->PetLevel()) && i->IsNew();
    return n;
  }());
}

TEST_F(HousePetTest, ASavedItemTheCatalogueLacksGivesWayToTheOwnedDefault) {
  // StartHouse runs this tuning twice, once while the scene is built and once before the managers
  // start. Clearing the list first makes the second run leave the same two entries instead of
  // four.
  StartHouse([](PlayerDataManager& m) {
    auto& list = m.playerData().petCastomozationComponents;
    list.clear();
    list.emplace_back(0, PetClothItemType::Hat, false);
    list.emplace_back(77, PetClothItemType::Hat, true);
  });
  EXPECT_EQ(ModelLooks().hatAdapter->selectedItemId, 0);
  EXPECT_EQ(record->GetClothItemActiveID(PetClothItemType::Hat), 0);
  // Counts the entries for the default hat: a second one would mean it had been bought again when
  // the unknown id 77 was given up.
  int hats = 0;
  for (const auto& c : record->playerData().petCastomozationComponents)
    hats += c.clothType == PetClothItemType::Hat && c.id == 0;
  EXPECT_EQ(hats, 1);  // worn, not bought again
}

TEST_F(HousePetTest, TheCarouselWrapsBothWaysAndASecondPassMakesNoObject) {
  StartHouse();
  for (PetClothItemType type : kShownTypes) {
    SCOPED_TRACE(EnumName(type));
    PetItemAdapter& a = *ModelLooks().AdapterOf(type);
    const int n = static_cast<int>(a.sortedItemDatas.size());
    // Going back from 0 has to land on the last index, and going forward from there on 0 again.
    // With six items that is 0, 5, 0.
    a.swapIndex = 0;
    a.Swap(true);
    EXPECT_EQ(a.swapIndex, n - 1);
    EXPECT_EQ(a.GetActiveItem(), a.sortedItemDatas.back());
    a.Swap(false);
    EXPECT_EQ(a.swapIndex, 0);
    // The first full pass shows each item once, so whatever pieces the adapter makes on demand
    // exist before they are counted. Without it the second pass could add objects rightly and the
    // comparison would fail.
    for (int i = 0; i < n; ++i) a.Swap(false);
    const int pieces = a.PieceCount();
    // Passing true counts hidden parts too; otherwise pieces that were made and then switched off
    // would go unnoticed.
    const auto objects = Anim().Object().GetAllInChildren<PetPart>(true).size();
    for (int i = 0; i < n; ++i) a.Swap(false);
    EXPECT_EQ(a.PieceCount(), pieces);
    EXPECT_EQ(Anim().Object().GetAllInChildren<PetPart>(true).size(), objects);
  }
}

namespace {

// Which forms of a category show on the model: shown parts of its adapter.
int ShownForms(PetItemAdapter& a) {
  int shown = 0;
  for (PetPart* part : a.Object().GetAllInChildren<PetPart>(false)) {
    const std::string& name = part->Object().Name();
    // Parts are told apart by object name, so renaming them in the model changes these counts.
    // Hair may be one part named exactly "Hair" or a form starting with "Mane". Categories without
    // a case give 0.
    switch (a.itemType) {
      case PetClothItemType::Hat:
        shown += name.starts_with("Hat");
        break;
      case PetClothItemType::Glass:
        shown += name.starts_with("Glasses");
        break;
      case PetClothItemType::Foot:
        shown += name.starts_with("Shoe");
        break;
      case PetClothItemType::Hair:
        shown += name == "Hair" || name.starts_with("Mane");
        break;
      default:
        break;
    }
  }
  return shown;
}

int Expected(PetItemAdapter& a) {
  const PetItem* item = a.GetActiveItem();
  // Hair depends on showHair even for its default, while the other categories show nothing for a
  // default. A worn pair of shoes therefore expects 2, a worn hat 1, and the default hat 0.
  switch (a.itemType) {
    case PetClothItemType::Hair:
      return item->showHair ? 1 : 0;
    case PetClothItemType::Foot:
      return item->useByDefault ? 0 : 2;  // a pair
    default:
      return item->useByDefault ? 0 : 1;
  }
}

}  // namespace

TEST_F(HousePetTest, AfterAnySeededRunOfTryOnsWearsResetsAndShowersEachCategoryShowsOneItem) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    // The catalogue's highest unlock level is held to 60, so at this level no item is locked
    // during the run.
    StartHouse([](PlayerDataManager& m) { m.SetPetLevel(60); });
    // Seeding comes after the house has started, so random draws made by the start do not shift
    // the sequence. A failing seed and step can then be replayed.
    Random::Seed(seed);
    auto& items = ModelLooks();
    const PetClothItemType types[] = {PetClothItemType::Foot, PetClothItemType::Glass, PetClothItemType::Hair,
                                      PetClothItemType::Hat};
    bool inShower = false;
    for (int step = 0; step < 120; ++step) {
      const PetClothItemType type = types[Random::Range(0, 4)];
      PetItemAdapter& a = *items.AdapterOf(type);
      switch (Random::Range(0, 5)) {
        case 0:
          a.SelectItemById(
              a.itemData[static_cast<std::size_t>(Random::Range(0, static_cast<int>(a.itemData.size())))]->id);
          break;
        case 1:
          a.Swap(Random::Chance(0.5f));
          break;
        case 2:
          Wear(*record, a);
          break;
        case 3:
          a.ResetItem();
          EXPECT_TRUE(a.IsActiveItemEnable());
          break;
        default:
          // The flag is flipped before the call, so it already tells where the pet is going: true
          // means from the living room to the bathroom, false the way back.
          inShower = !inShower;
          Looks().RoomSwitched(inShower ? RoomType::Livingroom : RoomType::Bathroom,
                               inShower ? RoomType::Bathroom : RoomType::Livingroom);
          break;
      }
      // Hats and glasses may be off in the shower, so the counts do not hold there. The steps
      // still act on the adapters, and their outcome is checked once the pet is out.
      if (inShower) continue;
      // All four categories are checked though a step touches at most one directly, because a hat
      // also changes how the mane is drawn.
      for (PetClothItemType t : types) {
        PetItemAdapter& check = *items.AdapterOf(t);
        EXPECT_EQ(ShownForms(check), Expected(check)) << EnumName(t) << " step " << step;
      }
      // The mane is cut exactly under a hat that needs it.
      EXPECT_EQ(items.hairAdapter->ShowsCut(), items.hatAdapter->HasHat()) << step;
    }
  }
}

TEST_F(HousePetTest, TheShowerTakesOffAHatThatCutsTheManeAndTheGlasses) {
  StartHouse([](PlayerDataManager& m) { m.SetPetLevel(60); });
  auto& items = ModelLooks();
  const PetItem* top = nullptr;
  // Picks a hat that cuts the mane: not a default, not marked to keep the hair, and not a mesh.
  // The last match wins, and the catalogue must hold at least one, since the pointer is used
  // unchecked.
  for (const PetItem* h : PetItemCatalogue::Of(PetClothItemType::Hat))
    if (!h->useByDefault && !h->dontRemoveHair && !h->useMesh) top = h;
  // The second entry has to be a real pair of glasses: a default would show no part, and the count
  // of 1 after the shower would fail.
  const PetItem* glasses = PetItemCatalogue::Of(PetClothItemType::Glass)[1];
  items.hatAdapter->SelectItemById(top->id);
  Wear(*record, *items.hatAdapter);
  items.glassAdapter->SelectItemById(glasses->id);
  Wear(*record, *items.glassAdapter);
  EXPECT_TRUE(items.hairAdapter->ShowsCut());
  Looks().RoomSwitched(RoomType::Livingroom, RoomType::Bathroom);
  EXPECT_EQ(ShownForms(*items.hatAdapter), 0);
  EXPECT_EQ(ShownForms(*items.glassAdapter), 0);
  EXPECT_FALSE(items.hairAdapter->ShowsCut());
  // Trying glasses on in the shower does not show them.
  items.glassAdapter->SelectItemById(glasses->id);
  EXPECT_EQ(ShownForms(*items.glassAdapter), 0);
  // Both items were confirmed by Wear, so leaving the bathroom brings them back without another
  // selection, and the mane is cut again along with the hat.
  Looks().RoomSwitched(RoomType::Bathroom, RoomType::Livingroom);
  EXPECT_EQ(ShownForms(*items.hatAdapter), 1);
  EXPECT_EQ(ShownForms(*items.glassAdapter), 1);
  EXPECT_TRUE(items.hairAdapter->ShowsCut());
}

TEST_F(HousePetTest, TheDirtIsDrawnAsStrongAsItsAlpha) {
  StartHouse();
  auto& items = ModelLooks();
  items.AddDirt();
  items.ChangeDirt(0.3f);
  Frames(1);
  const auto& colors = items.dirt->Get<PetPart>()->Mesh()->colors;
  // An empty colour list would let the loop below pass without checking anything.
  ASSERT_FALSE(colors.empty());
  for (const auto& c : colors) EXPECT_FLOAT_EQ(c.a, 0.3f);
  items.ChangeDirt(7.0f);  // held to the range
  EXPECT_FLOAT_EQ(items.dirt->Get<PetPart>()->Mesh()->colors.front().a, 1.0f);
}

// A probe adapter over hand-made items, to follow the carousel's two insertion passes.
class ProbeAdapter : public PetItemAdapter {
 protected:
  // The probe is used only for the order of its items, so applying one has nothing to draw.
  void ToApply() override {}
};

TEST_F(HousePetTest, TheCarouselOrderMatchesCasesWorkedOutByHand) {
  StartHouse([](PlayerDataManager& m) { m.SetPetLevel(2); });
  // The id and name are set before SetIsNew because the flag's key is built from them. The same
  // key lets the returned copy read the flag, and the name made from the id keeps the probes from
  // sharing one.
  auto make = [](int id, int level, int cost, bool isNew, bool byDefault = false) {
    PetItem i;
    i.id = id, i.levelToUnlock = level, i.cost = cost, i.useByDefault = byDefault;
    i.itemType = PetClothItemType::Hat, i.itemName = "Probe" + std::to_string(id);
    i.SetIsNew(isNew);
    return i;
  };
  auto order = [](const ProbeAdapter& a) {
    std::vector<int> ids;
    for (const PetItem* i : a.sortedItemDatas) ids.push_back(i->id);
    return ids;
  };
  auto& probe = Anim().Object().Add<ProbeAdapter>();
  probe.itemType = PetClothItemType::Hat;
  // F default, shown; A, B new and unlocked; C seen; E and D locked by level.
  std::vector<PetItem> first = {make(0, 1, 0, false, true), make(1, 1, 300, true), make(2, 1, 100, true),
                                make(3, 1, 200, false),     make(4, 5, 50, true),  make(5, 3, 10, true)};
  // The probe keeps pointers into the vector, which is therefore filled completely beforehand:
  // growing it now would leave them dangling.
  for (const PetItem& i : first) probe.itemData.push_back(&i);
  probe.activeItem = probe.itemData[0];
  probe.SortItems();
  // At level 2 the new items lead, cheaper first (2 at 100, 1 at 300), then the seen item 3. The
  // locked ones follow by level, 5 (level 3) before 4 (level 5), and the default closes the row.
  EXPECT_EQ(order(probe), (std::vector<int>{2, 1, 3, 5, 4, 0}));
  // Two items freed from their level, nothing new: the comparisons contradict each other, and the
  // passes give this.
  std::vector<PetItem> second = {make(10, 1, 0, false, true), make(11, 10, 500, false), make(12, 20, 900, false),
                                 make(13, 1, 300, false)};
  // Items 11 and 12 need levels 10 and 20, but this list frees them for a pet of level 2.
  record->playerData().petCastomozationIgnoreLevelComponents = {{11, PetClothItemType::Hat, false},
                                                                {12, PetClothItemType::Hat, false}};
  probe.itemData.clear();
  for (const PetItem& i : second) probe.itemData.push_back(&i);
  probe.activeItem = probe.itemData[0];
  probe.SortItems();
  // Here the default leads, unlike in the first case. std::sort needs a consistent comparison, so
  // it cannot stand in for the passes; a change to the sorting has to keep both of these orders.
  EXPECT_EQ(order(probe), (std::vector<int>{10, 13, 12, 11}));
}

TEST_F(HousePetTest, AtLevelsTwentyOneAndFortySixTheNewBodyWearsTheSameThings) {
  StartHouse([](PlayerDataManager& m) { m.SetPetLevel(60); });
  auto& baby = ModelLooks();
  for (PetClothItemType type : {PetClothItemType::Hat, PetClothItemType::Foot, PetClothItemType::Cloth}) {
    PetItemAdapter& a = *baby.AdapterOf(type);
    // The last item of each list is taken so that the same ids can be looked up again after
    // growing.
    a.SelectItemById(a.itemData.back()->id);
    Wear(*record, a);
  }
  for (auto [size, level] : {std::pair{PetSizeType::Teenager, 21}, std::pair{PetSizeType::Adult, 46}}) {
    // The size is written before the level-up call, because that call picks the new model. Both
    // growth steps run in one house, so the clothes pass from baby to teenager and then to adult.
    record->SetPetSize(static_cast<int>(size));
    PlayerDataManager::PetLevelupCullback(level);
    // The facade is fetched again after each growth, since the current one changes with the model.
    // The baby's is kept only to read the expected ids.
    auto& grown = ModelLooks();
    EXPECT_EQ(grown.Object().Name(), "Pet" + EnumName(size));
    for (PetClothItemType type : {PetClothItemType::Hat, PetClothItemType::Foot, PetClothItemType::Cloth})
      EXPECT_EQ(grown.AdapterOf(type)->GetActiveItem()->id, baby.AdapterOf(type)->itemData.back()->id);
  }
}

TEST_F(HousePetTest, NewCoatsAreNotCountedAmongTheNewItems) {
  StartHouse([](PlayerDataManager& m) { m.SetPetLevel(60); });
  // Each item except the coats is marked as seen, and level 60 rules out locks, so only coats
  // could still count as new.
  for (const PetItem& item : PetItemCatalogue::All())
    if (item.itemType != PetClothItemType::Skin) item.SetIsNew(false);
  EXPECT_EQ(Looks().GetAllNewItemsCount(), 0);
  EXPECT_GT(Looks().GetNewItemsCount(PetClothItemType::Skin), 0);
}

TEST_F(HousePetTest, AMissingDefaultOrIdIsLoggedInItsCategorysOwnWords) {
  StartHouse();
  struct Case {
    PetItemAdapter* adapter;
    const char* noDefault;
    const char* noId;
  };
  // The messages are compared whole, so their spelling is part of the test. Hat puts its category
  // name into a common wording, while the horn has sentences of its own.
  const Case cases[] = {
      {ModelLooks().hatAdapter.Get(), "Не выставлен стандартный предмет для Hat", "Hat Нету с таким id! 99"},
      {ModelLooks().hornAdapter.Get(), "Не выставлен стандартный Рог!", "Неу Рога с таким id! 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noDefault);
    ASSERT_NE(c.adapter, nullptr);
    std::vector<std::string> errors;
    // The sink writes into a vector that lives for one pass of the loop, so it has to be replaced
    // before the pass ends.
    Log::SetSink([&errors](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // The list is copied, emptied to provoke the first message, and put back, so that the search
    // for 99 runs over real items.
    const auto items = c.adapter->itemData;
    c.adapter->itemData.clear();
    EXPECT_EQ(c.adapter->GetDefaultItem(), nullptr);
    c.adapter->itemData = items;
    EXPECT_EQ(c.adapter->GetItemById(99), nullptr);
    // From here on a logged error fails the test again, including errors from the other adapter's
    // setup.
    Log::SetSink([](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
    });
    EXPECT_EQ(errors, (std::vector<std::string>{c.noDefault, c.noId}));
  }
}
