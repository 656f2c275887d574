#pragma once

#include "engine/core/Fields.h"

namespace engine {

/// A value that changes over a note's life: a number, `[from, to, seconds]` or `[[seconds, value], ...]`.
struct Sweep {
    std::vector<Vec2> points;

    /// 0 without points; level beyond both ends.
    float at(float seconds) const;
};

template <>
struct Codec<Sweep> {
    static void read(const Value& value, Sweep& sweep, ReadContext& context);
};

/// How the notes of one layer sound. docs/sound.md explains each field.
struct Instrument {
    NESTED_ENUM(eWave, sine, triangle, saw, square, pluck, noise, pink, brown);

    struct Modulator {
        float ratio = 1;
        Sweep depth;

        void describe(Fields& fields) { fields("ratio", ratio)("depth", depth); }
    };

    struct Wobble {
        float rate = 5;
        float depth = 0;

        void describe(Fields& fields) { fields("rate", rate)("depth", depth); }
    };

    eWave wave = eWave::sine;
    std::vector<Vec3> partials; ///< Frequency ratio, gain, seconds to die away.
    int unison = 1;
    float detune = 12;
    Modulator fm;
    Sweep bend;
    Wobble vibrato, tremolo;
    float attack = 0.005f, decay = 0.3f, sustain = 0, release = 0.05f;
    float drive = 0;
    Sweep lowpass, highpass, bandpass;
    float resonance = 0.7f;

    void describe(Fields& fields);
};

/// One instrument, its notes and its place in the mix.
struct Layer {
    struct Note {
        float start = 0, hold = 0; ///< Seconds.
        float frequency = 0;
        float velocity = 1;
    };

    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1, pan = 0;
    float reverb = 0, echo = 0;
};

/// A sound as its file describes it, with every pattern written out into notes.
struct Recipe {
    struct Room {
        float decay = 1.2f, damping = 0.5f;

        void describe(Fields& fields) { fields("decay", decay)("damping", damping); }
    };

    struct Echo {
        float time = 0.25f; ///< Beats in the file, seconds once it is read.
        float feedback = 0.35f;

        void describe(Fields& fields) { fields("time", time)("feedback", feedback); }
    };

    /// Throws `DataError` with file and line.
    static Recipe read(const Value& source);

    /// When the last note and its echoes have died away. What a loop has beyond `length` sounds over its start.
    float ringOutTime() const;

    std::vector<Layer> layers;
    Room room;
    Echo echo;
    float length = 0;
    bool isLoop = false;
    float loudness = -16;
};

} // namespace engine
