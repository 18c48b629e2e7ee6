#pragma once
// The store screen: gold packs and the double-coins upgrade for crystals, and the offers that only an
// outside real-money store would pay (through OnPurchaseCompleted). No advert-priced offer ships. The
// developer panel on the same screen grants currencies, toggles the upgrades, fills the experience and
// sets the pet's size; it is built only in developer mode.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class PlayerDataManager;
class IAPItemUI;

struct IAPItem {
  enum class IAPType { crystal = 0, coinx2 = 1, noAds = 2, coin = 3 };
  enum class IAPCostType { money = 0, ad = 1, crystal = 2 };
  IAPType iAPType = IAPType::crystal;
  int count = 0;  // the crystals or gold granted
  IAPCostType iAPCostType = IAPCostType::money;
  float cost = 0;  // crystals, or the real-money price shown
  engine::Handle<IAPItemUI> iAPItemsUI;
};

class IAPItemUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> descrText, costText;
  engine::Handle<engine::GameObject> waitingBackground, costIcon;
  std::function<void(int)> purchaseCallback;
  int itemId = -1;
  bool adCostType = false;
  bool bought = false;
  bool affordable = true;

  void OnEnable() override;
  void Initialization(const IAPItem& item, int id, std::function<void(int)> callback);
  void PurchaseButtonClick();
  void VideoDone();
  void WasBought();
  void SetLocalizedText();
  void SetAffordable(bool canPay);

 private:
  engine::Sequence WaitForVideo();
  IAPItem item_;
};

class IAPUIComtroller : public engine::Behaviour {
 public:
  static constexpr const char* kCoinsX2 = "com.dravik.velmora.coinsx2";
  static constexpr const char* kNoAds = "com.dravik.velmora.noad";

  engine::Handle<engine::ui::Text> cristalCountTxt, goldCountTxt;
  std::vector<std::string> productsIAPId;  // parallel to iAPItems; empty for crystal-priced offers
  std::vector<IAPItem> iAPItems;
  engine::Handle<engine::GameObject> messagePanel;
  PlayerDataManager* playerData = nullptr;
  bool rewardedVideoComplete = false;
  int itemIdRewardedVideo = -1;
  int iAPItem = -1;  // the offer being bought

  void OnEnable() override;
  void Start() override;
  void Setup();

  void BuyButton(int id);
  void OnPurchaseCompleted(const std::string& product);
  void PurchaseItem(int) {}  // the system asks no outside store
  void ActiveMessagePanel(bool active);
  void VideoComplete();
  void VideoClose();
  void UpdateCristalls(int count);
  void UpdateGold(int count);

 private:
  void MarkUpgrades();
  void RefreshAffordable();
  bool setUp_ = false;
};

class IAPCheat : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> cristalCountTxt, goldCountTxt;
  engine::Handle<engine::ui::Image> adsBtn, doubleCoinBtn;

  void Start() override;
  void AddCristals();
  void AddGolds();
  void NoAds();
  void DoubleCoins();
  void AddExp();
  void Set20(int size);

 private:
  void Colour();
};

// The store's offers as they ship.
void ShippedOffers(std::vector<IAPItem>& items, std::vector<std::string>& productIds);
