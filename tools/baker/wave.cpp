/*
 * Reads a WAV file into interleaved float samples, reshapes them in place and writes them back as
 * 32-bit float. The editing functions think in frames, one sample for each channel, and turn a
 * frame f and channel c into the index f * channels + c. The level functions measure first, by
 * peak or by sliding RMS window, and then multiply the whole wave by a single gain, so its
 * dynamics stay as they were. Decibel figures are relative to an amplitude of 1.
 */
#include "tools/baker/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/baker/bake_error.h"

namespace baker {
namespace {

// Bytes are put together lowest first, whatever the host's own order. The top byte is widened to
// unsigned before its shift, as 128 or more shifted by 24 does not fit an int.
uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void Put32(std::ofstream& out, uint32_t v) {
  unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  out.write(reinterpret_cast<const char*>(b), 4);
}
void Put16(std::ofstream& out, uint16_t v) {
  unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  out.write(reinterpret_cast<const char*>(b), 2);
}

}  // namespace

float Wave::Peak() const {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

Wave ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The length test comes first, so that both comparisons stay inside the bytes read. A file that
  // could not be opened gives no bytes and ends here too.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0) {
    throw BakeError(file, "is not a WAV file");
  }
  Wave wave;
  int format = 0, bits = 0;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = &bytes[at];
    size_t size = U32(chunk + 4);
    size_t body = at + 8;
    size_t available = std::min(size, bytes.size() - body);  // a streamed writer may leave the size open
    if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
      format = U16(chunk + 8);
      wave.channels = U16(chunk + 10);
      wave.rate = static_cast<int>(U32(chunk + 12));
      bits = U16(chunk + 22);
      // The extensible form moves the real tag to the sub-format, 24 bytes into the body and so 32
      // from the chunk's start. Reading its two bytes needs a body of at least 26.
      if (format == 0xFFFE && available >= 26) format = U16(chunk + 32);  // extensible: the sub-format's tag
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
      int step = bits / 8;
      // A zero channel count is refused because Frames() divides by it. The accepted depths also
      // make step 2, 3 or 4, so the loop below moves on.
      bool ok = wave.channels > 0 &&
                ((format == 1 && (bits == 16 || bits == 24 || bits == 32)) || (format == 3 && bits == 32));
      if (!ok) throw BakeError(file, "has a sample format the baker does not read");
      // An incomplete sample at the end is dropped: 7 bytes of 16-bit data give 3 samples.
      for (size_t i = body; i + static_cast<size_t>(step) <= body + available; i += static_cast<size_t>(step)) {
        const unsigned char* p = &bytes[i];
        float v = 0;
        if (format == 3) {
          uint32_t raw = U32(p);
          std::memcpy(&v, &raw, 4);
        } else if (bits == 16) {
          // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5; the highest value,
          // 32767, lands just below 1.
          v = static_cast<int16_t>(U16(p)) / 32768.0f;
        } else if (bits == 24) {
          // The three bytes go into the top of the word, so that the sign bit lands in bit 31 and
          // the 32-bit divisor fits. Bytes 00 00 40 make 0x40000000, which becomes 0.5.
          int32_t s = static_cast<int32_t>(p[0] << 8 | p[1] << 16 | static_cast<uint32_t>(p[2]) << 24);
          v = static_cast<float>(s / 2147483648.0);
        } else {
          v = static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
        }
        wave.samples.push_back(v);
      }
      return wave;
    }
    // Chunks start at even offsets, so an odd size is followed by a padding byte: a body at 20
    // with size 5 leads to 26. A size reaching past the end of the file ends the loop.
    at = body + size + (size & 1);
  }
  throw BakeError(file, "has no sound data");
}

void WriteWav(const Wave& wave, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  uint32_t dataBytes = static_cast<uint32_t>(wave.samples.size() * 4);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 3);
  Put16(out, static_cast<uint16_t>(wave.channels));
  Put32(out, static_cast<uint32_t>(wave.rate));
  Put32(out, static_cast<uint32_t>(wave.rate * wave.channels * 4));
  Put16(out, static_cast<uint16_t>(wave.channels * 4));
  Put16(out, 32);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : wave.samples) {
    uint32_t raw = 0;
    std::memcpy(&raw, &s, 4);
    Put32(out, raw);
  }
  // Stream errors stick, so this one test also catches a file that did not open or a write that
  // failed earlier.
  if (!out.flush()) throw BakeError(file, "cannot be written");
}

// The loop length is a multiple of the channel count, so a folded sample keeps its channel. With 2
// channels and 3 frames, loop is 6 and samples 7 and 13 are both added to sample 1: a tail longer
// than the loop wraps round several times. Sums are not clipped and may pass 1.
void FoldIntoLoop(Wave& wave, size_t frames) {
  size_t loop = frames * static_cast<size_t>(wave.channels);
  if (loop == 0) return;
  if (wave.samples.size() < loop) {
    wave.samples.resize(loop, 0.0f);  // the score ends in a rest: keep it
    return;
  }
  for (size_t i = loop; i < wave.samples.size(); ++i) wave.samples[i % loop] += wave.samples[i];
  wave.samples.resize(loop);
}

