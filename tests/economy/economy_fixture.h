#pragma once
// The real house with its economy, played by touch, from a prepared record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/buy_popup_ui.h"
#include "economy/iap_ui_controller.h"
#include "economy/room_ui_controller.h"
#include "economy/shop_controller.h"
#include "economy/wardrobe_controller.h"
#include "engine/scene/log.h"
#include "rooms/interior_item_so.h"
#include "tests/house/house_fixture.h"

class EconomyTest : public HouseTest {
 protected:
  ShopController& Shop() const { return Controller<ShopController>(); }
  WardrobeController& Wardrobe() const { return Controller<WardrobeController>(); }
  IAPUIComtroller& Store() const { return Controller<IAPUIComtroller>(); }
  BuyPopupUI& Popup() const { return *game->Find("EconomyPopupCanvas/BuyPopup")->Get<BuyPopupUI>(); }
  RoomUIController& Panel(RoomType room) const {
    for (const auto& b : game->Find("Controllers")->Behaviours())
      if (auto* p = dynamic_cast<RoomUIController*>(b.get()); p && p->roomType == room) return *p;
    throw std::runtime_error("no panel");
  }
  RoomInterior& Interior(RoomType room) const {
    for (const auto& b : game->Find("Controllers")->Behaviours())
      if (auto* r = dynamic_cast<RoomInterior*>(b.get()); r && r->roomType == room) return *r;
    throw std::runtime_error("no interior");
  }

  // What a kill would leave on the disk: the save file's record, whatever the live one holds.
  nlohmann::json DiskRecord() { return nlohmann::json::parse(playtest::SavedRecordJson(*game)); }
  // The room's slot of this type, given extra variants to browse and buy.
  InteriorItemSO& SlotWithVariants(RoomType room, InteriorItemType type) {
    for (InteriorItemSO& slot : Interior(room).interiorItems)
      if (slot.interiorItemType == type) {
        // The default and two variants of known prices, whatever the catalogue holds beside them.
        slot.components.resize(1);
        const std::string picture = slot.components.front().prefab;
        InteriorItemComponentSO gold;
        gold.id = 1, gold.itemName = slot.components.front().itemName, gold.cost = 100, gold.levelToUnlock = 10;
        gold.moneyType = MoneyType::Gold, gold.prefab = picture, gold.expBoost = 0.25f;
        InteriorItemComponentSO crystal = gold;
        crystal.id = 2, crystal.cost = 3, crystal.levelToUnlock = 1, crystal.moneyType = MoneyType::Cristal;
        crystal.expBoost = 0.5f;
        slot.components.push_back(gold);
        slot.components.push_back(crystal);
        slot.SortItems();
        return slot;
      }
    throw std::runtime_error("no slot");
  }
  int InUse(InteriorItemType type) const {
    int n = 0;
    for (const auto& c : Record().playerData().playerInteriorComponents) n += c.itemType == type && c.isUse;
    return n;
  }

  void OpenShop() {
    game->Tap("MenuButton");
    game->Wait(0.6);
    game->Tap("MenuPopup/Panel/Content/Shop");
    game->Wait(0.6);
  }
  // The cell that shows this food now (the order is new at every showing).
  std::string CellOf(const std::string& food) const {
    for (int i = 0; i < 6; ++i) {
      const std::string path = "ShopCanvas/Stall/Cell" + std::to_string(i);
      if (auto* cell = game->Find(path)->Get<ShopPurchasedItemUI>(); cell && cell->food.foodName == food) return path;
    }
    ADD_FAILURE() << food << " is on no cell";
    return "";
  }
  void BuyFood(const std::string& food) {
    game->Tap(CellOf(food) + "/Buy");
    game->Wait(0.3);
  }
  void Pay(bool lock = false) {
    game->Tap(std::string("BuyPopup/Panel/Content/") + (lock ? "LockBody" : "NoMoneyBody") + "/Pay");
    game->Wait(0.3);
  }
  int Food(const std::string& name) const { return std::max(0, Record().GetFoodCount(name)); }
  int Gold() const { return Record().PlayerGold(); }
  int Crystals() const { return Record().PlayerCristals(); }
};

// Lets the errors that hold one of these texts pass; any other error still fails the test.
class AllowErrors {
 public:
  explicit AllowErrors(std::vector<std::string> texts) : texts_(std::move(texts)) {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Error) return;
      for (const std::string& t : texts_)
        if (text.find(t) != std::string_view::npos) {
          ++seen;
          return;
        }
      ADD_FAILURE() << "error logged: " << text;
    });
  }
  ~AllowErrors() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
    });
  }
  int seen = 0;

 private:
  std::vector<std::string> texts_;
};
