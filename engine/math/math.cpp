/*
 * Converts colours to and from their text and packed forms, eases a value towards a target, and
 * converts between Euler angles in degrees and quaternions. Euler and EulerAngles share one
 * rotation order, so a change to either must be matched in the other.
 */
#include "engine/math/math.h"

#include <cmath>
#include <cstring>

namespace engine {

Color Color::Hex(const char* text) {
  if (!text || text[0] != '#') return {1, 0, 1, 1};
  std::size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return {1, 0, 1, 1};
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha starts at 1 because six digits fill only the first three entries: "#FF8000" gives 1,
  // 0.502, 0, 1.
  float v[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < n / 2; ++i) {
    int hi = nibble(text[1 + i * 2]), lo = nibble(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return {1, 0, 1, 1};
    v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {v[0], v[1], v[2], v[3]};
}

std::uint32_t Color::Packed() const {
  // Without the clamp, a channel above 1 would spill into its neighbour's bits; 0.5 becomes 128.
  auto c = [](float f) { return static_cast<std::uint32_t>(std::lround(mathf::Clamp01(f) * 255.0f)); };
  return c(r) | (c(g) << 8) | (c(b) << 16) | (c(a) << 24);
}

namespace mathf {
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::fmax(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step has passed the target, from either side: going from 0 to 10, an out of 10.3
  // is pulled back to 10.
  if ((original - current > 0.0f) == (out > original)) {
    out = original;
    velocity = (out - original) / deltaTime;
  }
  return out;
}
}  // namespace mathf

Quat Euler(Vec3 d) {
  Quat qx = glm::angleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 EulerAngles(Quat q) {
  // Inverse of Euler(): rotation order z, x, y.
  Mat4 m = glm::mat4_cast(q);
  float sx = -m[2][1];
  sx = mathf::Clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis, so z is fixed at 0 and y
    // takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  // Negative angles move up a turn: -30 becomes 330.
  auto wrap = [](float r) { return mathf::Repeat(r * kRad2Deg, 360.0f); };
  return {wrap(x), wrap(y), wrap(z)};
}

}  // namespace engine
