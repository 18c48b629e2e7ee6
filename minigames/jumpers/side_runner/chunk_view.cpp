// The pieces of a chunk: floors and roofs, deadly things, portals and the other track objects.
#include <algorithm>
#include <string>

#include "minigames/jumpers/side_runner/scene_build.h"
#include "minigames/jumpers/side_runner/side_runner_scene.h"

namespace MiniGames_SideRunner {
namespace {

using namespace build;

// Builds one stretch of floor or roof from p.x to p.x2 as a single collider, with the tiles as
// mere pictures on top, so there are no collider seams between tiles. The object sits at the box's
// centre, which is why its children start at -width / 2.
void Span(GameObject& chunk, const Piece& p, bool roof, int index) {
  GameObject& o = chunk.AddChild((roof ? "Ceiling" : "Ground") + std::to_string(index));
  o.SetLayer(kGroundLayer);
  const float width = p.x2 - p.x;
  const float surface = roof ? p.y : 0;
  // Floors reach down and roofs up far enough to fill the view.
  const float depth = 3;
  // Heights in a piece count from the floor's surface, while the chunk's origin lies kJointHeight
  // above it, hence the subtraction here and in the other pieces. A floor from 4 to 10 is centred
  // at x 7 and 1.5 below the surface, so its top edge is the surface; a roof is centred 1.5 above
  // p.y, so its lower edge is p.y.
  o.SetLocalPosition(Vec3(p.x + width / 2, surface - kJointHeight + (roof ? depth / 2 : -depth / 2), 0));
  o.Add<engine::BoxCollider2D>().SetSize({width, depth});
  // The last tile is cut to what remains: if kTile were 2, a width of 5 would give 2, 2 and 1. The
  // small tolerance keeps float rounding from adding a sliver of a tile at the end.
  for (float x = 0; x < width - 1e-3f; x += kTile) {
    float w = std::min(kTile, width - x);
    SpriteRenderer& tile = Sprite(o, "Tile", roof ? "runner/ceiling" : "runner/ground", {w, 2}, kTrack,
                                  Vec3(-width / 2 + x, roof ? -depth / 2 : depth / 2, 0));
    if (roof) {
      tile.orderInLayer = kTrack + 1;
      // A second row of rock above and behind, so that the roof fills the top of the view.
      Sprite(o, "Rock", "runner/ceiling", {w, 2.4f}, kTrack - 1, Vec3(-width / 2 + x, -depth / 2 + 1.2f, 0));
    }
  }
  if (!roof)
    Sprite(o, "Soil", "runner/ground", {width, depth}, kTrack - 1, Vec3(-width / 2, -depth / 2 + 0.2f, 0)).color =
        engine::Color::Hex("#B98A6A");
}

// PlaceChunk sends only thorns, crystals and creatures here. For the first and last, sign and base
// mirror the layout between floor and roof. Each collider is smaller than its picture, so the
// picture's rim does not touch the player.
void Deadly(GameObject& chunk, const Piece& p, int index) {
  GameObject& o = chunk.AddChild("Deadly" + std::to_string(index));
  o.SetLayer(kDeadlyLayer);
  float sign = p.top ? -1.0f : 1.0f;
  float base = p.top ? kTrackHeight : 0;
  auto& box = o.Add<engine::BoxCollider2D>();
  switch (p.kind) {
    case PieceKind::Thorns:
      // On the floor the box is centred 0.35 up and 0.6 high, so it covers 0.05 to 0.65 above the
      // surface. The picture is moved back by the same 0.35, which puts its origin on the surface.
      o.SetLocalPosition(Vec3(p.x, base + sign * 0.35f - kJointHeight, 0));
      box.SetSize({1.6f, 0.6f});
      Sprite(o, "Picture", "runner/thorns", {2, 1.1f}, kObject, Vec3(0, -sign * 0.35f, 0)).flipY = p.top;
      break;
    case PieceKind::Crystal:
      // A crystal hangs free at its own p.y; the top flag has no effect on it.
      o.SetLocalPosition(Vec3(p.x, p.y - kJointHeight, 0));
      box.SetSize({0.9f, 1.7f});
      Sprite(o, "Picture", "runner/crystal", {1.4f, 2.2f}, kObject);
      break;
    default:  // the prickly creature
      o.SetLocalPosition(Vec3(p.x, base + sign * 0.55f - kJointHeight, 0));
      box.SetSize({1.3f, 1.0f});
      Sprite(o, "Picture", "runner/creature", {1.6f, 1.4f}, kObject, Vec3(0, -sign * 0.55f, 0)).flipY = p.top;
      break;
  }
}

// The flyer style matters only for a portal back to the running form; the other two modes have one
// picture each.
const char* PortalSprite(const Piece& p) {
  switch (p.mode) {
    case PlayerMode::Pegas:
      return "runner/portal_flyer";
    case PlayerMode::Umbrella:
      return "runner/portal_umbrella";
    default:
      return p.flyerStyle ? "runner/portal_runner_flyer" : "runner/portal_runner";
  }
}

// Takes every kind that PlaceChunk does not treat as floor, roof or deadly. A kind without a case
// here places nothing.
void TrackPiece(GameObject& chunk, const Piece& p, int index) {
  const float y = p.y - kJointHeight;
  switch (p.kind) {
    case PieceKind::Portal: {
      GameObject& o = chunk.AddChild("Portal" + std::to_string(index));
      // The trigger is centred halfway up and is kTrackHeight tall, so it spans the track from
      // floor to roof level whatever p.y says. Only the picture uses p.y.
      o.SetLocalPosition(Vec3(p.x, kTrackHeight / 2 - kJointHeight, 0));
      auto& portal = Trigger<Portal>(o, {0.8f, kTrackHeight});
      portal.switchTo = p.mode;
      portal.pegas = p.flyerStyle;
      // Subtracting kTrackHeight / 2 undoes the object's own height, so the picture's origin ends
      // up p.y + 2.5 above the floor.
      Sprite(o, "Picture", PortalSprite(p), {1.8f, 4.2f}, kObject, Vec3(0, p.y + 2.5f - kTrackHeight / 2, 0));
      break;
    }
    case PieceKind::Pad: {
      GameObject& o = chunk.AddChild(std::string(p.clickable ? "PressPad" : "Pad") + std::to_string(index));
      bool roof = p.top;
      // Pads ignore p.y and lie on the floor or the roof. The box is 1 high and centred 0.5 away,
      // so it touches the surface, and the picture is pushed back by 0.5 to lie on it.
      o.SetLocalPosition(Vec3(p.x, (roof ? kTrackHeight - 0.5f : 0.5f) - kJointHeight, 0));
      auto& pad = Trigger<JumpPlate>(o, {1.4f, 1.0f});
      pad.isClickable = p.clickable;
      Sprite(o, "Picture", p.clickable ? "runner/pad_press" : "runner/pad", {1.6f, 0.6f}, kObject,
             Vec3(0, roof ? 0.5f : -0.5f, 0))
          .flipY = roof;
      break;
    }
    case PieceKind::Flipper: {
      GameObject& o = chunk.AddChild(std::string(p.clickable ? "PressFlipper" : "Flipper") + std::to_string(index));
      o.SetLocalPosition(Vec3(p.x, y, 0));
      // The pressed kind has a trigger wider than its 1.6 picture, the other kind a narrower one.
      auto& flip = Trigger<GravityChanger>(o, p.clickable ? Vec2(2.4f, 2.4f) : Vec2(1.2f, 1.6f));
      flip.isClickable = p.clickable;
      Sprite(o, "Picture", p.clickable ? "runner/flipper_press" : "runner/flipper", {1.6f, 1.6f}, kObject);
      break;
    }
    case PieceKind::Teleport: {
      GameObject& o = chunk.AddChild("Teleport" + std::to_string(index));
      o.SetLocalPosition(Vec3(p.x, y, 0));
      auto& t = Trigger<Teleport>(o, {1.0f, 1.6f});
      Sprite(o, "Picture", "runner/teleport", {1.4f, 1.9f}, kObject);
      GameObject& exit = chunk.AddChild("TeleportExit" + std::to_string(index));
      // The exit is given in chunk coordinates, not relative to the entrance. It has no trigger,
      // so it only marks the target, and its picture is fainter.
      exit.SetLocalPosition(Vec3(p.toX, p.toY - kJointHeight, 0));
      Sprite(exit, "Picture", "runner/teleport", {1.0f, 1.4f}, kObject).color = engine::Color(1, 1, 1, 0.6f);
      t.teleportTo = exit;
      break;
    }
    case PieceKind::Coin: {
      GameObject& o = chunk.AddChild("Coin" + std::to_string(index));
      o.SetLocalPosition(Vec3(p.x, y, 0));
      Trigger<Coin>(o, {0.7f, 0.7f});
      auto& picture = o.Add<SpriteRenderer>("ui/icon_coin");  // on the coin itself: chunks hold many
      picture.SetSize({0.7f, 0.7f});
      picture.orderInLayer = kObject;
      break;
    }
    case PieceKind::Tutorial: {
      // Named by tutorial step and not by piece index, unlike most other pieces.
      GameObject& zone = chunk.AddChild("TutorialStep" + std::to_string(p.tutId));
      zone.SetLocalPosition(Vec3(p.x, y, 0));
      GameObject& o = zone.AddChild("Zone");
      // The zone reaches a full kTrackHeight above and below p.y, so the player's height hardly
      // matters when crossing it.
      auto& t = Trigger<TutorialTrigger>(o, {0.5f, kTrackHeight * 2});
      t.tutId = p.tutId;
      break;
    }
    case PieceKind::SpikeDetector: {
      GameObject& o = chunk.AddChild("TutorialSpikeDetector");
      // This trigger carries no behaviour, so whatever reacts to it has to recognise the object
      // itself, by its layer or name for instance.
      o.SetLayer(kTrackObjectLayer);
      o.SetLocalPosition(Vec3(p.x, y, 0));
      auto& box = o.Add<engine::BoxCollider2D>();
      box.SetSize({0.5f, kTrackHeight * 2});
      box.SetIsTrigger(true);
      break;
    }
    case PieceKind::Platform: {
      GameObject& o = chunk.AddChild("Ledge" + std::to_string(index));
      o.SetLayer(kGroundLayer);
      const float width = p.x2 - p.x;
      // The box is 0.5 high and centred 0.25 below p.y, so p.y is the height of the ledge's top.
      // The picture's origin is raised by 0.25 to that same edge.
      o.SetLocalPosition(Vec3(p.x + width / 2, y - 0.25f, 0));
      o.Add<engine::BoxCollider2D>().SetSize({width, 0.5f});
      o.Add<engine::PlatformEffector2D>();
      auto& r = Sprite(o, "Picture", "runner/ground", {width, 0.7f}, kTrack, Vec3(-width / 2, 0.25f, 0));
      r.color = engine::Color::Hex("#E7D7FF");
      break;
    }
    default:
      break;
  }
}

}  // namespace

// ------------------------------------------------------------------ chunk placement

GameObject& PlaceChunk(const Chunk& chunk, GameObject& parent, Vec3 at) {
  GameObject& o = parent.AddChild(chunk.name);
  o.SetPosition(at);
  // The end marker must stay the first child: ChankManager::Place takes child 0 of a placed chunk
  // as the point where the next one joins. Pieces are therefore added after it.
  GameObject& end = o.AddChild("End");
  end.SetLocalPosition(Vec3(chunk.length, 0, 0));
  int index = 0;
  for (const Piece& p : chunk.pieces) {
    switch (p.kind) {
      case PieceKind::Ground:
        Span(o, p, false, index);
        break;
      case PieceKind::Ceiling:
        Span(o, p, true, index);
        break;
      case PieceKind::Thorns:
      case PieceKind::Crystal:
      case PieceKind::Creature:
        Deadly(o, p, index);
        break;
      default:
        TrackPiece(o, p, index);
        break;
    }
    // Every piece advances the index, whatever its kind, so the number in a name is the place in
    // chunk.pieces: Ground0, Coin1, Ground2.
    ++index;
  }
  return o;
}

}  // namespace MiniGames_SideRunner
