/*
 * Three components share one pattern: Awake takes the text set in the scene as the key, puts the
 * translation in its place and subscribes to language changes, and OnDestroy unsubscribes. The key
 * must be read before the first translation, because afterwards the text no longer holds it.
 */
#include "core/localisation/localised_text.h"

#include "core/localisation/choose_language.h"
#include "core/localisation/localisation.h"
#include "engine/scene/log.h"

void LocalisedUIText::Awake() {
  if (!textComponent) textComponent = Object().Get<engine::ui::Text>();
  if (textComponent) alias = textComponent->GetText();
  SetLocalizedText();
  ChooseLanguage::OnLanguageChange.Connect(this, [this] { SetLocalizedText(); });
}
void LocalisedUIText::OnDestroy() { ChooseLanguage::OnLanguageChange.Disconnect(this); }
void LocalisedUIText::SetLocalizedText() {
  if (textComponent) textComponent->SetText(Localisation::GetString(alias, &Object()));
}

void LocalisedUIInChildren::Awake() {
  if (texts.empty()) engine::Log::Info("Не выставлен текст! ({})", Object().Path());
  aliases.clear();
  // An empty handle still adds an empty key, so that texts and aliases keep matching indexes.
  for (auto& t : texts) aliases.push_back(t ? t->GetText() : std::string());
  SetLocalizedText();
  ChooseLanguage::OnLanguageChange.Connect(this, [this] { SetLocalizedText(); });
}
void LocalisedUIInChildren::OnDestroy() { ChooseLanguage::OnLanguageChange.Disconnect(this); }
void LocalisedUIInChildren::SetLocalizedText() {
  // The second bound covers texts added after Awake, which have no key.
  for (std::size_t i = 0; i < texts.size() && i < aliases.size(); ++i)
    if (texts[i]) texts[i]->SetText(Localisation::GetString(aliases[i], &Object()));
}

void LocalisedTextMesh::Awake() {
  if (!textMesh) textMesh = Object().Get<engine::TextMesh>();
  if (!richText) richText = Object().Get<engine::ui::Text>();
  // The text mesh wins when the object has both; the rich text is then left untouched.
  if (textMesh)
    alias = textMesh->Text();
  else if (richText)
    alias = richText->GetText();
  SetLocalizedText();
  ChooseLanguage::OnLanguageChange.Connect(this, [this] { SetLocalizedText(); });
}
void LocalisedTextMesh::OnDestroy() { ChooseLanguage::OnLanguageChange.Disconnect(this); }
void LocalisedTextMesh::SetLocalizedText() {
  std::string text = Localisation::GetString(alias, &Object());
  if (textMesh)
    textMesh->SetText(text);
  else if (richText)
    richText->SetText(text);
}
