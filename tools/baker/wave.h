#pragma once
// PCM WAV files as float samples, and folding a rendered tail back into a loop.
#include <cstddef>
#include <filesystem>
#include <vector>

namespace baker {

// Interleaved samples from -1 to 1.
struct Wave {
  int channels = 1;
  int rate = 44100;
  std::vector<float> samples;

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  float Peak() const;
};

// Reads 16-, 24- or 32-bit integer or 32-bit float PCM; throws BakeError naming the file.
Wave ReadWav(const std::filesystem::path& file);
void WriteWav(const Wave& wave, const std::filesystem::path& file);  // 32-bit float

// Cuts the wave to `frames` and adds everything after that (a reverb tail, a last note ringing on)
// onto the start again, so that the loop plays on without a gap or a click.
void FoldIntoLoop(Wave& wave, size_t frames);

// Drops frames quieter than `threshold` (linear) from both ends.
void TrimSilence(Wave& wave, float threshold);
// Scales the wave so that its loudest sample is at `decibels` (0 is full scale).
void NormalisePeak(Wave& wave, double decibels);
// The RMS level in decibels of the loudest `seconds` of the wave (of all of it when it is shorter).
double LoudestRms(const Wave& wave, double seconds);
// Turns the wave down, never up, so that its loudest `seconds` are at most `decibels` RMS.
void CapLoudness(Wave& wave, double decibels, double seconds);
// Scales the wave to `decibels` RMS over its loudest `seconds` (its whole length when 0), but no louder
// than its peak at `peakCeiling`.
void NormaliseRms(Wave& wave, double decibels, double peakCeiling, double seconds = 0);
// Linear fades over the first and last seconds given.
void Fade(Wave& wave, double inSeconds, double outSeconds);

}  // namespace baker
