// Script lines, the command table and the interpreter's verdicts.
#include "tools/playtest/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/scene/log.h"
#include "tests/playtest/test_scene.h"
#include "tests/temp_path.h"
#include "tools/playtest/hooks.h"
#include "tools/playtest/wav.h"
using namespace playtest;

namespace {

// The last column shows two faces of Rest: a remainder that is one quoted string comes back
// without its quotes, while one that begins with a bare word keeps quotes, escapes and inner
// spaces as typed. So "hello   world" keeps its three spaces in Rest(1), though words splits it in
// two.
TEST(ScriptLine, SplitsWordsKeepsQuotedTextWholeAndDropsComments) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
    std::string restFrom1;
  };
  std::vector<Case> cases = {
      {"tap ExitPopup/Yes", {"tap", "ExitPopup/Yes"}, "ExitPopup/Yes"},
      {"  type hello   world  # a comment", {"type", "hello", "world"}, "hello   world"},
      {"expect text Title \"Hi, \\\"you\\\"\"",
       {"expect", "text", "Title", "Hi, \"you\""},
       "text Title \"Hi, \\\"you\\\"\""},
      {"# only a comment", {}, ""},
      {"type \"# not a comment\"", {"type", "# not a comment"}, "# not a comment"},
  };
  for (const Case& c : cases) {
    Line line = Line::Parse(1, c.text);
    EXPECT_EQ(line.words, c.words) << c.text;
    EXPECT_EQ(line.Rest(1), c.restFrom1) << c.text;
  }
  EXPECT_THROW(Line::Parse(1, "type \"open"), Failure);
}

class ScriptTest : public ::testing::Test {
 protected:
  // Registering the scenes also resets the hooks, so a microphone hook that captured one test's
  // locals is dropped before the next test runs. The error count starts from zero for the same
  // reason.
  void SetUp() override {
    playtest::testing::RegisterTestScenes();
    engine::Log::ResetErrorCount();
  }
  // Runs a script on the test scenes; returns the status and what it printed.
  static std::pair<int, std::string> Run(const std::string& script) {
    // A bare "start" in a script loads firstScene, here TapTest. "journey.txt" is just the name
    // that messages carry; the script itself is read from the string. What goes to err is dropped,
    // so failure messages must reach out to be seen by these tests.
    DriverOptions o;
    o.graphics = false;
    o.firstScene = "TapTest";
    Driver driver(o);
    std::istringstream in(script);
    std::ostringstream out, err;
    int status = RunScript(in, "journey.txt", driver, out, err);
    return {status, out.str()};
  }
};

TEST_F(ScriptTest, AScriptWhoseChecksHoldExitsZeroAndPrintsResults) {
  // Late begins inactive and the scene's timer shows it after one second, so the until line has to
  // let frames run before it can hold.
  auto [status, out] =
      Run("start\n"
          "# the button counts taps\n"
          "tap Button\n"
          "drag Button 10,10 0.2\n"
          "until Late 2\n"
          "expect scene TapTest\n"
          "expect shown Panel/Button\n"
          "expect hidden Hidden\n"
          "expect text Button Button\n"
          "key Escape\n"
          "clock +30\n"
          "print scene\n"
          "tree\n");
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("TapTest\n"), std::string::npos);
  // The numbers are the box BuildTapTest gave the button, and the quoted text is its object name,
  // which the describe hook hands over as the label.
  EXPECT_NE(out.find("Panel/Button  \"Button\"  440,860 200x200  control\n"), std::string::npos) << out;
}

TEST_F(ScriptTest, AFailureNamesTheLineAndStopsTheScript) {
  struct Case {
    std::string script;
    std::string message;
  };
  std::vector<Case> cases = {
      {"start\nexpect scene Menu\ntap Button\n", "journey.txt:2: the scene is \"TapTest\", not \"Menu\""},
      {"start\n\nfly away\n", "journey.txt:3: unknown command \"fly\""},
      {"start\ntap\n", "journey.txt:2: usage: tap TARGET"},
      {"start\nwait soon\n", "journey.txt:2: \"soon\" is not a number"},
      {"start\npref a b\n", "journey.txt:2: pref must come before start"},
      {"tap Button\n", "journey.txt:1: the game is not running"},
      {"start\nexpect colour Button red\n", "journey.txt:2: no check named \"colour\""},
      {"start\nfocus maybe\n", "journey.txt:2: usage: focus on|off"},
      {"start\nclock 30\n", "journey.txt:2: usage: clock +MINUTES|-MINUTES"},
      {"start Nowhere\n", "journey.txt:1: no scene named \"Nowhere\""},
  };
  for (const Case& c : cases) {
    auto [status, out] = Run(c.script);
    EXPECT_EQ(status, 1) << c.script;
    // Searching backwards from position 0 can match at the very beginning alone, so this is a
    // starts-with test: nothing may be printed before the message, but more may follow it.
    EXPECT_EQ(out.rfind(c.message, 0), 0u) << "got: " << out;
  }
}

