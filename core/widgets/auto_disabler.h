#pragma once
// Switches its object off a while after it appears, which hands a pooled effect back to its pool.
#include "engine/scene/object.h"

class AutoDisabler : public engine::Behaviour {
 public:
  float time = 3;  // seconds

 private:
  void OnEnable() override { Run(DisableLater()); }

  engine::Sequence DisableLater() {
    co_await engine::Seconds(time);
    Object().SetActive(false);
  }
};
