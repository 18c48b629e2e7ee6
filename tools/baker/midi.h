#pragma once
// Reads how long a score lasts from the MIDI file that abc2midi writes.
#include <filesystem>

namespace baker {

// Seconds from the start to the end of the last note, rounded up to a whole eighth note so that a
// tune written in whole bars loops on the beat. Follows tempo changes. Throws BakeError naming the file.
double MidiLoopSeconds(const std::filesystem::path& file);

}  // namespace baker