TEST_F(ScriptTest, AnErrorLoggedFailsTheScriptUnlessItWasAllowed) {
  // An error logged while the game runs, as a faulty behaviour would.
  Commands::Add({"fault", "fault", 0, 0, [](Context&, const Args&) { engine::Log::Error("the oven caught fire"); }});
  // Without this, the sink installed in main would turn the expected error into a failure of this
  // test. The same sink is put back at the end for the tests that follow.
  engine::Log::SetSink(nullptr);  // this test expects the error
  // The fault command itself returns normally; the status comes from the error it logged.
  auto [failed, out] = Run("start\nfault\n");
  EXPECT_EQ(failed, 1);
  EXPECT_NE(out.find("1 error was logged"), std::string::npos) << out;
  // A fragment is enough: "oven caught" lies inside "the oven caught fire". The allowance is given
  // before the error happens.
  auto [allowed, out2] = Run("start\nallow oven caught\nfault\n");
  EXPECT_EQ(allowed, 0) << out2;
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
  });
}

TEST_F(ScriptTest, ALaterModuleAddsCommandsAndTwoWordNamesWinOverOneWord) {
  std::vector<std::string> heard;
  Commands::Add({"expect record", "expect record FIELD OP VALUE", 3, 3,
                 [&heard](Context&, const Args& a) { heard = {a[0], a[1], a[2]}; }});
  // The arguments begin after both words of the name, so a[0] is "coins" and not "record".
  auto [status, out] = Run("start\nexpect record coins >= 10\n");
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(heard, (std::vector<std::string>{"coins", ">=", "10"}));
}

// A 16-bit stereo WAV of the given frames.
std::string Wav(const std::vector<std::int16_t>& interleaved, int rate) {
  // Bytes go out lowest first, as WAV requires. The braces build the string from a list of
  // characters, so zero bytes are kept rather than ending it.
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string data;
  for (std::int16_t s : interleaved) data += u16(static_cast<std::uint16_t>(s));
  // PCM, two channels, 16 bits: a frame takes 2 x 2 = 4 bytes, so 8000 frames a second make 32000
  // bytes a second.
  std::string fmt = u16(1) + u16(2) + u32(rate) + u32(rate * 4) + u16(4) + u16(16);
  // Each size leaves out its own eight-byte header. Six samples are 12 bytes of data, which makes
  // body 48 bytes and the file 56.
  std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(data.size()) + data;
  return "RIFF" + u32(body.size()) + body;
}

TEST_F(ScriptTest, SayHandsTheMicrophoneMonoSamples) {
  auto file = TestTempPath("velmora-say.wav");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // script reads it.
  std::ofstream(file, std::ios::binary) << Wav({16384, 16384, -32768, 0, 0, 32767}, 8000);
  std::vector<float> got;
  int rate = 0;
  Hooks::Get().microphone = [&](const std::vector<float>& samples, int sampleRate) {
    got = samples;
    rate = sampleRate;
    return true;
  };
  auto [status, out] = Run("start\nsay " + file.string() + "\n");
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(rate, 8000);
  // An ASSERT, because the lines below index the vector.
  ASSERT_EQ(got.size(), 3u);
  // Each frame's two channels are averaged: 16384 and 16384 give 0.5, -32768 and 0 give -0.5. The
  // last frame, 0 and 32767, falls just short of 0.5, hence the tolerance.
  EXPECT_FLOAT_EQ(got[0], 0.5f);
  EXPECT_FLOAT_EQ(got[1], -0.5f);
  EXPECT_NEAR(got[2], 0.5f, 1e-4);

  // The RIFF and WAVE marks stand where a reader looks for them, so reading gets past them and
  // fails on the absent format chunk.
  std::ofstream(file, std::ios::binary) << "RIFF....WAVEjunk";
  std::string error;
  EXPECT_FALSE(ReadWav(file, error));
  EXPECT_NE(error.find("no format chunk"), std::string::npos) << error;
  auto [bad, out2] = Run("start\nsay " + file.string() + "\n");
  EXPECT_EQ(bad, 1);
  std::filesystem::remove(file);
}

}  // namespace
