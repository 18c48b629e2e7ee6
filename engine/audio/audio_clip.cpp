#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/scene/log.h"

namespace engine {

namespace audio {
// Decodes an Ogg Vorbis file (ogg_decode.cpp); null, with an error naming the file, when it fails.
std::shared_ptr<AudioClip> DecodeOgg(const std::string& name, const std::string& path, std::string& error);
}  // namespace audio

namespace {

// A cached clip is held strongly while the scene that loaded it (or a later one that loads it again)
// runs, or for good when kept; after that only its users keep it alive.
struct Decoded {
  std::shared_ptr<AudioClip> clip;
  std::string error;
};

Decoded Decode(const std::string& name) {
  std::string file = name;
  if (!file.ends_with(".ogg")) file += ".ogg";
  Decoded d;
  d.clip = audio::DecodeOgg(name, file, d.error);
  return d;
}

struct CacheEntry {
  std::future<Decoded> loading;  // begun by Prefetch or PrefetchAll
  bool queued = false;           // PrefetchAll's: Load need not wait for its turn
  std::shared_ptr<AudioClip> strong;
  std::weak_ptr<AudioClip> weak;
  bool kept = false;
  bool failed = false;  // logged once; not retried until the cache is cleared
  int generation = 0;   // the scene load that last asked for it
};

struct Cache {
  std::map<std::string, CacheEntry, std::less<>> entries;
  int generation = 0;
  // PrefetchAll's threads: told to stop and joined when the cache goes (at exit).
  std::vector<std::future<void>> batches;
  std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
  Cache() = default;
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;
  ~Cache() {
    *stop = true;
    for (std::future<void>& b : batches) b.wait();
  }
};

// Clips whose worker may still be writing, for reporting their errors when it ends; a clip prefetched
// on another thread joins them from there.
std::vector<std::weak_ptr<AudioClip>>& FillingClips() {
  static std::vector<std::weak_ptr<AudioClip>> clips;
  return clips;
}
std::mutex& FillingMutex() {
  static std::mutex m;
  return m;
}

Cache& C() {
  // Made after these, which its threads use, so that it goes first and its threads end before them.
  FillingClips();
  FillingMutex();
  static Cache c;
  return c;
}

}  // namespace

struct AudioClip::Fill {
  std::thread worker;
  std::atomic<bool> stop{false};
  std::atomic<bool> done{false};
  std::string error;  // the worker's, read once it is done
};

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)),
      frameCount_(static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_))) {
  samples_.resize(static_cast<std::size_t>(frameCount_) * static_cast<std::size_t>(channels_));
  data_ = samples_.data();
  size_ = samples_.size();
  ready_.store(frameCount_, std::memory_order_relaxed);
}

AudioClip::~AudioClip() {
  if (!fill_ || !fill_->worker.joinable()) return;
  fill_->stop = true;
  fill_->worker.join();
}

std::shared_ptr<AudioClip> AudioClip::Filling(std::string name, int frames, int channels, int frequency,
                                              std::span<const float> first, Filler fill) {
  if (frames < 1 || channels < 1 || first.size() >= static_cast<std::size_t>(frames) * channels)
    return FromSamples(std::move(name), std::vector<float>(first.begin(), first.end()), channels, frequency);
  auto clip = FromSamples(std::move(name), {}, channels, frequency);
  if (!clip) return nullptr;
  // Left uninitialised: the worker's writes are the first touch of most of these pages.
  clip->size_ = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  clip->filled_.reset(new float[clip->size_]);
  clip->data_ = clip->filled_.get();
  clip->frameCount_ = frames;
  const int ready = static_cast<int>(first.size() / static_cast<std::size_t>(channels));
  std::copy_n(first.begin(), static_cast<std::size_t>(ready) * channels, clip->data_);
  clip->ready_.store(ready, std::memory_order_relaxed);
  clip->fill_ = std::make_unique<Fill>();
  AudioClip* c = clip.get();
  Fill* f = c->fill_.get();
  f->worker = std::thread([c, f, fill = std::move(fill)] {
    f->error = fill(std::span<float>(c->data_, c->size_), c->ready_, f->stop);
    // What was not written is silent, and a voice that waits at the gap plays on.
    const auto written = static_cast<std::size_t>(c->ready_.load(std::memory_order_relaxed)) * c->channels_;
    std::fill(c->data_ + std::min(written, c->size_), c->data_ + c->size_, 0.0f);
    c->ready_.store(c->frameCount_, std::memory_order_release);
    f->done.store(true, std::memory_order_release);
  });
  {
    std::lock_guard lock(FillingMutex());
    FillingClips().push_back(clip);
  }
  return clip;
}

void AudioClip::WaitFilled() const {
  if (!fill_ || !fill_->worker.joinable()) return;
  fill_->worker.join();
  if (!fill_->error.empty()) Log::Error("{}", fill_->error);
}

