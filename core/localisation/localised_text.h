#pragma once
// Components that translate the texts of scene objects: each remembers the key its text held when it
// was created and sets the translation again after every language change.
#include <string>
#include <vector>

#include "engine/render/text.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

class LocalisedUIText : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> textComponent;
  std::string alias;  // the key
  void Awake() override;
  void OnDestroy() override;
  void SetLocalizedText();
};

class LocalisedUIInChildren : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::ui::Text>> texts;
  std::vector<std::string> aliases;  // one key per text
  void Awake() override;
  void OnDestroy() override;
  void SetLocalizedText();
};

class LocalisedTextMesh : public engine::Behaviour {
 public:
  engine::Handle<engine::TextMesh> textMesh;
  engine::Handle<engine::ui::Text> richText;  // used when the object has no text mesh
  std::string alias;
  void Awake() override;
  void OnDestroy() override;
  void SetLocalizedText();
};
