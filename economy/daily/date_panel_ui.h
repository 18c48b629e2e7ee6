#pragma once
// The year picker: a cyclic carousel of the years 1950 to 2019 with two arrows, a confirm button that
// works once a year is chosen, and the privacy page's link. The chosen year stays in the panel.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

// The arrows' reminder pulse: "NoAnimation" stops it, "NoAnimationNoDelay" stops it at once, Reset
// brings back the default state (pulsing).
class ArrowPulse : public engine::Behaviour {
 public:
  void SetTrigger(const std::string& name);
  void Reset() { pulsing_ = true; }
  bool Pulsing() const { return pulsing_; }
  void Update() override;

 private:
  bool pulsing_ = true;
  float time_ = 0;
};

class DatePanelUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Button> toLeftBtn, toRightBtn, okButton;
  engine::Handle<engine::ui::Text> backDateTxt, topDateTxt, midDateTxt, botDateTxt, backBotDateText;
  int maxAge = 1950;  // the earliest year
  int minAge = 2019;  // the latest year
  int currentAge = 2007;
  int rotateSpeedMultiplayer = 1;
  std::vector<engine::Handle<ArrowPulse>> buttonsAnimators;
  bool yearChecked = false;
  // Where the privacy page lives; empty: the link does nothing.
  std::string privacyHost;

  void Awake() override;
  void Swap(bool toLeft);
  void CheckYear();
  void PrivaciP();
  void OkBtn() {}
  void Up() { ++currentAge; }
  void Down() { --currentAge; }
  // The year `offset` away from `year`, round the 70 years.
  int Cyclic(int year, int offset) const;
  bool Sliding() const { return sliding_; }

 private:
  void ChangeDateText();
  engine::Sequence Slide(bool toLeft);
  void Trigger(const char* name);
  engine::Vec2 leftDatePos{}, minDatePos{}, rightDatePos{};
  bool sliding_ = false;
};
