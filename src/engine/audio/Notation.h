#pragma once

#include "engine/core/Value.h"

#include <optional>

// Notes, chords and patterns as recipes write them. Pitches are in semitones, with A4 at 69.
// The readers throw `DataError` with the value's file and line.

namespace engine {

float frequencyOf(float pitch);
/// "C4", "F#3", "Bb2" or a frequency in hertz.
float readPitch(const Value& value);

/// The tones of a chord, in semitones above the C of its root's octave.
struct Chord {
    std::vector<int> tones;

    /// Tone 1 is the root; counting past the last starts again an octave higher.
    int tone(int number) const;
};

/// One chord for each bar: "Am F*2 Gsus4".
std::vector<Chord> readChords(const Value& value);

/// A row of steps: "C4 . E4+G4 - 1! c*4 | x?".
struct Pattern {
    struct Tone {
        enum class eKind { Pitch, OwnPitch, ChordTone, WholeChord };

        eKind kind = eKind::OwnPitch;
        int number = 0;
    };

    struct Stroke {
        int step = 0;
        int stepCount = 1;
        float velocity = 1;
        std::vector<Tone> tones;
    };

    static Pattern read(const Value& value);

    std::vector<Stroke> strokes;
    int stepCount = 0;
};

} // namespace engine
