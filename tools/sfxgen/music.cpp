/*
 * Turns written melodies and drum patterns into timed events and mixes them onto a bus. The
 * parsers give each event its start in beats, repeat builds longer text for them, and the play
 * overloads convert beats to seconds through the tempo and mix in one sound per event.
 */
#include "sfxgen/music.h"

#include <stdexcept>
#include <string>

#include "sfxgen/envelope.h"

namespace sfxgen {

namespace {

constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};

bool isSeparator(char c) { return c == ' ' || c == '|' || c == '\n'; }

}  // namespace

std::vector<Note> numbered(std::string_view notation, double stepBeats) {
  std::vector<Note> notes;
  double beat = 0;
  bool holding = false;  // a '-' may follow a note, not a rest
  for (std::size_t i = 0; i < notation.size(); ++i) {
    const char c = notation[i];
    if (isSeparator(c)) continue;
    // A dash with nothing to hold, at the start or after a rest, falls through to the throw below;
    // the same guard keeps back() off an empty list.
    if (c == '-' && holding) {
      notes.back().beats += stepBeats;
    } else if (c == '0') {
      holding = false;
    } else if (c >= '1' && c <= '7') {
      int semitone = kMajorScale[c - '1'];
      // The marks are consumed here, so they take no step of their own, and they add up: "6,"
      // gives 9 - 12 = -3 and "2''" gives 2 + 24 = 26.
      for (; i + 1 < notation.size() && (notation[i + 1] == '\'' || notation[i + 1] == ','); ++i)
        semitone += notation[i + 1] == '\'' ? 12 : -12;
      notes.push_back({beat, stepBeats, semitone});
      holding = true;
    } else {
      throw std::invalid_argument("numbered notation: unexpected '" + std::string(1, c) + "' at character " +
                                  std::to_string(i + 1));
    }
    beat += stepBeats;
  }
  return notes;
}

std::vector<Stroke> strokes(std::string_view pattern, double stepBeats) {
  std::vector<Stroke> out;
  double beat = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (isSeparator(c)) continue;
    if (c == 'X' || c == 'x') {
      out.push_back({beat, c == 'X' ? 1.0f : 0.55f});
    } else if (c != '.') {
      throw std::invalid_argument("stroke pattern: unexpected '" + std::string(1, c) + "' at character " +
                                  std::to_string(i + 1));
    }
    beat += stepBeats;
  }
  return out;
}

std::string repeat(std::string_view bars, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out.append(bars).push_back(' ');
  return out;
}

void play(Bus& bus, Tempo tempo, double tonic, const std::vector<Note>& notes, const Voice& voice, float gain,
          double release) {
  // The seeds follow from the tonic, so a part renders the same each time: tonic 69 starts at 9039
  // and its first note gets 9040.
  std::uint32_t seed = static_cast<std::uint32_t>(tonic * 131);
  for (const Note& note : notes)
    bus.mix(tempo.seconds(note.beat), voice(midiHz(tonic + note.semitone), tempo.seconds(note.beats) + release, ++seed),
            gain);
}

void play(Bus& bus, Tempo tempo, const std::vector<Stroke>& strokes, const Signal& sound, float gain) {
  for (const Stroke& s : strokes) bus.mix(tempo.seconds(s.beat), sound, gain * s.strength);
}

}  // namespace sfxgen
