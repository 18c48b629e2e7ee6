#pragma once
// What the rooms ask of the pet's animation controller. The controller fills these in when it is made;
// until then each call is harmless, so the rooms work with a pet that only idles.
#include <functional>
#include <string>

namespace house {

struct PetAnimationsHook {
  static inline std::function<void()> Init;
  static inline std::function<void(const std::string& anim, bool cut)> PlayAnimation;
  static inline std::function<void()> ClearQueue;
  static inline std::function<void()> StopCurrentAnimation;
  static inline std::function<void()> WakeUp;
  static inline std::function<void(bool full)> SwallowFoodState;
  static inline std::function<void()> StartPopupsClose;
  static inline std::function<void(bool asleep)> LightChanged;  // the pet's eyes close in the dark

  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  static void Play(const std::string& anim, bool cut = true) {
    if (PlayAnimation) PlayAnimation(anim, cut);
  }
};

}  // namespace house
