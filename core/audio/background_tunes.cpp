/*
 * Picks a random tune and loops it, using the one chosen ahead if there is one.
 */
#include "core/audio/background_tunes.h"

#include <utility>

#include "engine/math/random.h"

engine::AudioClipPtr BackgroundTunes::Choose(const std::vector<std::string>& tunes) {
  if (tunes.empty()) return nullptr;
  return engine::AudioClip::Load(tunes[engine::Random::Range(0, static_cast<int>(tunes.size()))]);
}

engine::Sequence BackgroundTunes::PickAfterFirstFrame(const std::vector<std::string>& tunes) {
  co_await engine::NextFrame();
  // Checked after the wait, so a tune picked meanwhile is kept.
  if (!next_) next_ = Choose(tunes);
}

void BackgroundTunes::Play(engine::AudioSource* source, const std::vector<std::string>& tunes) {
  if (!source) return;
  engine::AudioClipPtr clip = next_ ? std::move(next_) : Choose(tunes);
  // A tune picked ahead serves one run; the next chooses afresh.
  next_ = nullptr;
  if (!clip) return;
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
}