// A frame is kept if even one of its channels is above the threshold; a level equal to it counts
// as silence. Quiet frames between loud ones stay.
void TrimSilence(Wave& wave, float threshold) {
  size_t channels = static_cast<size_t>(wave.channels), frames = wave.Frames();
  auto loud = [&](size_t frame) {
    for (size_t c = 0; c < channels; ++c) {
      if (std::fabs(wave.samples[frame * channels + c]) > threshold) return true;
    }
    return false;
  };
  // In a wave that is silent throughout, first runs up to frames, the second loop does not start,
  // and the wave ends up empty.
  size_t first = 0, last = frames;
  while (first < frames && !loud(first)) ++first;
  while (last > first && !loud(last - 1)) --last;
  // The end is cut before the front, as erasing the front would shift the samples that last refers
  // to.
  wave.samples.erase(wave.samples.begin() + static_cast<std::ptrdiff_t>(last * channels), wave.samples.end());
  wave.samples.erase(wave.samples.begin(), wave.samples.begin() + static_cast<std::ptrdiff_t>(first * channels));
}

void NormalisePeak(Wave& wave, double decibels) {
  float peak = wave.Peak();
  if (peak <= 0) return;
  // The target becomes an amplitude and is divided by the present peak: -20 dB is 0.1, so a peak
  // of 0.5 gives a gain of 0.2. Silence has returned above, which avoids dividing by zero.
  float gain = static_cast<float>(std::pow(10.0, decibels / 20.0) / peak);
  for (float& s : wave.samples) s *= gain;
}

namespace {

// The factor is 10 because the input is a power, the square of an amplitude: 0.25 gives about -6
// dB. Zero power gets a finite floor in place of minus infinity, so that callers can subtract it.
double Decibels(double power) { return power > 0 ? 10 * std::log10(power) : -200; }

void Scale(Wave& wave, double decibels) {
  const auto gain = static_cast<float>(std::pow(10.0, decibels / 20.0));
  for (float& s : wave.samples) s *= gain;
}

}  // namespace

double LoudestRms(const Wave& wave, double seconds) {
  const size_t channels = static_cast<size_t>(wave.channels), frames = wave.Frames();
  if (frames == 0) return Decibels(0);
  // At least one frame and at most the whole wave. The clamp needs frames to be 1 or more, hence
  // the early return for an empty wave.
  const size_t window = std::clamp<size_t>(static_cast<size_t>(seconds * wave.rate), 1, frames);
  std::vector<double> power(frames);  // per frame, the mean over its channels
  for (size_t f = 0; f < frames; ++f) {
    double sum = 0;
    for (size_t c = 0; c < channels; ++c)
      sum += double(wave.samples[f * channels + c]) * wave.samples[f * channels + c];
    power[f] = sum / static_cast<double>(channels);
  }
  double running = 0, loudest = 0;
  for (size_t f = 0; f < frames; ++f) {
    running += power[f];
    // The sum slides along instead of being added up anew for each position. With a window of 2
    // and powers 1, 4, 9 the full windows average 2.5 and 6.5; the first frame alone is not
    // compared, as its window is not yet full.
    if (f >= window) running -= power[f - window];
    if (f + 1 >= window) loudest = std::max(loudest, running / static_cast<double>(window));
  }
  return Decibels(loudest);
}

void CapLoudness(Wave& wave, double decibels, double seconds) {
  const double over = LoudestRms(wave, seconds) - decibels;
  if (over > 0) Scale(wave, -over);
}

void NormaliseRms(Wave& wave, double decibels, double peakCeiling, double seconds) {
  const float peak = wave.Peak();
  if (peak <= 0) return;
  const double rms = LoudestRms(wave, seconds > 0 ? seconds : static_cast<double>(wave.Frames()) / wave.rate);
  // How far the peak may still rise. With a ceiling of -1 dB and a peak of 0.5 (about -6 dB) that
  // is some 5 dB, so a wanted rise of 8 dB stops at 5. A negative headroom turns the wave down.
  const double headroom = peakCeiling - 20 * std::log10(peak);
  Scale(wave, std::min(decibels - rms, headroom));
}

// Gains start at exactly 0 on the first frame and end at 0 on the last: a fade-in of 4 frames runs
// 0, 0.25, 0.5, 0.75. Where the two fades overlap, the smaller gain wins. A fade of zero frames
// matches no frame, so its division is not reached.
void Fade(Wave& wave, double inSeconds, double outSeconds) {
  size_t channels = static_cast<size_t>(wave.channels), frames = wave.Frames();
  size_t in = std::min(frames, static_cast<size_t>(inSeconds * wave.rate));
  size_t out = std::min(frames, static_cast<size_t>(outSeconds * wave.rate));
  for (size_t f = 0; f < frames; ++f) {
    float g = 1;
    if (f < in) g = std::min(g, static_cast<float>(f) / static_cast<float>(in));
    if (frames - f <= out) g = std::min(g, static_cast<float>(frames - 1 - f) / static_cast<float>(out));
    if (g < 1) {
      for (size_t c = 0; c < channels; ++c) wave.samples[f * channels + c] *= g;
    }
  }
}

}  // namespace baker
