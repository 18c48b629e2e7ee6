#pragma once
// Reads a WAV file (PCM of 8 to 32 bits, or 32-bit float) as mono samples, for `say`.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Sound {
  std::vector<float> samples;  // mono, -1..1
  int sampleRate = 0;
};

// Nothing, with `error` naming the file and the fault, if it is not a WAV file this can read.
std::optional<Sound> ReadWav(const std::filesystem::path& file, std::string& error);

}  // namespace playtest
