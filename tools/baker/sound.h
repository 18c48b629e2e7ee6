#pragma once
// Bakes a sound source into an Ogg Vorbis file.
//
// "<name>.abc" is a score: abc2midi, then fluidsynth with a General MIDI sound font.
// "<name>.sox" is a recipe: the arguments of one sox command that makes the sound from nothing. It must
// start with -n (no input file) and name its output `out`, e.g. `-n -r 44100 -c 1 out synth 0.15 sine 880`.
// Lines may be split; `#` starts a comment. Nothing passes through a shell.
//
// Then, for an effect or jingle: leading and trailing silence trimmed, peak at -3 dB, its loudest 0.4 s
// turned down to kEffectLoudest RMS if it is louder (a dense buzz and a sparse click then sound alike),
// 5 ms fade in and 30 ms fade out. A name starting with "music_" marks a loop: it keeps its exact length
// (a score is cut at its last bar and the ringing tail is folded onto its start), gets no fades, and sits
// at kMusicRms over its length (its peak no higher than -6 dB), well under the effects. A name starting
// with "note_" marks an instrument's note (the music room's keys, strings and drums): it is evened by
// loudness rather than by peak, its loudest 0.4 s at kNoteLoudest RMS (its peak no higher than -1.5 dB,
// which encoding may lift), so that a scale played on it sounds even.
#include <filesystem>
#include <string>
#include <vector>

namespace baker {

inline constexpr double kEffectLoudest = -12;  // dBFS RMS over the loudest 0.4 s
inline constexpr double kMusicRms = -26;       // dBFS RMS over the loop
inline constexpr double kNoteLoudest = -15;    // dBFS RMS over a note's loudest 0.4 s

bool IsMusic(const std::filesystem::path& source);
bool IsNote(const std::filesystem::path& source);

// The recipe's sox arguments with `out` replaced by `output`; throws BakeError naming `file`.
std::vector<std::string> ParseRecipe(const std::string& text, const std::filesystem::path& file,
                                     const std::filesystem::path& output);

// workDir holds the intermediate files; the output is replaced only once it is complete.
void BakeSound(const std::filesystem::path& source, const std::filesystem::path& output,
               const std::filesystem::path& workDir, const std::filesystem::path& soundFont);

}  // namespace baker
