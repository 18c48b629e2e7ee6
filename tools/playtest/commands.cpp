// The standard commands of a playtest script, one table entry each.
#include <ostream>

#include "engine/scene/log.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

constexpr std::size_t kRest = Command::kRest;

// Optional seconds at argument i, or `fallback`.
double SecondsAt(const Args& a, std::size_t i, double fallback) { return a.Count() > i ? a.Number(i) : fallback; }

// Handlers read a[0] or a[1] without counting first, so minArgs has to cover each argument that is
// read unguarded. An optional one shows as a larger maxArgs, and the handler tests Count() for it,
// mostly through SecondsAt.
void Add(std::string name, std::string usage, std::size_t minArgs, std::size_t maxArgs,
         std::function<void(Context&, const Args&)> run) {
  Commands::Add(Command{std::move(name), std::move(usage), minArgs, maxArgs, std::move(run)});
}

void AddInputCommands() {
  Add("tap", "tap TARGET", 1, 1, [](Context& c, const Args& a) { c.driver.Tap(a[0]); });
  Add("press", "press TARGET", 1, 1, [](Context& c, const Args& a) { c.driver.Press(a[0]); });
  // With no time given the finger still takes one frame to get there, since Glide makes at least
  // one step.
  Add("move", "move TARGET [SECONDS]", 1, 2,
      [](Context& c, const Args& a) { c.driver.Move(a[0], SecondsAt(a, 1, 0)); });
  Add("release", "release", 0, 0, [](Context& c, const Args&) { c.driver.Release(); });
  Add("drag", "drag TARGET TARGET [SECONDS]", 2, 3,
      [](Context& c, const Args& a) { c.driver.Drag(a[0], a[1], SecondsAt(a, 2, 0.3)); });
  Add("key", "key NAME [SECONDS]", 1, 2, [](Context& c, const Args& a) { c.driver.Key(a[0], SecondsAt(a, 1, 0)); });
  // Text and file names can run over several arguments, so these commands take kRest and read with
  // Rest instead of a single index.
  Add("type", "type TEXT", 1, kRest, [](Context& c, const Args& a) { c.driver.Type(a.Rest(0)); });
  Add("tilt", "tilt X (-1 to 1)", 1, 1, [](Context& c, const Args& a) {
    double x = a.Number(0);
    if (x < -1 || x > 1) throw Failure("tilt goes from -1 to 1");
    c.driver.Tilt(static_cast<float>(x));
  });
  Add("shake", "shake", 0, 0, [](Context& c, const Args&) { c.driver.Shake(); });
  Add("say", "say FILE.wav", 1, kRest, [](Context& c, const Args& a) { c.driver.Say(a.Rest(0)); });
  // A word other than the two is refused, as the comparison below would otherwise take it for
  // "off".
  Add("focus", "focus on|off", 1, 1, [](Context& c, const Args& a) {
    if (a[0] != "on" && a[0] != "off") throw Failure("usage: focus on|off");
    c.driver.Focus(a[0] == "on");
  });
  Add("clock", "clock +MINUTES|-MINUTES", 1, 1, [](Context& c, const Args& a) {
    // The sign is required because the clock moves relative to where it stands: "clock 90" fails,
    // while "-90" asks for an hour and a half back. The empty test must come first, before the
    // first character is looked at.
    if (a[0].empty() || (a[0][0] != '+' && a[0][0] != '-')) throw Failure("usage: clock +MINUTES|-MINUTES");
    c.driver.Clock(a.Number(0));
  });
}

void AddCheckCommands() {
  Add("expect scene", "expect scene NAME", 1, 1, [](Context& c, const Args& a) { c.driver.ExpectScene(a[0]); });
  Add("expect shown", "expect shown TARGET", 1, 1, [](Context& c, const Args& a) { c.driver.ExpectShown(a[0]); });
  Add("expect hidden", "expect hidden TARGET", 1, 1, [](Context& c, const Args& a) { c.driver.ExpectHidden(a[0]); });
  Add("expect text", "expect text TARGET TEXT", 2, kRest,
      [](Context& c, const Args& a) { c.driver.ExpectText(a[0], a.Rest(1)); });
  // Catches a check that has no entry of its own: "expect colour" reports no check named "colour".
  // It throws for whatever it gets, so the two-word names above have to win over it when a line is
  // matched. A minimum of 0 lets a bare "expect" reach this message with an empty name.
  Add("expect", "expect scene|shown|hidden|text ...", 0, kRest,
      [](Context&, const Args& a) { throw Failure("no check named \"" + (a.Count() ? a[0] : std::string()) + "\""); });
  // The allowance goes to the engine's log and not to the driver, so it needs no running game. It
  // lasts across restarts until the Driver's destructor clears it.
  Add("allow", "allow TEXT", 1, kRest, [](Context&, const Args& a) { engine::Log::Allow(a.Rest(0)); });
}

void AddGameCommands() {
  Add("pref", "pref KEY VALUE", 2, kRest, [](Context& c, const Args& a) { c.driver.Pref(a[0], a.Rest(1)); });
  // An empty name makes the driver use the first scene from its options.
  Add("start", "start [SCENE]", 0, 1, [](Context& c, const Args& a) { c.driver.Start(a.Count() ? a[0] : ""); });
  Add("wait", "wait SECONDS", 1, 1, [](Context& c, const Args& a) {
    // FramesFor turns a negative time into no frames, so without this test a mistyped wait would
    // pass unnoticed.
    if (a.Number(0) < 0) throw Failure("wait needs a time of 0 or more");
    c.driver.Wait(a.Number(0));
  });
  // The default of 10 seconds is 600 frames of simulated time, not time on the tester's clock.
  Add("until", "until TARGET [SECONDS]", 1, 2,
      [](Context& c, const Args& a) { c.driver.Until(a[0], SecondsAt(a, 1, 10)); });
  Add("quit", "quit", 0, 0, [](Context& c, const Args&) { c.driver.Quit(); });
  Add("shot", "shot FILE.png", 1, kRest, [](Context& c, const Args& a) { c.driver.Shot(a.Rest(0)); });
  Add("tree", "tree", 0, 0, [](Context& c, const Args&) { c.out << c.driver.Tree(); });
  Add("print scene", "print scene", 0, 0, [](Context& c, const Args&) {
    // The driver's own RequireStarted is private, so its test and message are repeated here.
    if (!c.driver.Started()) throw Failure("the game is not running (start it first)");
    c.out << c.driver.SceneName() << "\n";
  });
  // The counterpart of the bare "expect": it only reports a name that cannot be printed.
  Add("print", "print scene", 0, kRest, [](Context&, const Args& a) {
    throw Failure("nothing to print named \"" + (a.Count() ? a[0] : std::string()) + "\"");
  });
  Add("monkey", "monkey SECONDS", 1, 1, [](Context& c, const Args& a) { c.driver.Monkey(a.Number(0)); });
  Add("bench", "bench SECONDS", 1, 1, [](Context& c, const Args& a) { c.out << c.driver.Bench(a.Number(0)) << "\n"; });
}

}  // namespace

void AddStandardCommands() {
  // The flag outlives the call, so a second caller returns at once and no command is registered
  // twice.
  static bool added = false;
  if (added) return;
  added = true;
  AddInputCommands();
  AddCheckCommands();
  AddGameCommands();
}

}  // namespace playtest
