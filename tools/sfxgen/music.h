#pragma once
// Writing music down: melodies in numbered notation, drum patterns as strings of strokes, and
// playing either onto a bus in time.
//
// Numbered notation: the digits 1-7 are the degrees of the major scale of the key (our melodies keep
// to the pentatonic 1 2 3 5 6), 0 is a rest and '-' holds the previous note one step longer. A
// trailing ' raises a note an octave, a trailing , lowers it; each mark counts once. '|' separates
// bars and, like spaces, only helps the reader. Every other token takes one step of the given length.
//
// Strokes: 'X' a full stroke, 'x' a lighter one, '.' nothing; every character takes one step.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sfxgen/bus.h"

namespace sfxgen {

struct Note {
  double beat;   // start, in beats from the start of the piece
  double beats;  // length
  int semitone;  // above the key's tonic
};

struct Stroke {
  double beat;
  float strength;
};

// Throws std::invalid_argument naming the token when the notation has a character it does not know.
std::vector<Note> numbered(std::string_view notation, double stepBeats);
std::vector<Stroke> strokes(std::string_view pattern, double stepBeats);

// `bars` written out `times` times over, for patterns that repeat.
std::string repeat(std::string_view bars, int times);

// Renders one note: its pitch, its length in seconds and a seed that differs from note to note.
using Voice = std::function<Signal(double hz, double seconds, std::uint32_t seed)>;

struct Tempo {
  double bpm;
  double seconds(double beats) const { return beats * 60 / bpm; }
};

// Plays `notes` in the key whose tonic is MIDI note `tonic`. `release` is how many seconds each note
// rings on past its written length.
void play(Bus& bus, Tempo tempo, double tonic, const std::vector<Note>& notes, const Voice& voice, float gain,
          double release = 0);

// Plays `strokes` with one sound, scaled by each stroke's strength.
void play(Bus& bus, Tempo tempo, const std::vector<Stroke>& strokes, const Signal& sound, float gain);

}  // namespace sfxgen
