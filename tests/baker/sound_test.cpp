// Sound baking: recipes, the loop fold that keeps music gapless, and the errors that name the source.
#include "tools/baker/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tools/baker/bake_error.h"
#include "tools/baker/midi.h"
#include "tools/baker/process.h"
#include "tools/baker/wave.h"

namespace {

namespace fs = std::filesystem;

const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

fs::path Work(const std::string& name) {
  fs::path dir = fs::path(BAKER_TEST_WORK) / "sound" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string BakeError(const fs::path& source, const std::string& text) {
  std::ofstream(source) << text;
  try {
    baker::BakeSound(source, source.parent_path() / "out.ogg", source.parent_path() / "work", kSoundFont);
  } catch (const baker::BakeError& e) {
    return e.what();
  }
  return "";
}

TEST(SoundRecipe, ArgumentsPassThroughWithTheOutputInPlaceOfOut) {
  auto args = baker::ParseRecipe("# a beep\n-n -r 44100 out   synth 0.1\n  sine 880 # pitch\n", "beep.sox", "/t/x.wav");
  EXPECT_EQ(args, (std::vector<std::string>{"sox", "-n", "-r", "44100", "/t/x.wav", "synth", "0.1", "sine", "880"}));

  struct Case {
    const char* text;
    const char* expected;
  };
  for (Case c : {Case{"", "empty"}, Case{"# only\n", "empty"}, Case{"in.wav out synth", "starts with -n"},
                 Case{"-n synth 1 sine 440", "`out` exactly once"}, Case{"-n out out synth 1", "`out` exactly once"}}) {
    try {
      baker::ParseRecipe(c.text, "sound/beep.sox", "x.wav");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const baker::BakeError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("sound/beep.sox: ")) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(SoundWave, FoldKeepsTheLoopLengthAndCarriesTheTailToTheStart) {
  baker::Wave wave{1, 10, {1, 2, 3, 4, 0.5f, 0.25f}};
  baker::FoldIntoLoop(wave, 4);
  EXPECT_EQ(wave.samples, (std::vector<float>{1.5f, 2.25f, 3, 4}));

  baker::Wave stereoLongTail{2, 10, {1, -1, 0, 0, 1, 1, 1, 1, 1, 1}};  // a tail longer than the loop
  baker::FoldIntoLoop(stereoLongTail, 2);
  EXPECT_EQ(stereoLongTail.samples, (std::vector<float>{3, 1, 1, 1}));

  baker::Wave endsInRest{1, 10, {1, 1}};
  baker::FoldIntoLoop(endsInRest, 4);
  EXPECT_EQ(endsInRest.samples, (std::vector<float>{1, 1, 0, 0}));
}

TEST(SoundWave, EffectsAreTrimmedNormalisedAndFaded) {
  baker::Wave wave{1, 1000, std::vector<float>(100, 0.0f)};
  for (int i = 30; i < 70; ++i) wave.samples[static_cast<size_t>(i)] = 0.25f;
  baker::TrimSilence(wave, 0.001f);
  EXPECT_EQ(wave.Frames(), 40u);
  baker::NormalisePeak(wave, -6.0206);
  EXPECT_NEAR(wave.Peak(), 0.5f, 1e-4);
  baker::Fade(wave, 0.01, 0.01);  // 10 frames each way
  EXPECT_EQ(wave.samples.front(), 0);
  EXPECT_EQ(wave.samples.back(), 0);
  EXPECT_NEAR(wave.samples[5], 0.25f, 1e-4);
  EXPECT_NEAR(wave.samples[20], 0.5f, 1e-4);
}

// A dense square at full scale is turned down to the cap over its loudest window; a sparse click under
// the cap is left as it is; a loop is set to its level unless its peak would pass the ceiling.
TEST(SoundWave, LoudnessIsCappedForEffectsAndSetForLoops) {
  auto square = [](size_t frames, float level) {
    baker::Wave w{1, 1000, std::vector<float>(frames)};
    for (size_t i = 0; i < frames; ++i) w.samples[i] = i % 2 ? level : -level;
    return w;
  };
  baker::Wave dense = square(1000, 1.0f);
  EXPECT_NEAR(baker::LoudestRms(dense, 0.4), 0, 1e-6);
  baker::CapLoudness(dense, -12, 0.4);
  EXPECT_NEAR(baker::LoudestRms(dense, 0.4), -12, 1e-3);

  baker::Wave sparse{1, 1000, std::vector<float>(1000, 0.0f)};
  for (size_t i = 500; i < 510; ++i) sparse.samples[i] = 0.7f;  // 10 ms in a 400 ms window: -25 dB
  const std::vector<float> before = sparse.samples;
  baker::CapLoudness(sparse, -12, 0.4);
  EXPECT_EQ(sparse.samples, before);
  // A click in the middle of a window longer than the wave: the whole wave is the window.
  EXPECT_NEAR(baker::LoudestRms(sparse, 5), 10 * std::log10(10 * 0.49 / 1000), 1e-3);

  baker::Wave loop = square(1000, 0.01f);  // -40 dB; -26 would put its peak at -26 too
  baker::NormaliseRms(loop, -26, -6);
  EXPECT_NEAR(baker::LoudestRms(loop, 1), -26, 1e-3);
  baker::Wave spiky = square(1000, 0.01f);
  spiky.samples[3] = 1.0f;  // a peak 40 dB over the rest holds the gain back
  baker::NormaliseRms(spiky, -26, -6);
  EXPECT_NEAR(20 * std::log10(spiky.Peak()), -6, 1e-3);

  // An instrument's notes are evened by their loudest 0.4 s, a soft one turned up and a loud one down.
  baker::Wave soft{1, 1000, std::vector<float>(2000, 0.0f)}, loud = square(2000, 0.5f);
  for (size_t i = 1000; i < 1400; ++i) soft.samples[i] = i % 2 ? 0.05f : -0.05f;  // -26 dB for 0.4 s
  baker::NormaliseRms(soft, -15, -0.5, 0.4);
  baker::NormaliseRms(loud, -15, -0.5, 0.4);
  EXPECT_NEAR(baker::LoudestRms(soft, 0.4), -15, 1e-3);
  EXPECT_NEAR(baker::LoudestRms(loud, 0.4), -15, 1e-3);
  EXPECT_TRUE(baker::IsNote("resources/sound/note_piano_3.abc"));
  EXPECT_FALSE(baker::IsNote("resources/sound/music_house.abc"));
}

TEST(SoundWave, WavRoundTrip) {
  fs::path file = Work("wav") / "w.wav";
  baker::Wave wave{2, 22050, {0.5f, -0.25f, 1, -1}};
  baker::WriteWav(wave, file);
  baker::Wave back = baker::ReadWav(file);
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.rate, 22050);
  EXPECT_EQ(back.samples, wave.samples);
}

// Division 480; a tempo of 0.25 s a beat for the first beat, then 0.5 s; the last note ends 1 tick
// before the end of beat three, so the loop is three beats: 0.25 + 0.5 + 0.5 seconds.
TEST(SoundMidi, LoopLengthFollowsTempoAndRoundsUpToTheEighth) {
  const unsigned char track[] = {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,        // tempo 250000 us
                                 0x00, 0x90, 0x3C, 0x60,                          // note on
                                 0x83, 0x60, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // +480: tempo 500000 us
                                 0x87, 0x3F, 0x90, 0x3C, 0x00,  // +959: note on with velocity 0, which ends the note
                                 0x00, 0xFF, 0x2F, 0x00};
  fs::path file = Work("midi") / "t.mid";
  std::ofstream out(file, std::ios::binary);
  const unsigned char header[] = {'M', 'T',  'h',  'd', 0,   0,   0,   6, 0, 0, 0,
                                  1,   0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, sizeof track};
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  out.write(reinterpret_cast<const char*>(track), sizeof track);
  out.close();
  EXPECT_NEAR(baker::MidiLoopSeconds(file), 1.25, 1e-9);
}

TEST(SoundBake, BadSourcesNameTheFile) {
  fs::path dir = Work("bad");
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  for (Case c :
       {Case{"broken.abc", "X:1\nT:t\nK:C\nC D ] ]]\n", "the score has errors"},
        Case{"no_tune.abc", "garbage\n", "has errors"}, Case{"typo.sox", "-n out synth 0.1 sinus 440\n", "sox failed"},
        Case{"silent.sox", "-n -r 8000 out trim 0 0.1\n", "makes no sound"}}) {
    std::string error = BakeError(dir / c.name, c.text);
    EXPECT_TRUE(error.starts_with((dir / c.name).string() + ": ")) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// A loop keeps exactly its bars: 8 beats at 120 a minute are 4 s, whatever rings on after the last note.
TEST(SoundBake, MusicLoopsLastExactlyTheirBars) {
  fs::path dir = Work("music");
  std::ofstream(dir / "music_loop.abc") << "X:1\nT:loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 10\nCEGc|cGEC|\n";
  baker::BakeSound(dir / "music_loop.abc", dir / "music_loop.ogg", dir / "work", kSoundFont);
  auto samples = baker::RunProcess({"soxi", "-s", (dir / "music_loop.ogg").string()});
  ASSERT_EQ(samples.status, 0) << samples.output;
  EXPECT_EQ(std::stol(samples.output), 4 * 44100);

  std::ofstream(dir / "beep.sox") << "-n -r 44100 -c 1 out synth 0.2 sine 660\n";
  baker::BakeSound(dir / "beep.sox", dir / "beep.ogg", dir / "work2", kSoundFont);
  auto beep = baker::RunProcess({"soxi", "-s", (dir / "beep.ogg").string()});
  ASSERT_EQ(beep.status, 0) << beep.output;
  EXPECT_NEAR(std::stol(beep.output), 0.2 * 44100, 50);
}

}  // namespace
