#pragma once
// Ends the first-run tutorial as its name entry does: names the pet, marks the tutorial done, stamps the
// day, the shower and the close time with now, saves and goes on to the house.
#include <string>

#include "engine/scene/object.h"

class TutorialStandIn : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> emptyInputWarning;  // shaken when the name is empty

  void EnterName(const std::string& name);
};
