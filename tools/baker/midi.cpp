/*
 * Walks the chunks of a MIDI file, follows the events of each track just closely enough to keep
 * count of ticks, and turns the end of the last note into seconds. Tempo changes and note ends
 * from all tracks are gathered first, since a tempo set in one track governs the notes of the
 * others. Reader keeps the parsing inside one track and turns an overrun into a BakeError.
 */
#include "tools/baker/midi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "tools/baker/bake_error.h"

namespace baker {
namespace {

// A bounds-checked reader over one chunk of the file.
class Reader {
 public:
  Reader(const std::vector<unsigned char>& bytes, size_t begin, size_t end, const std::filesystem::path& file)
      : bytes(bytes), at(begin), end(end), file(file) {}
  bool Done() const { return at >= end; }
  unsigned Byte() {
    if (at >= end) throw BakeError(file, "MIDI track ends in the middle of an event");
    return bytes[at++];
  }
  // Gives 0 at the end, which has no status bit, so the Byte() call that follows reports the
  // cut-off event.
  unsigned Peek() const { return at < end ? bytes[at] : 0; }
  // Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives 1
  // * 128 + 72 = 200.
  uint32_t Variable() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      unsigned b = Byte();
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    throw BakeError(file, "MIDI length field is too long");
  }
  void Skip(size_t n) {
    // Compares with what is left, because at + n could wrap; at never passes end, so the
    // subtraction cannot.
    if (n > end - at) throw BakeError(file, "MIDI event runs past its track");
    at += n;
  }

 private:
  // Borrowed, like the path below: both must outlive the reader.
  const std::vector<unsigned char>& bytes;
  size_t at, end;
  const std::filesystem::path& file;
};

uint32_t Big32(const unsigned char* p) { return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

}  // namespace

double MidiLoopSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) throw BakeError(file, "is not a MIDI file");
  unsigned division = bytes[12] << 8 | bytes[13];
  if (division == 0 || (division & 0x8000)) throw BakeError(file, "MIDI timing is not in beats");

  std::map<uint64_t, uint32_t> tempo{{0, 500000}};  // tick -> microseconds per quarter note
  uint64_t lastNoteEnd = 0;
  size_t at = 8 + Big32(&bytes[4]);
  while (at + 8 <= bytes.size()) {
    size_t size = Big32(&bytes[at + 4]);
    size_t begin = at + 8, end = std::min(bytes.size(), begin + size);
    bool track = std::memcmp(&bytes[at], "MTrk", 4) == 0;
    at = begin + size;
    if (!track) continue;
    Reader r(bytes, begin, end, file);
    uint64_t tick = 0;
    unsigned status = 0;
    while (!r.Done()) {
      tick += r.Variable();
      // A byte without the top bit is left unread: it is data for the previous status, which MIDI
      // lets a track omit when it repeats.
      if (r.Peek() & 0x80) status = r.Byte();
      if (status == 0xFF) {
        unsigned type = r.Byte();
        uint32_t length = r.Variable();
        if (type == 0x51 && length == 3) {
          uint32_t us = r.Byte() << 16;
          us |= r.Byte() << 8;
          us |= r.Byte();
          // A tempo at tick 0 replaces the default entry; of two at the same tick, the one read
          // later wins.
          tempo[tick] = us;
        } else {
          r.Skip(length);
        }
        // Running status does not carry over a meta or system exclusive event, so a data byte
        // straight after one is an error.
        status = 0;
      } else if (status == 0xF0 || status == 0xF7) {
        r.Skip(r.Variable());
        status = 0;
      } else if (status >= 0x80) {
        unsigned kind = status & 0xF0;
        unsigned first = r.Byte();
        unsigned second = (kind == 0xC0 || kind == 0xD0) ? 0 : r.Byte();
        (void)first;
        // A note-on with velocity 0 counts as a note-off.
        if (kind == 0x80 || (kind == 0x90 && second == 0)) lastNoteEnd = std::max(lastNoteEnd, tick);
      } else {
        throw BakeError(file, "MIDI data byte without a status");
      }
    }
  }

  uint64_t eighth = std::max(1u, division / 2);
  // With division 480 an eighth is 240 ticks, so a last note ending at 1900 gives 1920, or 2
  // seconds at the default tempo. Without notes the result is 0.
  uint64_t loopTicks = (lastNoteEnd + eighth - 1) / eighth * eighth;
  double seconds = 0;
  for (auto it = tempo.begin(); it != tempo.end() && it->first < loopTicks; ++it) {
    auto next = std::next(it);
    uint64_t until = next == tempo.end() ? loopTicks : std::min(loopTicks, next->first);
    seconds += static_cast<double>(until - it->first) * it->second / 1e6 / division;
  }
  return seconds;
}

}  // namespace baker
