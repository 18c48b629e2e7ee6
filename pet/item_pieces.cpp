/*
 * Builds the meshes of worn items (hats, glasses, shoes, manes, clothes, irises) in code, from
 * ellipsoids, capsules and tubes coloured per vertex. ItemMesh takes the measures for the pet's
 * size, passes an empty mesh to the builder for the requested part and caches the result. The
 * builders append to the mesh they are given, so one part can be made of several shapes.
 * HasItemShape answers from the sets of style names without building anything. Those sets and the
 * builders' branches are separate lists, so a new style has to be added to both.
 */
#include "pet/item_pieces.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "pet/pet_model.h"

using namespace engine;

namespace pet {
namespace {

// These names must match the branches in Hat. A name listed here without a branch would pass
// HasItemShape, yet ItemMesh would return null for it.
const std::set<std::string> kHats = {"top",    "crown", "party",   "witch",  "chef",
                                     "cowboy", "bow",   "flowers", "beanie", "cap"};
const std::set<std::string> kGlasses = {"round", "star", "heart", "sun", "square", "ski"};
const std::set<std::string> kShoes = {"boots", "sneakers", "slippers", "rain", "ballet", "skates"};
// Curls tests for "pigtails" alone and draws loose curls for any other style, so this set is what
// keeps unknown names out.
const std::set<std::string> kManes = {"curls", "pigtails"};
const std::set<std::string> kOverlays = {"stars", "hearts", "stripes"};

Color Darker(Color c, float k = 0.7f) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// A band of an ellipsoid shell round the body: the triangles whose centre lies between two heights.
void ShellBand(Mesh& m, Vec3 radii, Color c, float yMin, float yMax) {
  // The whole ellipsoid is built first and then filtered. All its vertices are copied, used or
  // not, so the triangle indices need only one constant offset.
  Mesh shell;
  shapes::Ellipsoid(shell, Vec3(0), radii, c, 16, 24);
  // Taken before the insert, because it is the index the shell's first vertex will have in m. Read
  // afterwards, it would send the triangles past the end of the vertices.
  const auto from = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.insert(m.vertices.end(), shell.vertices.begin(), shell.vertices.end());
  m.normals.insert(m.normals.end(), shell.normals.begin(), shell.normals.end());
  m.colors.insert(m.colors.end(), shell.colors.begin(), shell.colors.end());
  for (std::size_t t = 0; t + 2 < shell.indices.size(); t += 3) {
    // A triangle is kept or dropped whole by its mean height, so the band's edges follow the
    // shell's triangles instead of a clean cut. ItemMesh covers such edges with a second, slightly
    // larger band.
    float y = 0;
    for (int k = 0; k < 3; ++k) y += shell.vertices[shell.indices[t + k]].y / 3;
    if (y < yMin || y > yMax) continue;
    for (int k = 0; k < 3; ++k) m.indices.push_back(from + shell.indices[t + k]);
  }
}

// A closed ring in the xy plane at depth z, as a tube.
void Ring(Mesh& m, Vec3 centre, Vec2 radii, float thick, Color c, int points = 14, float (*shape)(float) = nullptr) {
  std::vector<Vec3> path;
  std::vector<float> r;
  // The loop includes i == points, which repeats the first point and closes the ring. With points
  // = 4 the path has five entries, at 0, 90, 180, 270 and 360 degrees.
  for (int i = 0; i <= points; ++i) {
    float a = 2 * kPi * i / points;
    float k = shape ? shape(a) : 1;
    path.push_back(centre + Vec3(std::cos(a) * radii.x * k, std::sin(a) * radii.y * k, 0));
    r.push_back(thick);
  }
  shapes::Tube(m, path, r, c, 6);
}

// The factor swings between 0.45 and 1.05 with five tips, 72 degrees apart. Glasses samples it
// with 30 points, one per 12 degrees, so each tip and each valley (36 degrees on) falls exactly on
// a point; the default 14 would miss most of them.
float StarShape(float a) { return 0.75f + 0.3f * std::cos(5 * a); }
float HeartShape(float a) { return 0.85f + 0.2f * std::sin(a) - 0.12f * std::abs(std::cos(a)); }

// Appends the hat for `style`, and nothing at all for a name without a branch. Positions go
// through H: the crown point (0, 0.44, -0.1) becomes (0, 0.468, -0.12) times s. Capsule radii are
// multiplied by s alone, so changing H's factor moves the capsules' ends without thickening them.
void Hat(Mesh& m, const std::string& style, Color c, float s) {
  // Head units to the head bone's space; hats are drawn a quarter larger than the head's own measures.
  auto H = [s](Vec3 v) { return v * s * 1.2f + Vec3(0, -0.06f, 0) * s; };
  const Color band = Darker(c, 0.65f), white = Color::Hex("#FFFFFF");
  // Hats sit a little back on the crown, so that the horn rises through their front.
  const Vec3 crown(0.0f, 0.44f, -0.1f);
  if (style == "top") {
    shapes::Ellipsoid(m, H(crown), H({0.46f, 0.035f, 0.42f}), c, 6, 18);
    shapes::TaperedCapsule(m, H(crown + Vec3(0, 0.02f, 0)), H(crown + Vec3(0, 0.42f, 0)), 0.26f * s, 0.27f * s, c, 6,
                           16);
    shapes::Ellipsoid(m, H(crown + Vec3(0, 0.08f, 0)), H({0.275f, 0.05f, 0.275f}), Color::Hex("#FF5E7A"), 4, 16);
  } else if (style == "crown") {
    shapes::Ellipsoid(m, H(crown + Vec3(0, 0.02f, 0)), H({0.30f, 0.07f, 0.28f}), c, 6, 16);
    for (int i = 0; i < 5; ++i) {
      // Five spikes from 27 to 153 degrees, the third at exactly 90. The two sine terms below add
      // up to 0.05 * sin(a) in depth, so the spikes stand in a row across the head that bulges
      // slightly forward, not in a full circle.
      float a = kPi * (0.15f + 0.7f * i / 4);
      Vec3 base = crown + Vec3(std::cos(a) * 0.27f, 0.05f, -std::sin(a) * 0.05f + 0.10f * std::sin(a));
      shapes::TaperedCapsule(m, H(base), H(base + Vec3(0, 0.2f, 0)), 0.06f * s, 0.015f * s, c, 4, 8);
      shapes::Ellipsoid(m, H(base + Vec3(0, 0.22f, 0)), H({0.035f, 0.035f, 0.035f}), Color::Hex("#FF5E9E"), 4, 6);
    }
  } else if (style == "party") {
    shapes::TaperedCapsule(m, H(crown), H(crown + Vec3(0.06f, 0.55f, -0.04f)), 0.22f * s, 0.02f * s, c, 8, 14);
    shapes::Ellipsoid(m, H(crown + Vec3(0.07f, 0.6f, -0.04f)), H({0.07f, 0.07f, 0.07f}), Color::Hex("#FFE27A"), 5, 8);
    shapes::Ellipsoid(m, H(crown + Vec3(0, 0.05f, 0)), H({0.21f, 0.04f, 0.21f}), white, 4, 14);
  } else if (style == "witch") {
    shapes::Ellipsoid(m, H(crown), H({0.52f, 0.03f, 0.48f}), c, 6, 18);
    shapes::TaperedCapsule(m, H(crown), H(crown + Vec3(-0.12f, 0.62f, -0.12f)), 0.25f * s, 0.02f * s, c, 8, 14);
    shapes::Ellipsoid(m, H(crown + Vec3(0, 0.07f, 0)), H({0.245f, 0.04f, 0.245f}), Color::Hex("#FFD23F"), 4, 14);
  } else if (style == "chef") {
    shapes::TaperedCapsule(m, H(crown), H(crown + Vec3(0, 0.2f, 0)), 0.24f * s, 0.25f * s, c, 6, 14);
    // Four puffs at quarter turns, 0.13 from the axis. Each is 0.17 in radius, so they reach past
    // the middle and merge without a hole.
    for (int i = 0; i < 4; ++i) {
      float a = 2 * kPi * i / 4;
      shapes::Ellipsoid(m, H(crown + Vec3(std::cos(a) * 0.13f, 0.32f, std::sin(a) * 0.13f)), H({0.17f, 0.15f, 0.17f}),
                        c, 6, 10);
    }
  } else if (style == "cowboy") {
    shapes::Ellipsoid(m, H(crown), H({0.6f, 0.04f, 0.5f}), c, 6, 18);
    shapes::TaperedCapsule(m, H(crown + Vec3(0, 0.03f, 0)), H(crown + Vec3(0, 0.26f, 0)), 0.25f * s, 0.2f * s, c, 6,
                           14);
    shapes::Ellipsoid(m, H(crown + Vec3(0, 0.06f, 0)), H({0.255f, 0.04f, 0.255f}), band, 4, 14);
  } else if (style == "bow") {
    // A bow to the side of the mane: two loops and a knot.
    const Vec3 at(0.30f, 0.40f, 0.05f);
    shapes::Ellipsoid(m, H(at + Vec3(-0.11f, 0.04f, 0)), H({0.11f, 0.08f, 0.05f}), c, 6, 10);
    shapes::Ellipsoid(m, H(at + Vec3(0.11f, 0.04f, 0)), H({0.11f, 0.08f, 0.05f}), c, 6, 10);
    shapes::Ellipsoid(m, H(at + Vec3(0, 0.04f, 0.02f)), H({0.045f, 0.045f, 0.045f}), band, 4, 8);
  } else if (style == "flowers") {
    for (int i = 0; i < 7; ++i) {
      // Seven blooms in 36-degree steps from -18 to 198 degrees, with the fourth on top. Even ones
      // are yellow and odd ones take the item's colour, so both ends of the garland are yellow.
      float a = kPi * (-0.1f + 1.2f * i / 6);
      Vec3 p(std::cos(a) * 0.46f, 0.22f + std::sin(a) * 0.24f, 0.12f - std::sin(a) * 0.1f);
      shapes::Ellipsoid(m, H(p), H({0.07f, 0.07f, 0.04f}), i % 2 ? c : Color::Hex("#FFE27A"), 4, 8);
      shapes::Ellipsoid(m, H(p + Vec3(0, 0, 0.03f)), H({0.025f, 0.025f, 0.02f}), white, 3, 6);
    }
  } else if (style == "beanie") {
    // The beanie and the cap are placed from the head's centre instead of the crown point, since
    // they enclose the upper head and do not stand on it.
    shapes::Ellipsoid(m, H({0, 0.24f, -0.06f}), H({0.54f, 0.36f, 0.50f}), c, 10, 18);
    shapes::Ellipsoid(m, H({0, 0.16f, -0.04f}), H({0.56f, 0.1f, 0.52f}), Darker(c, 0.8f), 5, 18);
    shapes::Ellipsoid(m, H({0, 0.62f, -0.12f}), H({0.1f, 0.1f, 0.1f}), white, 5, 8);
  } else if (style == "cap") {
    shapes::Ellipsoid(m, H({0, 0.26f, -0.08f}), H({0.52f, 0.32f, 0.48f}), c, 10, 18);
    shapes::Ellipsoid(m, H({0, 0.2f, 0.36f}), H({0.34f, 0.03f, 0.22f}), Darker(c, 0.8f), 4, 14);
  }
}

// Only the rims depend on the style branches; the arms and the bridge are added for every style.
// An unknown style therefore still gives a mesh that is not empty, and ItemMesh's null check does
// not catch it.
void Glasses(Mesh& m, const std::string& style, Color c, float s) {
  const float z = 0.50f;
  const Color lens = Color::Hex("#2E2470").WithAlpha(1);
  for (int side = 0; side < 2; ++side) {
    const float x = side ? 0.235f : -0.235f;
    const Vec3 eye = Vec3(x, 0.055f, z) * s;
    if (style == "round")
      Ring(m, eye, Vec2(0.19f, 0.2f) * s, 0.022f * s, c);
    else if (style == "star")
      Ring(m, eye, Vec2(0.22f, 0.22f) * s, 0.024f * s, c, 30, StarShape);
    else if (style == "heart")
      Ring(m, eye, Vec2(0.2f, 0.2f) * s, 0.024f * s, c, 24, HeartShape);
    else if (style == "sun") {
      // The lens is a flat disc with the same centre and radii as the ring after it, so the ring
      // frames its edge exactly. Change both together.
      shapes::Ellipsoid(m, eye + Vec3(0, 0, 0.01f) * s, Vec3(0.2f, 0.16f, 0.03f) * s, lens, 6, 12);
      Ring(m, eye + Vec3(0, 0, 0.01f) * s, Vec2(0.2f, 0.16f) * s, 0.018f * s, c);
    } else if (style == "square") {
      Ring(m, eye, Vec2(0.2f, 0.17f) * s, 0.026f * s, c, 4);
    } else if (style == "ski") {
      // Moving each half by -x * 0.5 puts its centre 0.1175 from the middle. With a half-width of
      // 0.27 it crosses the middle by about 0.15, so the two halves overlap into one visor.
      shapes::Ellipsoid(m, eye + Vec3(-x * 0.5f, 0, 0.0f) * s, Vec3(0.27f, 0.16f, 0.04f) * s, Color::Hex("#7FD3F7"), 6,
                        12);
    }
    // The arm back to the ear.
    shapes::TaperedCapsule(m, Vec3(x * 1.75f, 0.08f, z - 0.02f) * s, Vec3(x * 2.2f, 0.12f, -0.05f) * s, 0.018f * s,
                           0.014f * s, c, 3, 6);
  }
  const float top = style == "ski" ? 0.0f : 0.09f;
  shapes::TaperedCapsule(m, Vec3(-0.06f, top, z + 0.02f) * s, Vec3(0.06f, top, z + 0.02f) * s, 0.02f * s, 0.02f * s,
                         style == "ski" ? Color::Hex("#FF7E3E") : c, 3, 6);
  // The strap is a single flat ellipsoid wider than the head's parts here, drawn once after the
  // loop because it belongs to neither side.
  if (style == "ski")
    shapes::Ellipsoid(m, Vec3(0, 0.06f, -0.02f) * s, Vec3(0.6f, 0.07f, 0.54f) * s, Color::Hex("#FF7E3E"), 4, 18);
}

// A shoe round the hoof; `at` is the hoof's centre in the leg bone's space.
void Shoe(Mesh& m, const std::string& style, Color c, Vec3 at) {
  const Color sole = Color::Hex("#FFFFFF"), dark = Darker(c, 0.7f);
  if (style == "boots") {
    shapes::Ellipsoid(m, at + Vec3(0, 0.005f, 0.01f), {0.19f, 0.1f, 0.21f}, c, 6, 12);
    shapes::TaperedCapsule(m, at + Vec3(0, 0.05f, 0), at + Vec3(0, 0.22f, 0), 0.165f, 0.165f, c, 4, 12);
    shapes::Ellipsoid(m, at + Vec3(0, 0.23f, 0), {0.175f, 0.035f, 0.175f}, dark, 3, 12);
  } else if (style == "sneakers") {
    shapes::Ellipsoid(m, at + Vec3(0, 0.01f, 0.02f), {0.19f, 0.095f, 0.22f}, c, 6, 12);
    shapes::Ellipsoid(m, at + Vec3(0, -0.05f, 0.02f), {0.195f, 0.04f, 0.225f}, sole, 3, 12);
    shapes::TaperedCapsule(m, at + Vec3(-0.06f, 0.07f, 0.17f), at + Vec3(0.06f, 0.07f, 0.17f), 0.015f, 0.015f, sole, 3,
                           6);
  } else if (style == "slippers") {
    shapes::Ellipsoid(m, at + Vec3(0, 0.02f, 0.03f), {0.21f, 0.11f, 0.24f}, c, 6, 12);
    shapes::Ellipsoid(m, at + Vec3(0, 0.1f, 0.12f), {0.08f, 0.07f, 0.07f}, sole, 4, 8);
  } else if (style == "rain") {
    shapes::Ellipsoid(m, at + Vec3(0, 0.005f, 0.02f), {0.19f, 0.1f, 0.22f}, c, 6, 12);
    shapes::TaperedCapsule(m, at + Vec3(0, 0.05f, 0), at + Vec3(0, 0.3f, 0), 0.165f, 0.175f, c, 4, 12);
  } else if (style == "ballet") {
    shapes::Ellipsoid(m, at + Vec3(0, -0.01f, 0.02f), {0.185f, 0.08f, 0.2f}, c, 6, 12);
    shapes::TaperedCapsule(m, at + Vec3(-0.15f, 0.06f, 0), at + Vec3(0.15f, 0.06f, 0), 0.02f, 0.02f, dark, 3, 6);
  } else if (style == "skates") {
    shapes::Ellipsoid(m, at + Vec3(0, 0.01f, 0.01f), {0.19f, 0.11f, 0.21f}, c, 6, 12);
    // One wheel towards the heel and one towards the toe, both 0.1 below the hoof's centre.
    for (float zz : {-0.1f, 0.12f})
      shapes::Ellipsoid(m, at + Vec3(0, -0.1f, zz), {0.06f, 0.05f, 0.05f}, Color::Hex("#FF5E9E"), 4, 8);
  }
}

void Overlay(Mesh& m, const std::string& style, Color c, const PetMeasures& pm) {
  const Vec3 r = pm.bodyRadii;
  auto onFront = [&](float x, float y) {
    // Solves the ellipsoid's equation for depth, so a pattern point lies on the front of the body.
    // For the spot (-0.5, 0.3) in radii, zz = 1 - 0.25 - 0.09 = 0.66, a depth of about 0.81 * r.z.
    // The floor of 0.05 keeps the square root real for points at or beyond the outline, and the
    // added 0.004 lifts the pattern off the surface.
    float zz = 1 - (x / r.x) * (x / r.x) - (y / r.y) * (y / r.y);
    return Vec3(x, y, r.z * std::sqrt(std::max(zz, 0.05f)) + 0.004f);
  };
  if (style == "stripes") {
    for (int i = 0; i < 3; ++i) {
      // The stripes lie at -0.45, -0.10 and 0.25 of the body's half-height.
      const float y = (-0.45f + 0.35f * i) * r.y;
      std::vector<Vec3> path;
      std::vector<float> rr;
      for (int k = 0; k <= 8; ++k) {
        // The square root is the body's relative half-width at this height, so each stripe covers
        // 80 percent of the width there and ends before the outline.
        float x = (-0.8f + 1.6f * k / 8) * r.x * std::sqrt(1 - (y / r.y) * (y / r.y));
        // Sinks the tube's centre to 0.016 below the surface, so that of its 0.035 radius only
        // about 0.019 stands out and the stripe looks printed on.
        path.push_back(onFront(x, y) - Vec3(0, 0, 0.02f));
        rr.push_back(0.035f);
      }
      shapes::Tube(m, path, rr, c, 6);
    }
    return;
  }
  // Positions are fractions of the body's radii, so the pattern stretches with the pet. Keep new
  // ones inside the unit circle, or onFront falls back to its depth floor.
  const Vec2 spots[] = {{-0.5f, 0.3f}, {0.45f, 0.4f}, {0.1f, -0.1f}, {-0.35f, -0.45f}, {0.5f, -0.35f}, {-0.05f, 0.55f}};
  for (Vec2 p : spots) {
    Vec3 at = onFront(p.x * r.x, p.y * r.y);
    if (style == "hearts") {
      shapes::Ellipsoid(m, at + Vec3(-0.025f, 0.015f, 0), {0.035f, 0.035f, 0.02f}, c, 4, 8);
      shapes::Ellipsoid(m, at + Vec3(0.025f, 0.015f, 0), {0.035f, 0.035f, 0.02f}, c, 4, 8);
      shapes::TaperedCapsule(m, at + Vec3(0, 0.01f, 0), at + Vec3(0, -0.04f, 0), 0.04f, 0.008f, c, 4, 8);
    } else {
      shapes::Ellipsoid(m, at, {0.045f, 0.045f, 0.02f}, c, 4, 8);
    }
  }
}

void Curls(Mesh& m, const PetItem& item, float s, bool cut) {
  // The index wraps round the palette, so a short palette repeats: with two entries, colour(3)
  // gives the second. An empty palette gives the item's single colour, which also avoids a modulo
  // by zero.
  const auto colour = [&](int i) { return item.palette.empty() ? item.colour : item.palette[i % item.palette.size()]; };
  if (item.style == "pigtails") {
    for (int side = 0; side < 2; ++side) {
      const float x = side ? 1.0f : -1.0f;
      // Under a hat the crown of hair is lower (0.3, not 0.45) and flatter (0.12, not 0.18); the
      // tails are the same in both copies.
      shapes::Ellipsoid(m, Vec3(0, cut ? 0.3f : 0.45f, -0.05f) * s, Vec3(0.5f, cut ? 0.12f : 0.18f, 0.45f) * s,
                        colour(0), 8, 14);
      shapes::Tube(
          m, {Vec3(x * 0.5f, 0.2f, -0.1f) * s, Vec3(x * 0.75f, -0.1f, -0.1f) * s, Vec3(x * 0.8f, -0.5f, -0.05f) * s},
          {0.09f * s, 0.16f * s, 0.04f * s}, colour(1 + side), 10);
      shapes::Ellipsoid(m, Vec3(x * 0.52f, 0.22f, -0.08f) * s, Vec3(0.06f, 0.06f, 0.06f) * s, colour(3), 4, 8);
    }
    return;
  }
  // Two arcs of eight curls: the first eight form the wider one behind, the others a narrower one
  // in front. Both run from -27 to 207 degrees, so they come down past the sides of the head.
  for (int i = 0; i < 16; ++i) {
    float a = kPi * (-0.15f + 1.3f * (i % 8) / 7);
    float ring = i < 8 ? 0.5f : 0.38f;
    Vec3 p(std::cos(a) * ring * 1.05f, 0.18f + std::sin(a) * ring * 0.8f, i < 8 ? -0.12f : 0.1f);
    // Drops the four middle curls of each arc, leaving eight of the sixteen. Colours go by i, so
    // the curls that stay keep the colour they have in the full mane.
    if (cut && p.y > 0.36f) continue;
    shapes::Ellipsoid(m, p * s, Vec3(0.13f, 0.13f, 0.13f) * s, colour(i), 6, 10);
  }
}

}  // namespace

// Tells whether an item can be shown, from its style name. Default items pass whatever their name.
bool HasItemShape(const PetItem& item, PetSizeType) {
  if (item.useByDefault) return true;
  switch (item.itemType) {
    case PetClothItemType::Cloth:
      // Cloth without a pattern is valid, because it may consist of a vest or pants alone.
      return item.overlay.empty() || kOverlays.contains(item.overlay);
    case PetClothItemType::Hat:
      return kHats.contains(item.style);
    case PetClothItemType::Glass:
      return kGlasses.contains(item.style);
    case PetClothItemType::Foot:
      return kShoes.contains(item.style);
    case PetClothItemType::Hair:
      // A name is needed only when the mane is really made of pieces: an item that shows no hair
      // or uses a material passes without one.
      return !item.showHair || item.useMaterial || kManes.contains(item.style);
    default:
      return true;
  }
}

// Returns the mesh of one part, or null if the item has no such part. Callers asking for the same
// item, size and part share one mesh, so a change made to it shows everywhere. The key is the
// item's address: the item must stay in place, and edits to it after the first build have no
// effect.
MeshPtr ItemMesh(const PetItem& item, PetSizeType size, ItemPart part) {
  static std::map<std::tuple<const PetItem*, PetSizeType, ItemPart>, MeshPtr> cache;
  // A reference into the map, which stays valid as other entries are added, so the finished mesh
  // can be stored through it at the end.
  auto& slot = cache[{&item, size, part}];
  if (slot) return slot;
  auto mesh = std::make_shared<Mesh>();
  const PetMeasures m = MeasuresFor(size);
  const float s = m.headScale;
  const Vec3 r = m.bodyRadii;
  switch (part) {
    case ItemPart::Overlay:
      if (item.overlay.empty()) return nullptr;
      Overlay(*mesh, item.overlay, item.colour, m);
      break;
    case ItemPart::Vest:
      if (!item.useVest) return nullptr;
      // From the neck down to the belly, with a darker hem.
      ShellBand(*mesh, r * 1.05f, item.vestColour, -0.32f * r.y, 0.8f * r.y);
      // The hem starts above the vest's lower end (-0.28 against -0.32) and is slightly larger, so
      // it hides the uneven edge.
      ShellBand(*mesh, r * 1.07f, Darker(item.vestColour, 0.82f), -0.4f * r.y, -0.28f * r.y);
      break;
    case ItemPart::Pants:
      if (!item.usePants) return nullptr;
      // Round the hips, below the belly, with a waistband.
      ShellBand(*mesh, r * 1.06f, item.pantsColour, -1.1f * r.y, -0.42f * r.y);
      // The waistband covers the top edge of the pants in the same way. At 1.08 it also lies
      // outside the vest's hem (1.07) where the two overlap, between -0.4 and -0.38.
      ShellBand(*mesh, r * 1.08f, Darker(item.pantsColour, 0.82f), -0.5f * r.y, -0.38f * r.y);
      break;
    case ItemPart::Hat:
      Hat(*mesh, item.style, item.colour, s);
      break;
    case ItemPart::Glasses:
      Glasses(*mesh, item.style, item.colour, s);
      break;
    case ItemPart::FootLeft:
    case ItemPart::FootRight: {
      const float x = part == ItemPart::FootLeft ? -0.18f : 0.18f;
      // The hoof lies a leg's length below the bone's origin, so longer legs move the shoe down.
      // The sideways shift is only 0.009 either way.
      Shoe(*mesh, item.style, item.colour, {x * 0.05f, 0.085f - m.legLength, 0.035f});
      break;
    }
    case ItemPart::HairNormal:
    case ItemPart::HairCut:
      Curls(*mesh, item, s, part == ItemPart::HairCut);
      break;
    case ItemPart::Iris: {
      const Vec3 er = Vec3(0.145f, 0.175f, 0.10f) * s;
      // Over the figure's own iris, a little in front of it: iris, pupil and a glint.
      shapes::Ellipsoid(*mesh, Vec3(0, -0.012f * s, er.z + 0.03f * s), Vec3(er.x * 0.8f, er.y * 0.8f, 0.012f * s),
                        item.iris, 6, 14);
      // Each layer sits 0.01 * s further forward than the last and is thinner, yet its front still
      // comes out ahead: 0.042, 0.050 and 0.058 times s beyond er.z. Moving one layer's depth
      // alone can bury the next.
      shapes::Ellipsoid(*mesh, Vec3(0, -0.002f * s, er.z + 0.04f * s), Vec3(er.x * 0.46f, er.y * 0.46f, 0.01f * s),
                        Darker(item.iris, 0.45f), 5, 12);
      shapes::Ellipsoid(*mesh, Vec3(0.045f * s, 0.055f * s, er.z + 0.05f * s), Vec3(0.036f, 0.042f, 0.008f) * s,
                        Color::White(), 4, 6);
      break;
    }
  }
  // A style that drew nothing gives null and leaves the cache slot empty, so the next call tries
  // to build it again.
  if (mesh->vertices.empty()) return nullptr;
  slot = mesh;
  return slot;
}

}  // namespace pet
