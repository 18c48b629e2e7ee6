// Ogg Vorbis files to clips, through vorbisfile. A long sound decodes its first part at once and the
// rest on a worker thread while it plays, so that a scene full of music loads without waiting for it.
// Touches nothing shared, so that a clip can be loaded on another thread: a failure is described in
// `error` for the caller to log.
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/platform/resources.h"

namespace engine::audio {
namespace {

// Sounds longer than this decode in the background, after the first part.
constexpr double kLongSeconds = 2.0;
constexpr double kFirstPartSeconds = 0.5;

struct OggFile {
  OggVorbis_File vf{};
  ~OggFile() { ov_clear(&vf); }
};

// Decodes into `out` (interleaved) from frame `at` until `until` frames or the stream's end, storing
// progress in `ready` as it goes; false when the stream is damaged or changes its layout.
bool DecodeInto(OggVorbis_File& vf, int channels, std::span<float> out, int at, int until, std::atomic<int>& ready,
                const std::atomic<bool>* stop) {
  const int frames = static_cast<int>(out.size() / static_cast<std::size_t>(channels));
  until = std::min(until, frames);
  int section = 0;
  while (at < until && !(stop && stop->load(std::memory_order_relaxed))) {
    float** pcm = nullptr;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    // A chained stream whose layout changes midway is not something the baker makes.
    const vorbis_info* now = ov_info(&vf, section);
    if (n < 0 || !now || now->channels != channels) return false;
    const int take = std::min(static_cast<int>(n), frames - at);
    for (int f = 0; f < take; ++f)
      for (int c = 0; c < channels; ++c) out[static_cast<std::size_t>(at + f) * channels + c] = pcm[c][f];
    at += take;
    ready.store(at, std::memory_order_release);
  }
  return true;
}

}  // namespace

std::shared_ptr<AudioClip> DecodeOgg(const std::string& name, const std::string& file, std::string& error) {
  const std::string path = Resources::Path(file).string();
  if (!Resources::Exists(file)) {
    error = fmt::format("sound \"{}\": no file {}", name, path);
    return nullptr;
  }
  auto ogg = std::make_unique<OggFile>();
  if (ov_fopen(path.c_str(), &ogg->vf) != 0) {
    error = fmt::format("sound \"{}\": {} is not an Ogg Vorbis file", name, path);
    ogg->vf = OggVorbis_File{};  // nothing to clear
    return nullptr;
  }
  const vorbis_info* info = ov_info(&ogg->vf, -1);
  const int channels = info ? info->channels : 0;
  const int rate = info ? static_cast<int>(info->rate) : 0;
  const ogg_int64_t total = ov_pcm_total(&ogg->vf, -1);
  std::string damaged = fmt::format("sound \"{}\": {} is damaged or empty", name, path);
  if (channels < 1 || rate < 1 || total <= 0 || total > (1 << 30) / channels) {
    error = damaged;
    return nullptr;
  }
  const int frames = static_cast<int>(total);
  const bool isLong = frames > kLongSeconds * rate;
  const int first = isLong ? static_cast<int>(kFirstPartSeconds * rate) : frames;
  std::vector<float> samples(static_cast<std::size_t>(first) * channels);
  std::atomic<int> ready{0};
  if (!DecodeInto(ogg->vf, channels, samples, 0, first, ready, nullptr) || ready == 0) {
    error = damaged;
    return nullptr;
  }
  if (!isLong) {
    samples.resize(static_cast<std::size_t>(ready.load()) * channels);
    return AudioClip::FromSamples(name, std::move(samples), channels, rate);
  }
  const int decoded = ready.load();
  samples.resize(static_cast<std::size_t>(decoded) * channels);
  return AudioClip::Filling(
      name, frames, channels, rate, samples,
      [ogg = std::shared_ptr<OggFile>(std::move(ogg)), channels, frames, decoded, damaged](
          std::span<float> out, std::atomic<int>& progress, const std::atomic<bool>& stop) -> std::string {
        if (!DecodeInto(ogg->vf, channels, out, decoded, frames, progress, &stop)) return damaged;
        return {};
      });
}

}  // namespace engine::audio
