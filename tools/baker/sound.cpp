/*
 * Renders a score or recipe to a raw WAV with outside tools, adjusts length and level by the kind
 * that the file name gives, and has sox encode the result. The steps hand over through fixed file
 * names in the work directory, so bakes that run at the same time each need their own. The output
 * path is touched only by the final rename, so a failure before it leaves an earlier bake in
 * place.
 */
#include "tools/baker/sound.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/baker/bake_error.h"
#include "tools/baker/midi.h"
#include "tools/baker/process.h"
#include "tools/baker/wave.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a tool for `source`; a failure names the source and quotes what the tool said.
std::string Run(const fs::path& source, const std::vector<std::string>& args) {
  ProcessResult result = RunProcess(args);
  if (result.status != 0) throw BakeError(source, args[0] + " failed:\n" + result.output);
  return result.output;
}

// abc2midi reports errors in its output but still exits with 0.
void ScoreToMidi(const fs::path& source, const fs::path& midi) {
  // A MIDI file left from an earlier run would otherwise satisfy the existence check below even if
  // abc2midi wrote nothing.
  fs::remove(midi);
  std::string output = Run(source, {"abc2midi", source.string(), "-o", midi.string()});
  std::istringstream lines(output);
  std::string line, errors;
  while (std::getline(lines, line)) {
    if (line.find("Error") != std::string::npos) errors += "\n  " + line;
  }
  if (!errors.empty()) throw BakeError(source, "the score has errors:" + errors);
  if (!fs::exists(midi)) throw BakeError(source, "abc2midi wrote no tune (is the X: field missing?)");
}

}  // namespace

bool IsMusic(const fs::path& source) { return source.stem().string().starts_with("music_"); }

bool IsNote(const fs::path& source) { return source.stem().string().starts_with("note_"); }

// Words split at whitespace and quotes have no meaning, so a recipe argument cannot contain a
// space. The output path goes in as one argument, spaces included: `-n out synth 1 # beep` becomes
// sox, -n, the path, synth, 1.
std::vector<std::string> ParseRecipe(const std::string& text, const fs::path& file, const fs::path& output) {
  std::vector<std::string> args{"sox"};
  std::istringstream lines(text);
  std::string line;
  int outs = 0;
  while (std::getline(lines, line)) {
    // Without a `#`, find returns npos and the whole line is kept.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      if (word == "out") {
        ++outs;
        word = output.string();
      }
      args.push_back(word);
    }
  }
  // args already holds "sox", so fewer than two entries means no words were found; this must come
  // before args[1] is read.
  if (args.size() < 2) throw BakeError(file, "the recipe is empty");
  if (args[1] != "-n") throw BakeError(file, "a recipe starts with -n (it makes its sound from nothing)");
  if (outs != 1) throw BakeError(file, "a recipe names its output file `out` exactly once");
  return args;
}

void BakeSound(const fs::path& source, const fs::path& output, const fs::path& workDir, const fs::path& soundFont) {
  fs::create_directories(workDir);
  fs::path raw = workDir / "raw.wav";
  fs::remove(raw);
  std::string ext = source.extension().string();
  bool music = IsMusic(source);
  double loopSeconds = 0;  // a recipe's loop is as long as it makes it
  if (ext == ".abc") {
    fs::path midi = workDir / "score.mid";
    ScoreToMidi(source, midi);
    // -n and -i turn off MIDI input and the interactive shell, so fluidsynth renders to the file
    // and exits by itself.
    Run(source, {"fluidsynth",
                 "-n",
                 "-i",
                 "-q",
                 "-R",
                 "1",
                 "-C",
                 "0",
                 "-g",
                 "0.6",
                 "-r",
                 "44100",
                 "-T",
                 "wav",
                 "-O",
                 "s16",
                 "-F",
                 raw.string(),
                 soundFont.string(),
                 midi.string()});
    if (music) loopSeconds = MidiLoopSeconds(midi);
  } else if (ext == ".sox") {
    Run(source, ParseRecipe(ReadFile(source), source, raw));
  } else {
    throw BakeError(source, "is not a sound source (.abc score or .sox recipe)");
  }
  Wave wave = ReadWav(raw);
  // Checked before any levelling, since no gain can bring silence to a target level.
  if (wave.Peak() <= 0) throw BakeError(source, "makes no sound");
  if (music) {
    // Two seconds at a rate of 44100 come to 88200. A recipe, or a score without notes, has 0 here
    // and is not folded.
    if (loopSeconds > 0) FoldIntoLoop(wave, static_cast<size_t>(std::llround(loopSeconds * wave.rate)));
    NormaliseRms(wave, kMusicRms, -6);
  } else if (IsNote(source)) {
    TrimSilence(wave, 0.001f);  // -60 dB
    NormaliseRms(wave, kNoteLoudest, -1.5, 0.4);
    Fade(wave, 0.005, 0.03);
  } else {
    // Trimming comes first so that the fades land on the sound's audible edges. The cap follows
    // the peak step and only turns down, so the peak does not rise above -3 dB again.
    TrimSilence(wave, 0.001f);  // -60 dB
    NormalisePeak(wave, -3);
    CapLoudness(wave, kEffectLoudest, 0.4);
    Fade(wave, 0.005, 0.03);
  }
  fs::path processed = workDir / "processed.wav";
  WriteWav(wave, processed);
  // The temporary file keeps the output's extension because sox picks the format from it.
  fs::path finished = workDir / ("baked" + output.extension().string());
  Run(source, {"sox", processed.string(), "-C", "4", finished.string()});
  fs::create_directories(output.parent_path());
  // A rename cannot cross file systems, so the work directory and the output must share one.
  fs::rename(finished, output);
}

}  // namespace baker
