// The shipped sound table: the click first, then ids 1 to 52 in place, each clip neither silent nor
// clipped, and only sounds that their callers stop loop.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/audio/sound_so.h"

namespace {

TEST(SoundTable, EveryIdPlaysAClipThatIsNeitherSilentNorClipped) {
  const std::vector<SoundSO> table = LoadSoundTable();
  ASSERT_EQ(table.size(), 53u);
  const std::set<int> stoppedByCallers = {1, 2, 10, 18, 33, 36};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const SoundSO& s = table[i];
    EXPECT_EQ(s.id, static_cast<int>(i)) << "the sound at position " << i;
    EXPECT_FALSE(s.Clips().empty()) << s.id;
    if (s.loop) EXPECT_TRUE(stoppedByCallers.count(s.id)) << s.id << " loops but nothing stops it";
    for (const auto& clip : s.Clips()) {
      ASSERT_TRUE(clip) << s.id;
      double sum = 0;
      float peak = 0;
      for (float v : clip->Samples()) {
        sum += double(v) * v;
        peak = std::max(peak, std::fabs(v));
      }
      double rms = std::sqrt(sum / std::max<std::size_t>(1, clip->Samples().size()));
      EXPECT_GT(rms, 0.01) << clip->Name() << " is silent";
      EXPECT_LT(peak, 0.999f) << clip->Name() << " clips";
      EXPECT_GT(clip->Length(), 0.03f) << clip->Name();
    }
  }
}

}  // namespace
