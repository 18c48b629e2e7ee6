/*
 * Corrects layouts for screens unlike the designed one, working from fixed numbers or values
 * remembered at the start, so that repeating a correction does not add up. Item shifts start from
 * the positions saved in Awake, and the camera blends from the size and angle read in Start.
 * Rectangle changes are followed by Apply.
 */
#include "core/widgets/screen_fit.h"

#include <cmath>

#include "engine/scene/log.h"

using namespace engine;

void iPhoneFix::OnEnable() {
  if (Screen::SafeArea().height < Screen::Height() || IsOldAndTall()) {
    thisPanel = ui::RectOf(Object());
    // Only the top offset is replaced, by a fixed -100, so enabling the panel again does not lower
    // it further.
    thisPanel->SetOffsetMax({thisPanel->OffsetMax().x, -100});
    thisPanel->Apply();
  }
}

bool iPhoneFix::IsOldAndTall() {
  const int sdk = Screen::SdkLevel();
  Log::Info("getSDKInt: {}", sdk);
  return sdk <= 27 && Screen::Height() / Screen::Width() > 2;
}

void ScreenEdgePin::PinTo(const Camera& camera, float screenX) {
  xPoz = camera.ScreenToWorld(Vec3(screenX, 0, 0)).x;
  Vec3 p = Object().Position();
  Object().SetPosition(Vec3(xPoz, p.y, p.z));
}

void UIShiftingComponent::Awake() {
  itemsToShiftDefaultPos.clear();
  // An empty entry still gets a zero, so that index i means the same item in both lists.
  for (auto& item : itemsToShift) itemsToShiftDefaultPos.push_back(item ? Vec3(item->anchoredPosition, 0) : Vec3(0));
}

void UIShiftingComponent::ShiftItemsHeight(float haight, bool shiftDown) {
  for (std::size_t i = 0; i < itemsToShift.size() && i < itemsToShiftDefaultPos.size(); ++i) {
    if (!itemsToShift[i]) continue;
    ui::RectTransform& item = *itemsToShift[i];
    float scale = item.Object().LossyScale().y;
    if (scale < 0.5f) scale = 1;
    // With haight 100, scale 0.5 and heightOffset 10 the shift is 100 / 0.5 + 10 = 210, counted
    // from home and not from where the item is now.
    float shift = haight / scale + heightOffset;
    Vec3 home = itemsToShiftDefaultPos[i];
    item.anchoredPosition = {home.x, shiftDown ? home.y - shift : home.y + shift};
    item.Apply();
  }
}

void UIShiftingComponent::ResetShiftEdItemsPosition() {
  for (std::size_t i = 0; i < itemsToShift.size() && i < itemsToShiftDefaultPos.size(); ++i) {
    if (!itemsToShift[i]) continue;
    itemsToShift[i]->anchoredPosition = Vec2(itemsToShiftDefaultPos[i]);
    itemsToShift[i]->Apply();
  }
}

float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
  float h = glm::radians(hFovInDeg);
  return glm::degrees(2 * std::atan(std::tan(h / 2) / aspectRatio));
}

void CameraConstantWidth::Start() {
  componentCamera = Get<Camera>();
  initialSize = componentCamera->orthographicSize;
  targetAspect = DefaultResolution.x / DefaultResolution.y;
  initialFov = componentCamera->fieldOfView;
  // The inverse aspect turns the formula round: at 720 x 1280 a vertical 60 degrees gives about 36
  // horizontally, which Update converts back for the real aspect.
  horizontalFov = CalcVerticalFov(initialFov, 1 / targetAspect);
}

void CameraConstantWidth::Update() {
  if (!componentCamera) return;
  Camera& camera = *componentCamera;
  const float aspect = camera.Aspect();
  if (camera.orthographic) {
    // At WidthOrHeight 0 a size of 5 designed for aspect 0.5625 becomes 3.75 on a 0.75 screen; at
    // 1 it stays 5.
    camera.orthographicSize = mathf::Lerp(initialSize * (targetAspect / aspect), initialSize, WidthOrHeight);
  } else {
    camera.fieldOfView = mathf::Lerp(CalcVerticalFov(horizontalFov, aspect), initialFov, WidthOrHeight);
  }
}

void TextLayer::RefreshText() {
  auto* renderer = Get<Renderer>();
  if (!renderer) return Log::Error("{}: nothing to draw in a layer", Describe());
  auto layer = sortingLayers.find(NazivLayera);
  if (layer == sortingLayers.end()) return Log::Error("{}: no sorting layer named \"{}\"", Describe(), NazivLayera);
  renderer->sortingLayer = layer->second;
  renderer->orderInLayer = sortingOrder;
}
