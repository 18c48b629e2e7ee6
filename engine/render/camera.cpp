/*
 * Keeps the enabled cameras in the renderer's shared state and maps points between world and view.
 * OnEnable and OnDisable maintain the list, which All copies in sorted order and Main searches in
 * that order. Both point conversions use ViewProjection and ViewSize, so they follow the render
 * target when there is one.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/render_internal.h"

namespace engine {

void Camera::OnEnable() { render::St().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(render::St().cameras, this); }

std::vector<Camera*> Camera::All() {
  // By depth, then in order of enabling (std::stable_sort is unusable here: it warns).
  const auto& enabled = render::St().cameras;
  std::vector<std::size_t> order(enabled.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return enabled[a]->depth != enabled[b]->depth ? enabled[a]->depth < enabled[b]->depth : a < b;
  });
  std::vector<Camera*> out;
  out.reserve(order.size());
  for (std::size_t i : order) out.push_back(enabled[i]);
  return out;
}

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* c : All()) {
    // The tag wins even for a camera with a render target; only the fallback passes those over.
    if (c->Object().CompareTag("MainCamera")) return c;
    if (!first && !c->target) first = c;
  }
  return first;
}

Vec2 Camera::ViewSize() const {
  if (target) return {static_cast<float>(target->Width()), static_cast<float>(target->Height())};
  return Screen::Size();
}

float Camera::Aspect() const {
  Vec2 s = ViewSize();
  return s.y > 0 ? s.x / s.y : 1.0f;
}

Mat4 Camera::View() const {
  // The camera looks along its +z; GL's view space looks along -z, so z is flipped.
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * Object().WorldToLocal();
}

Mat4 Camera::Projection() const {
  if (orthographic) {
    // Size 9.6 on a 1080 x 1920 screen has aspect 0.5625, so w is 5.4 and the view spans 10.8 x
    // 19.2 world units.
    float h = orthographicSize, w = h * Aspect();
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspective(fieldOfView * kDeg2Rad, Aspect(), nearClip, farClip);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Vec2 size = ViewSize();
  Vec2 ndc = Vec2(screen.x / size.x, screen.y / size.y) * 2.0f - 1.0f;
  Mat4 inv = glm::inverse(ViewProjection());
  // Two points on the ray through the pixel, then the one at the asked distance along the view.
  Vec4 nearP = inv * Vec4(ndc, -1, 1), farP = inv * Vec4(ndc, 1, 1);
  Vec3 a = Vec3(nearP) / nearP.w, b = Vec3(farP) / farP.w;
  Vec3 forward = Object().Forward();
  float da = glm::dot(a - Object().Position(), forward), db = glm::dot(b - Object().Position(), forward);
  // da and db are the near and far points' distances along the view. With 0.3 and 1000, asking for
  // 10 gives t = 9.7 / 999.7. Equal distances would divide by zero, so the near point is used.
  float t = db == da ? 0 : (screen.z - da) / (db - da);
  return a + (b - a) * t;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  Vec4 clip = ViewProjection() * Vec4(world, 1);
  Vec3 ndc = Vec3(clip) / clip.w;
  const Vec2 size = ViewSize();
  // Measured along the view, not straight to the point, to match the z that ScreenToWorld takes.
  float distance = glm::dot(world - Object().Position(), Object().Forward());
  return {(ndc.x + 1) * 0.5f * size.x, (ndc.y + 1) * 0.5f * size.y, distance};
}

}  // namespace engine