void AudioClip::ReportFinishedFilling() {
  std::vector<std::shared_ptr<AudioClip>> finished;
  {
    std::lock_guard lock(FillingMutex());
    std::erase_if(FillingClips(), [&](const std::weak_ptr<AudioClip>& w) {
      auto clip = w.lock();
      if (!clip) return true;
      if (!clip->fill_->done.load(std::memory_order_acquire)) return false;
      finished.push_back(std::move(clip));
      return true;
    });
  }
  for (const auto& clip : finished) clip->WaitFilled();
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int frequency) {
  if (channels < 1 || frequency < 1) {
    Log::Error("sound \"{}\": {} channels at {} Hz is not a clip", name, channels, frequency);
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  std::vector<float> silence(static_cast<std::size_t>(std::max(0, frames)) *
                             static_cast<std::size_t>(std::max(1, channels)));
  return FromSamples(std::move(name), std::move(silence), channels, frequency);
}

bool AudioClip::GetData(std::span<float> out, int offset) const {
  WaitFilled();
  if (size_ == 0 || offset < 0) return false;
  std::size_t at = static_cast<std::size_t>(offset % frameCount_) * static_cast<std::size_t>(channels_);
  for (float& s : out) {
    s = data_[at];
    if (++at == size_) at = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> in, int offset) {
  WaitFilled();
  if (size_ == 0 || offset < 0) return false;
  std::lock_guard lock(audio::Lock());  // a playing voice reads these samples
  std::size_t at = static_cast<std::size_t>(offset % frameCount_) * static_cast<std::size_t>(channels_);
  for (float s : in) {
    data_[at] = s;
    if (++at == size_) at = 0;
  }
  return true;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name, bool keep) {
  Cache& c = C();
  auto it = c.entries.find(name);
  if (it == c.entries.end()) it = c.entries.emplace(std::string(name), CacheEntry{}).first;
  CacheEntry& e = it->second;
  e.kept = e.kept || keep;
  e.generation = c.generation;
  Decoded d;
  if (e.loading.valid() && e.queued && e.loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    e.loading = {};  // its turn has not come: the thread's copy is dropped
    d = Decode(std::string(name));
  } else if (e.loading.valid()) {
    d = e.loading.get();
  } else {
    if (e.failed) return nullptr;
    if (auto live = e.weak.lock()) {
      e.strong = live;
      return live;
    }
    d = Decode(std::string(name));
  }
  e.queued = false;
  if (!d.clip) {
    if (!e.failed) Log::Error("{}", d.error);
    e.failed = true;
    return nullptr;
  }
  e.strong = d.clip;
  e.weak = d.clip;
  return d.clip;
}

void AudioClip::Prefetch(std::string_view name) {
  Cache& c = C();
  auto it = c.entries.find(name);
  if (it == c.entries.end()) it = c.entries.emplace(std::string(name), CacheEntry{}).first;
  CacheEntry& e = it->second;
  if (e.failed || e.loading.valid() || !e.weak.expired()) return;
  e.loading = std::async(std::launch::async, [n = std::string(name)] { return Decode(n); });
}

void AudioClip::PrefetchAll(const std::vector<std::string>& names) {
  Cache& c = C();
  std::vector<std::pair<std::string, std::promise<Decoded>>> work;
  for (const std::string& name : names) {
    CacheEntry& e = c.entries[name];
    if (e.failed || e.loading.valid() || !e.weak.expired()) continue;
    std::promise<Decoded> decoded;
    e.loading = decoded.get_future();
    e.queued = true;
    work.emplace_back(name, std::move(decoded));
  }
  std::erase_if(c.batches, [](const std::future<void>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  if (work.empty()) return;
  c.batches.push_back(std::async(std::launch::async, [work = std::move(work), stop = c.stop]() mutable {
    for (auto& [name, decoded] : work) decoded.set_value(*stop ? Decoded{} : Decode(name));
  }));
}

bool AudioClip::Ready(std::string_view name) {
  auto it = C().entries.find(name);
  if (it == C().entries.end() || !it->second.loading.valid()) return true;
  return it->second.loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClip::ClearCache() { C().entries.clear(); }

void AudioClip::BeginSceneChange() { ++C().generation; }

void AudioClip::ReleaseUnused() {
  Cache& c = C();
  for (auto it = c.entries.begin(); it != c.entries.end();) {
    CacheEntry& e = it->second;
    if (!e.kept && e.generation < c.generation) e.strong.reset();
    if (!e.strong && !e.failed && e.weak.expired())
      it = c.entries.erase(it);
    else
      ++it;
  }
}

std::size_t AudioClip::CachedCount() {
  std::size_t n = 0;
  for (const auto& [name, e] : C().entries)
    if (!e.weak.expired()) ++n;
  return n;
}

}  // namespace engine
