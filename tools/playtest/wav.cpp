/*
 * Loads a whole WAV file into memory, walks its chunks to find the format and the sample data, and
 * mixes every frame down to one mono float. The chunk walk only records the format fields and a
 * pointer into the loaded bytes, so decoding starts after both have been found and checked. Faults
 * come back as an empty result with a message in `error`, not as exceptions.
 */
#include "tools/playtest/wav.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace playtest {
namespace {

std::uint32_t U32(const unsigned char* p) {
  // Little-endian. The top byte is widened to unsigned before the shift, as 128 or more shifted by
  // 24 does not fit in an int.
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// One sample of `bits` at p, as -1..1.
float Sample(const unsigned char* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::uint32_t u = U32(p);
    std::memcpy(&f, &u, 4);
    return f;
  }
  switch (bits) {
    case 8:
      // 8-bit samples are unsigned with silence at 128, so 0 gives -1 and 255 gives about 0.99.
      return (static_cast<float>(p[0]) - 128) / 128;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768;
    case 24: {
      // The three bytes go into the top of the word so that the sample's sign bit becomes the
      // word's: 00 00 40 becomes 0x40000000, which gives 0.5.
      std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 | p[1] << 16 |
                                                 static_cast<std::uint32_t>(p[2]) << 24);
      return static_cast<float>(v) / 2147483648.0f;
    }
    default:
      return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
  }
}

}  // namespace

std::optional<Sound> ReadWav(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fail = [&](const std::string& why) {
    error = file.string() + ": " + why;
    return std::nullopt;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a WAV file");
  int format = 0, channels = 0, rate = 0, bits = 0;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    std::size_t size = U32(chunk + 4);
    std::size_t body = at + 8;
    // The loop condition guarantees that `body` is not past the end, so this subtraction cannot
    // wrap.
    if (size > bytes.size() - body) size = bytes.size() - body;  // a truncated last chunk: read what is there
    if (!std::memcmp(chunk, "fmt ", 4) && size >= 16) {
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = static_cast<int>(U32(chunk + 12));
      bits = U16(chunk + 22);
      if (format == 0xFFFE && size >= 26) format = U16(chunk + 32);  // extensible: the sub-format's tag
    } else if (!std::memcmp(chunk, "data", 4)) {
      data = bytes.data() + body;
      dataSize = size;
    }
    // Chunks are padded to an even length: a body of 5 bytes at 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  if (!format) return fail("no format chunk");
  if (!data) return fail("no data chunk");
  bool isFloat = format == 3;
  if ((format != 1 && !isFloat) || (isFloat && bits != 32) || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
    return fail("unsupported encoding (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)");
  // Must precede the division by frameBytes below, which would be zero without channels.
  if (channels < 1 || rate < 1) return fail("no channels or no sample rate");
  std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
  Sound sound;
  sound.sampleRate = rate;
  sound.samples.reserve(dataSize / frameBytes);
  // An incomplete last frame is dropped: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2
  // samples.
  for (std::size_t f = 0; f + frameBytes <= dataSize; f += frameBytes) {
    float sum = 0;
    for (int c = 0; c < channels; ++c)
      sum += Sample(data + f + static_cast<std::size_t>(c) * (bits / 8), bits, isFloat);
    sound.samples.push_back(sum / static_cast<float>(channels));
  }
  return sound;
}

}  // namespace playtest
