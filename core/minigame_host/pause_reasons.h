#pragma once
// Why play is held. Each reason is a flag of its own, so lifting one pause never cancels another; play
// is allowed only when none is left. Setting a reason that is set, or clearing one that is clear, does
// nothing.
#include <cstdint>

// The host's reasons. A game keeps its own (the bot's turn, a shown result) in a set of its own.
enum class HoldReason : std::uint8_t {
  HostPause,  // the pause button
  Focus,      // the application lost focus
  ExitPopup,  // the exit popup, opened during play
  Tutorial,   // a tutorial page that pauses
  Delay,      // a start or continue delay: the host's wait before the first start, or a game's own
  Loss,       // the run is lost and not yet continued or restarted
  Leaving,    // the player has left the game
};

class PauseReasons {
 public:
  // True when this changed whether play is allowed.
  bool Set(int reason, bool on) {
    bool before = Any();
    std::uint32_t bit = 1u << reason;
    bits_ = on ? bits_ | bit : bits_ & ~bit;
    return before != Any();
  }
  bool Set(HoldReason reason, bool on) { return Set(static_cast<int>(reason), on); }
  bool Has(int reason) const { return (bits_ >> reason) & 1u; }
  bool Has(HoldReason reason) const { return Has(static_cast<int>(reason)); }
  bool Any() const { return bits_ != 0; }
  void Clear() { bits_ = 0; }

  // Play time counts on under a tutorial page and through a start or continue delay; the pause
  // button, lost focus, the exit popup, the loss and leaving stop it.
  bool StopsPlayTime() const {
    return Has(HoldReason::HostPause) || Has(HoldReason::Focus) || Has(HoldReason::ExitPopup) ||
           Has(HoldReason::Loss) || Has(HoldReason::Leaving);
  }

 private:
  std::uint32_t bits_ = 0;
};
