// Ogg Vorbis files to clips, through vorbisfile.
#include <vorbis/vorbisfile.h>

#include "engine/audio/audio_clip.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"

namespace engine::audio {

std::shared_ptr<AudioClip> DecodeOgg(const std::string& name, const std::string& file) {
  const std::string path = Resources::Path(file).string();
  if (!Resources::Exists(file)) {
    Log::Error("sound \"{}\": no file {}", name, path);
    return nullptr;
  }
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    Log::Error("sound \"{}\": {} is not an Ogg Vorbis file", name, path);
    return nullptr;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  const int channels = info ? info->channels : 0;
  const int rate = info ? static_cast<int>(info->rate) : 0;
  std::vector<float> samples;
  if (const ogg_int64_t total = ov_pcm_total(&vf, -1); total > 0)
    samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(std::max(channels, 1)));
  bool bad = channels < 1 || rate < 1;
  int section = 0;
  while (!bad) {
    float** pcm = nullptr;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    // A chained stream whose layout changes midway is not something the baker makes.
    const vorbis_info* now = ov_info(&vf, section);
    if (n < 0 || !now || now->channels != channels) {
      bad = true;
      break;
    }
    for (long f = 0; f < n; ++f)
      for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][f]);
  }
  ov_clear(&vf);
  if (bad || samples.empty()) {
    Log::Error("sound \"{}\": {} is damaged or empty", name, path);
    return nullptr;
  }
  return AudioClip::FromSamples(name, std::move(samples), channels, rate);
}

}  // namespace engine::audio
