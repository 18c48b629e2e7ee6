/*
 * Shows a row of years as labels and slides it one step at a time. Swap starts Slide, which moves
 * the labels over several frames, then changes currentAge and has ChangeDateText rewrite the texts
 * once the labels are back at their resting places. Awake has to run first, because it records
 * those places. yearChecked stays false until the first slide ends, and until then CheckYear
 * pulses the arrows for a moment instead of firing okButton.
 */
#include "economy/daily/date_panel_ui.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "engine/math/math.h"
#include "engine/platform/platform.h"
#include "engine/scene/time.h"

namespace {

engine::ui::RectTransform* RectOf(const engine::Handle<engine::ui::Text>& t) {
  return t ? t->Object().Get<engine::ui::RectTransform>() : nullptr;
}
void Place(const engine::Handle<engine::ui::Text>& t, engine::Vec2 at, float size) {
  if (engine::ui::RectTransform* r = RectOf(t)) r->anchoredPosition = at;
  if (t) t->Object().SetLocalScale(size);
}

}  // namespace

void ArrowPulse::SetTrigger(const std::string& name) {
  if (name == "NoAnimation" || name == "NoAnimationNoDelay") pulsing_ = false;
  // The pulse may stop in mid-swell and Update leaves the scale alone after that, so the normal
  // size is put back here.
  if (!pulsing_) Object().SetLocalScale(1);
}

void ArrowPulse::Update() {
  if (!pulsing_) return;
  time_ += engine::Time::Delta();
  // abs(sin) returns to zero every 2/3 of a second, so the arrow swells from 1 to 1.12 and back at
  // that pace.
  Object().SetLocalScale(1 + 0.12f * std::abs(std::sin(time_ * 3.1416f * 1.5f)));
}

// maxAge is the lower bound here. With 1950 and 2019 the span is 70: 2019 with offset 2 gives 71 %
// 70 = 1, so 1951; 1950 with offset -1 gives -1, corrected to 69, so 2019.
int DatePanelUI::Cyclic(int year, int offset) const {
  const int span = minAge - maxAge + 1;
  int i = (year - maxAge + offset) % span;
  if (i < 0) i += span;
  return maxAge + i;
}

void DatePanelUI::Awake() {
  if (auto* r = RectOf(botDateTxt)) leftDatePos = r->anchoredPosition;
  if (auto* r = RectOf(midDateTxt)) minDatePos = r->anchoredPosition;
  if (auto* r = RectOf(topDateTxt)) rightDatePos = r->anchoredPosition;
  // No year is chosen yet: the centre is empty and the start year waits on the right.
  if (backDateTxt) backDateTxt->SetText(std::to_string(Cyclic(currentAge, 2)));
  if (topDateTxt) topDateTxt->SetText(std::to_string(currentAge));
  if (midDateTxt) midDateTxt->SetText("");
  if (botDateTxt) botDateTxt->SetText(std::to_string(Cyclic(currentAge, -1)));
  Place(backBotDateText, rightDatePos, 0);
  Trigger("NoAnimationNoDelay");
  if (okButton) okButton->onClick();
}

void DatePanelUI::Trigger(const char* name) {
  for (auto& a : buttonsAnimators)
    if (a) a->SetTrigger(name);
}

void DatePanelUI::Swap(bool toLeft) {
  if (sliding_) return;
  if (!yearChecked) Trigger("NoAnimation");
  AudioManager::Click();
  Run(Slide(toLeft));
}

engine::Sequence DatePanelUI::Slide(bool toLeft) {
  sliding_ = true;
  const int shownCentre = yearChecked ? currentAge : Cyclic(currentAge, 0);
  if (backBotDateText) {
    backBotDateText->SetText(std::to_string(toLeft ? Cyclic(shownCentre, 2) : Cyclic(shownCentre, -2)));
    Place(backBotDateText, toLeft ? rightDatePos : leftDatePos, 0);
  }
  for (auto* b : {&toLeftBtn, &toRightBtn})
    if (*b) (*b)->interactable = false;
  float t = 0;
  while (true) {
    t = std::clamp(t + engine::Time::Delta() * static_cast<float>(rotateSpeedMultiplayer), 0.0f, 1.0f);
    using engine::mathf::Lerp;
    if (toLeft) {
      Place(topDateTxt, Lerp(rightDatePos, minDatePos, t), 1);
      Place(midDateTxt, Lerp(minDatePos, leftDatePos, t), 1);
      Place(botDateTxt, leftDatePos, 1 - t);
      Place(backBotDateText, rightDatePos, t);
    } else {
      Place(botDateTxt, Lerp(leftDatePos, minDatePos, t), 1);
      Place(midDateTxt, Lerp(minDatePos, rightDatePos, t), 1);
      Place(topDateTxt, rightDatePos, 1 - t);
      Place(backBotDateText, leftDatePos, t);
    }
    if (t >= 1) break;
    co_await engine::NextFrame();
  }
  // The labels jump back with no frame in between before the texts move on, so the jump does not
  // show. Sliding left from a chosen 2007, the right label reaches the centre reading 2008, then
  // the centre label takes its place and reads 2008 too.
  Place(topDateTxt, rightDatePos, 1);
  Place(midDateTxt, minDatePos, 1);
  Place(botDateTxt, leftDatePos, 1);
  Place(backBotDateText, rightDatePos, 0);
  // The first slide to the left takes the year that was waiting on the right, the start year itself.
  if (!toLeft)
    --currentAge;
  else if (yearChecked)
    ++currentAge;
  yearChecked = true;
  ChangeDateText();
  for (auto* b : {&toLeftBtn, &toRightBtn})
    if (*b) (*b)->interactable = true;
  sliding_ = false;
}

void DatePanelUI::ChangeDateText() {
  // A step past either end wraps round: 2020 becomes 1950 and 1949 becomes 2019.
  if (currentAge > minAge) currentAge = maxAge;
  if (currentAge < maxAge) currentAge = minAge;
  if (backDateTxt) backDateTxt->SetText(std::to_string(Cyclic(currentAge, 2)));
  if (topDateTxt) topDateTxt->SetText(std::to_string(Cyclic(currentAge, 1)));
  if (midDateTxt) midDateTxt->SetText(std::to_string(currentAge));
  if (botDateTxt) botDateTxt->SetText(std::to_string(Cyclic(currentAge, -1)));
}

void DatePanelUI::CheckYear() {
  if (yearChecked) {
    if (okButton) okButton->onClick();
    return;
  }
  for (auto& a : buttonsAnimators)
    if (a) a->Reset();
  Invoke("StopPulse", 1.5f, [this] { Trigger("NoAnimation"); });
}

void DatePanelUI::PrivaciP() {
  if (privacyHost.empty()) return;
  if (engine::Platform* p = engine::Platform::GetOrNull()) p->OpenUrl("https://" + privacyHost + "/privacypolicy.php");
}
