/*
 * Plays one clip at a time by sampling it into a pose and writing that pose to the object. StepAll
 * goes through the enabled players and gives each its scaled or unscaled frame time. Play picks
 * the clip and rewinds the clock; Step then moves the clock, samples, blends if a fade is running,
 * writes, and raises events last. The clips are owned by clips_, and playing_ is just a pointer
 * into it.
 */
#include "engine/animation/animation.h"

#include "engine/animation/live_list.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {
LiveList<Animation>& Live() {
  static LiveList<Animation> live;
  return live;
}
}  // namespace

void Animation::AddClip(ClipPtr clip) {
  if (!clip) return;
  for (ClipPtr& c : clips_)
    if (c->Name() == clip->Name()) {
      // The old clip may be freed by the assignment below, so a player running it is stopped
      // first; the replacement does not start by itself.
      if (playing_ == c.get()) playing_ = nullptr;
      c = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::Find(std::string_view name) const {
  if (name.empty()) return clips_.empty() ? nullptr : clips_.front().get();
  for (const ClipPtr& c : clips_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

const AnimationClip* Animation::Clip(std::string_view name) const { return Find(name); }

bool Animation::Play(std::string_view name) {
  const AnimationClip* clip = Find(name);
  if (!clip) {
    Log::Warning("Animation on {}: no clip named \"{}\"", Object().Path(), name);
    return false;
  }
  binder_.Bind(Object(), *clip);
  playing_ = clip;
  time_ = 0;
  // Makes the first step look from just before 0, so that an event placed at time 0 is not
  // skipped.
  entered_ = true;
  fading_ = false;
  return true;
}

bool Animation::CrossFade(std::string_view name, float seconds) {
  const AnimationClip* from = playing_;
  const AnimationClip* to = Find(name);
  if (from && to && seconds > 0) {
    // Fade from the pose as it stands now; both clips are bound first so that the poses line up.
    binder_.Bind(Object(), *to);
    binder_.RestPose(fromPose_);
    binder_.Sample(*from, time_, from->Loop(), fromPose_);
    // Play rewinds time_ and clears fading_, so the old clip has to be sampled before this call
    // and the fade fields set after it.
    Play(name);
    fadeFrom_ = from;
    fading_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = seconds;
    return true;
  }
  return Play(name);
}

void Animation::Stop() {
  playing_ = nullptr;
  fading_ = false;
}

void Animation::Step(float seconds) {
  if (!playing_) return;
  const AnimationClip& clip = *playing_;
  const double before = time_;
  time_ += std::max(0.0f, seconds * speed);
  dueEvents_.clear();
  clip.ForEventsBetween(entered_ ? before - 1e-6 : before, time_, clip.Loop(),
                        [this](const AnimationEvent& e) { dueEvents_.push_back(e); });
  entered_ = false;
  binder_.RestPose(pose_);
  binder_.Sample(clip, time_, clip.Loop(), pose_);
  if (fading_) {
    fadeElapsed_ += seconds * speed;
    mixed_ = fromPose_;
    binder_.Mix(mixed_, pose_, fadeDuration_ > 0 ? fadeElapsed_ / fadeDuration_ : 1);
    if (fadeFrom_) binder_.Apply(mixed_, *fadeFrom_);
    binder_.Apply(mixed_, clip);
    if (fadeElapsed_ >= fadeDuration_) fading_ = false;
  } else {
    binder_.Apply(pose_, clip);
  }
  // Cleared after the last pose is written but before events go out, so a handler sees the clip as
  // finished and can start another. With length 2, a step from 1.9 to 2.1 ends it.
  if (!clip.Loop() && time_ >= clip.Length()) playing_ = nullptr;
  for (const AnimationEvent& e : std::vector<AnimationEvent>(std::move(dueEvents_))) onEvent(e);
  dueEvents_.clear();
}

Animation::~Animation() { Live().Remove(this); }

void Animation::OnEnable() {
  Live().Add(this);
  // A clip kept through a disabled spell carries on from time_ instead of restarting.
  if (playAutomatically && !playing_ && !clips_.empty()) Play();
}

void Animation::OnDisable() {
  Live().Remove(this);
  if (Enabled()) Stop();  // hidden: plays again from the start when shown
}

void Animation::StepAll() {
  Live().ForEachGuarded("Animation",
                        [](Animation& a) { a.Step(a.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
}

}  // namespace engine
