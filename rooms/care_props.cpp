/*
 * Moves small props by formula each frame and scales the pet to suit the room on show. The coin,
 * squash and swell animations each keep their own clock and compute the pose from a stored rest
 * value, so rounding does not build up. A room switch makes PetFraming look up the pet under its
 * carrier and set its scale from the room and the recorded pet size.
 */
#include "rooms/care_props.h"

#include <algorithm>
#include <cmath>

#include "core/data/player_data_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "pet/house_signals.h"
#include "pet/pet_model.h"
#include "rooms/interior_item_so.h"

using engine::Vec3;

void CoinRiseAnim::Awake() { picture_ = Get<engine::SpriteRenderer>(); }

void CoinRiseAnim::Rewind() {
  playing_ = false;
  t_ = 0;
  if (picture_) picture_->color.a = 0;
}

void CoinRiseAnim::Play() {
  // The current position becomes the base of the rise and the place the coin returns to at the
  // end.
  from_ = Object().LocalPosition();
  t_ = 0;
  playing_ = true;
}

void CoinRiseAnim::Update() {
  if (!playing_) return;
  t_ += engine::Time::Delta();
  const float k = std::min(1.0f, t_ / duration);
  // Springs up quickly, slows near the top, and fades in its last third.
  const float ease = 1 - (1 - k) * (1 - k);
  Object().SetLocalPosition(from_ + Vec3(0, rise * ease, 0));
  Object().SetLocalScale(0.8f + 0.25f * std::sin(k * 3.14159f));
  // Halfway through the fade, at k = 0.83, alpha is 1 - 0.17 / 0.34 = 0.5. It reaches 0 at k = 1,
  // so the jump back to the start is not seen.
  if (picture_) picture_->color.a = k < 0.66f ? 1.0f : 1 - (k - 0.66f) / 0.34f;
  if (k >= 1) {
    playing_ = false;
    Object().SetLocalPosition(from_);
  }
}

void SquashAnim::Update() {
  if (t_ >= duration) return;
  t_ += engine::Time::Delta();
  const float k = std::min(1.0f, t_ / duration);
  // Flattens, then wobbles back to its shape.
  const float squash = 0.28f * std::sin(k * 3.14159f * 2) * (1 - k);
  // At k = 0.25 squash is 0.21, wide and low; at k = 0.75 it is -0.07, slightly narrow and tall.
  // At k = 1 it is practically zero, which restores the rest scale.
  Object().SetLocalScale(Vec3(rest_.x * (1 + squash), rest_.y * (1 - squash), rest_.z));
}

float PetFraming::ScaleIn(RoomType room, PetSizeType size) const {
  const float height = room == RoomType::Bathroom ? showerHeight : room == RoomType::HealthCareRoom ? healthHeight : 0;
  // Zero marks a room without a framing height of its own.
  if (height <= 0) return usualScale;
  return care::FramedScale(height, size);
}

void PetFraming::Apply(RoomType room) {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (engine::GameObject* p = carrier ? carrier->Find("Pet") : nullptr)
    p->SetLocalScale(ScaleIn(room, record ? record->PetSize() : PetSizeType::Baby));
}

void PetFraming::OnEnable() {
  Listen(RoomSwitcherSignals::OnRoomSwitchedCullback, [this](RoomType, RoomType to) { Apply(to); });
}

void InviteSwell::Update() {
  t_ += engine::Time::Delta();
  // Runs from 0 up to 1 at half a period and back, so the swell starts from the rest size without
  // a jump.
  const float swell = 0.5f - 0.5f * std::cos(t_ / period * 6.2831853f);
  Object().SetLocalScale(rest_ * (1 + amplitude * swell));
}

namespace care {

float FramedScale(float height, PetSizeType size) {
  const pet::PetMeasures m = pet::MeasuresFor(size);
  return height / (m.HeadCentreY() + 0.5f * m.headScale);  // feet to the top of the head
}

std::string ActivePicture(const InteriorItemSO* slot) {
  const InteriorItemComponentSO* variant = slot ? slot->GetActiveComponent() : nullptr;
  return variant ? variant->prefab : std::string();
}

void DressWetRoom(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers, const std::string& picture) {
  // An empty name, as from a slot with no active variant, leaves the present sprites in place.
  if (picture.empty()) return;
  for (const auto& r : renderers)
    if (engine::SpriteRenderer* sprite = r.Get()) sprite->SetSprite(picture);
}

}  // namespace care
