#pragma once
// The care rooms in the real house, played by touches from a prepared record.
#include <string>

#include "core/data/date_binary.h"
#include "engine/platform/clock.h"
#include "tests/house/house_fixture.h"

class CareTest : public HouseTest {
 protected:
  // The local time `hours` ago, as the record stores it.
  static std::int64_t HoursAgo(double hours) {
    return DateBinary::ToBinary(engine::WallClock::Now() -
                                std::chrono::duration_cast<engine::WallClock::TimePoint::duration>(
                                    std::chrono::duration<double>(hours * 3600)));
  }
  // Enters a care room from the toilet room by its drawn way in.
  void EnterFromToilet(const char* way) {
    if (Record().CurrentLocation() != RoomType::Toilet) {
      game->Tap("ToiletButton");
      game->Wait(0.5);
    }
    game->Tap(way);
    game->Wait(0.5);
  }
  // Rubs the held finger back and forth over a band of the screen (logical pixels, from the bottom).
  void Rub(float left, float right, float bottom, float top, int strokes, double strokeSeconds) {
    for (int k = 0; k < strokes; ++k) {
      const float y = bottom + (top - bottom) * static_cast<float>(k % 7) / 6.0f;
      game->Move(std::to_string(k % 2 ? left : right) + "," + std::to_string(y), strokeSeconds);
    }
  }
};
