/*
 * Turns a recipe's value tree into layers of notes with times in seconds and frequencies in hertz.
 * `Recipe::read` fills a `Score` with what the layers share and checks it, then makes one `Part`
 * for each layer, which gathers its instrument, checks itself and writes its pattern out. The
 * score has to be complete first, because parts take tempo, bars, chords and instruments from it.
 * The recipe's length comes last, since it may depend on every note. `Sweep::at` serves the
 * synthesis afterwards.
 */
#include "engine/audio/Recipe.h"

#include "engine/audio/Notation.h"
#include "engine/core/Assets.h"

namespace engine {
namespace {

constexpr float longestSeconds = 600;
constexpr float shortestStep = 0.005f;
constexpr float beatTolerance = 1e-3f;

void requireWithin(const Value& source, std::string_view name, float value, float least, float most)
{
    // Asking for the inside and negating it also refuses NaN, which fails every comparison.
    if (!(value >= least && value <= most))
        source.fail(fmt::format("expected {} to lie between {} and {}", name, least, most));
}

/// What all layers of a recipe share.
struct Score {
    Recipe& recipe;
    // At 60 a beat lasts one second, so a recipe without a tempo can give its beats as seconds.
    float tempo = 60;
    int beatsPerBar = 4;
    int bars = 0;
    std::vector<Chord> chords;
    Value instruments{Value::Map()};
    std::vector<Value> layers;

    float secondsPerBeat() const { return 60 / tempo; }

    void describe(Fields& fields)
    {
        fields("tempo", tempo)("beatsPerBar", beatsPerBar)("bars", bars)("instruments", instruments)("layers", layers);
        fields("length", recipe.length)("loop", recipe.isLoop)("loudness", recipe.loudness);
        fields("room", recipe.room)("echo", recipe.echo);
        if (const Value* text = fields.take("chords"))
            chords = readChords(*text);
    }
};

/// A layer as it is written, on its way to becoming notes.
class Part {
public:
    // Keeps references to both arguments, so a part must not outlive them.
    Part(const Score& score, const Value& source) : m_score(score), m_source(source)
    {
        apply(source, 0);
        check();
    }

    void describe(Fields& fields)
    {
        // Runs once for each value along a chain of `use`, on the same members; a field that a
        // later value leaves out keeps what an earlier one set.
        m_layer.instrument.describe(fields);
        fields("gain", m_layer.gain)("pan", m_layer.pan)("reverb", m_layer.reverb)("echo", m_layer.echo);
        fields("at", m_at)("hold", m_hold)("step", m_step)("gate", m_gate)("swing", m_swing)("repeat", m_repeat);
        fields("bars", m_bars)("octave", m_octave)("transpose", m_transpose);
        // `apply` has followed this already. It is taken here so that it doesn't count as an
        // unknown field.
        fields.take("use");
        if (const Value* pitch = fields.take("pitch"))
            m_pitch = readPitch(*pitch);
        if (const Value* notes = fields.take("notes"))
            m_pattern = Pattern::read(*notes);
    }

    // Call it once: it appends to the layer's notes, so a second call would double them. Without
    // strokes the layer is a single note. Without bars the pattern plays `repeat` times: 8 steps
    // of 0.25 beats, repeated 4 times, end 8 beats after `at`. With bars it fills each range and
    // `repeat` has no effect.
    Layer writeOut()
    {
        const Instrument& instrument = m_layer.instrument;
        if (m_pattern.strokes.empty()) {
            const float hold = m_hold.value_or(instrument.attack + instrument.decay);
            m_layer.notes.push_back({m_at * m_score.secondsPerBeat(), hold, frequencyOf(m_pitch + m_transpose)});
        } else if (m_score.bars == 0) {
            playPattern(m_at, m_at + patternBeats() * static_cast<float>(m_repeat));
        } else {
            if (m_bars.empty())
                m_bars.push_back({1, m_score.bars});
            // `at` delays the start within a range but not its end. In bars of 4 beats, [3, 4]
            // runs from beat 8 to beat 16.
            for (const auto& [first, last] : m_bars)
                playPattern(beatOfBar(first) + m_at, beatOfBar(last + 1));
        }
        return m_layer;
    }

private:
    /// Reads the instrument that `source` uses, then its own fields over that.
    void apply(const Value& source, int depth)
    {
        // The used instrument is read first, at whatever depth, so that the nearer value wins.
        // Nine uses in a row are followed; a tenth is taken for a circle, which would otherwise
        // recurse without end.
        if (const Value* name = source.find("use")) {
            if (depth > 8)
                name->fail("an instrument uses itself");
            apply(findInstrument(*name), depth + 1);
        }
        fromValue(source, *this, ReadContext::eUnknownFields::Refuse);
    }

    Value findInstrument(const Value& name) const
    {
        // The recipe's own instruments hide shared ones of the same name.
        if (const Value* own = m_score.instruments.find(name.asText()))
            return *own;
        static AssetCache<const Value> cache;
        const Ptr<const Value> shared = cache.get("instruments.yaml", [] {
            return makePtr<Value>(Assets::readYaml("instruments.yaml").value_or(Value(Value::Map())));
        });
        const Value* found = shared->find(name.asText());
        if (!found)
            name.fail("there is no instrument '" + name.asText() + "'");
        return *found;
    }

    // Runs after all values are merged, so an error names the layer even if an instrument brought
    // the bad number.
    void check() const
    {
        const Instrument& instrument = m_layer.instrument;
        for (const float seconds : {instrument.attack, instrument.decay, instrument.release, m_hold.value_or(0), m_at})
            requireWithin(m_source, "each time", seconds, 0, longestSeconds);
        requireWithin(m_source, "unison", static_cast<float>(instrument.unison), 1, 8);
        requireWithin(m_source, "resonance", instrument.resonance, 0.1f, 30);
        requireWithin(m_source, "pan", m_layer.pan, -1, 1);
        // The lower bound also keeps `playPattern` moving: with a step of 0 it would never reach
        // its end.
        requireWithin(m_source, "a step's seconds", m_step * m_score.secondsPerBeat(), shortestStep, longestSeconds);
        requireWithin(m_source, "gate", m_gate, 0, 16);
        requireWithin(m_source, "swing", m_swing, 0, 1);
        requireWithin(m_source, "repeat", static_cast<float>(m_repeat), 1, 1000);
        for (const auto& [first, last] : m_bars) {
            // In a recipe without bars any range fails here, as `last` can't be both at least 1
            // and at most 0.
            if (first < 1 || last < first || last > m_score.bars)
                m_source.fail(fmt::format("expected bars as [first, last] within the recipe's {}", m_score.bars));
        }
    }

    float beatOfBar(int bar) const { return static_cast<float>((bar - 1) * m_score.beatsPerBar); }
    float patternBeats() const { return static_cast<float>(m_pattern.stepCount) * m_step; }

    void playPattern(float firstBeat, float endBeat)
    {
        // Only the return ends this loop. It needs at least one stroke, a positive step count and
        // strokes in rising order, because the first one past the end stops everything.
        for (int passStep = 0;; passStep += m_pattern.stepCount) {
            for (const Pattern::Stroke& stroke : m_pattern.strokes) {
                const int step = passStep + stroke.step;
                const float beat = firstBeat + static_cast<float>(step) * m_step;
                // Rounding can put a beat a hair before the end, which would add a stray note
                // there.
                if (beat > endBeat - beatTolerance)
                    return;
                // Every second step comes late, counted across passes, so with an odd step count
                // the late strokes alternate. A swing of 0.5 on steps of 0.25 beats delays by
                // 0.125 beats.
                playStroke(stroke, beat, step % 2 == 1 ? m_swing * m_step : 0);
            }
        }
    }

    void playStroke(const Pattern::Stroke& stroke, float beat, float lateBeats)
    {
        const float start = (beat + lateBeats) * m_score.secondsPerBeat();
        // Two steps of 0.25 beats at a gate of 0.5 last 0.25 beats, or 0.125 seconds at tempo 120.
        // A written `hold` is in seconds and overrides this.
        const float beats = static_cast<float>(stroke.stepCount) * m_step * m_gate;
        const float hold = m_hold.value_or(beats * m_score.secondsPerBeat());
        for (const Pattern::Tone& tone : stroke.tones) {
            // The chord is looked up by the beat before swing, so a late stroke stays with the
            // chord of its own step.
            for (const float pitch : pitchesOf(tone, beat))
                m_layer.notes.push_back({start, hold, frequencyOf(pitch + m_transpose), stroke.velocity});
        }
    }

    std::vector<float> pitchesOf(const Pattern::Tone& tone, float beat) const
    {
        using eKind = Pattern::Tone::eKind;
        if (tone.kind == eKind::OwnPitch)
            return {m_pitch};
        if (tone.kind == eKind::Pitch)
            return {static_cast<float>(tone.number)};
        if (m_score.chords.empty())
            m_source.fail("chord tones need the recipe's chords");

        // The tolerance lets beat 7.9999 count as 8, which is bar 2 in bars of 4. The chords start
        // over when the bars outnumber them.
        const int bar = static_cast<int>(beat + beatTolerance) / m_score.beatsPerBar;
        const Chord& chord = m_score.chords[bar % m_score.chords.size()];
        std::vector<float> pitches;
        // Octave 4 adds 60, so a chord tone of 9, the A, becomes 69.
        for (const int semitones : tone.kind == eKind::WholeChord ? chord.tones : std::vector{chord.tone(tone.number)})
            pitches.push_back(static_cast<float>(semitones + (m_octave + 1) * 12));
        return pitches;
    }

    const Score& m_score;
    const Value& m_source;
    Layer m_layer;
    Pattern m_pattern;
    std::vector<std::array<int, 2>> m_bars;
    // In seconds, unlike `m_at` and `m_step`, which are in beats. Empty lets the instrument or the
    // gate decide.
    std::optional<float> m_hold;
    float m_pitch = 69, m_transpose = 0;
    float m_at = 0, m_step = 0.25f, m_gate = 1, m_swing = 0;
    int m_octave = 4, m_repeat = 1;
};

} // namespace

float Sweep::at(float seconds) const
{
    // Points have to be in order of time. The strict comparison means that of two points at the
    // same time the later one wins, and that the two used below are never at equal times.
    const auto next = std::ranges::find_if(points, [seconds](Vec2 point) { return point.x > seconds; });
    if (next == points.end())
        return points.empty() ? 0 : points.back().y;
    if (next == points.begin())
        return next->y;
    // Points {0, 100} and {2, 300} give 150 at 0.5 seconds.
    return lerpClamped(next[-1].y, next->y, inverseLerp(next[-1].x, next->x, seconds));
}

void Codec<Sweep>::read(const Value& value, Sweep& sweep, ReadContext& context)
{
    // An explicit null removes a sweep that a used instrument has set.
    if (value.isNull()) {
        sweep.points.clear();
    } else if (!value.isList()) {
        sweep.points = {{0, readAs<float>(value, context)}};
    } else if (!value.asList().empty() && value.asList().front().isList()) {
        sweep.points = readAs<std::vector<Vec2>>(value, context);
    } else {
        // [800, 200, 0.5] becomes the points {0, 800} and {0.5, 200}.
        const auto [from, to, seconds] = readAs<std::array<float, 3>>(value, context);
        sweep.points = {{0, from}, {seconds, to}};
    }
}

void Instrument::describe(Fields& fields)
{
    fields("wave", wave)("partials", partials)("unison", unison)("detune", detune)("fm", fm)("bend", bend);
    fields("vibrato", vibrato)("tremolo", tremolo)("drive", drive);
    fields("attack", attack)("decay", decay)("sustain", sustain)("release", release);
    fields("lowpass", lowpass)("highpass", highpass)("bandpass", bandpass)("resonance", resonance);
}

Recipe Recipe::read(const Value& source)
{
    Recipe recipe;
    Score score{recipe};
    fromValue(source, score, ReadContext::eUnknownFields::Refuse);
    requireWithin(source, "tempo", score.tempo, 20, 600);
    requireWithin(source, "beatsPerBar", static_cast<float>(score.beatsPerBar), 1, 32);
    requireWithin(source, "bars", static_cast<float>(score.bars), 0, 1000);
    requireWithin(source, "the room's decay", recipe.room.decay, 0.05f, 20);
    requireWithin(source, "the room's damping", recipe.room.damping, 0, 1);
    requireWithin(source, "the echo's time", recipe.echo.time, 0.01f, 8);
    requireWithin(source, "the echo's feedback", recipe.echo.feedback, 0, 0.9f);
    if (score.layers.empty())
        source.fail("expected layers");
    if (recipe.isLoop && score.bars == 0 && recipe.length == 0)
        source.fail("a loop needs bars or a length");

    // The range above was checked in beats. From here on it is seconds, which `ringOutTime` and
    // the synthesis count on.
    recipe.echo.time *= score.secondsPerBeat();
    for (const Value& layer : score.layers)
        recipe.layers.push_back(Part(score, layer).writeOut());
    // A length of 0 means none was given. A loop of 8 bars of 4 beats at tempo 120 gets 16
    // seconds; the check above ensures that it has bars.
    if (recipe.length == 0) {
        const float barSeconds = static_cast<float>(score.bars * score.beatsPerBar) * score.secondsPerBeat();
        recipe.length = recipe.isLoop ? barSeconds : recipe.ringOutTime();
    }
    requireWithin(source, "the length", recipe.length, shortestStep, longestSeconds);
    // Checked even when a length is given, because a loop is rendered up to this time before its
    // tail is folded back.
    requireWithin(source, "the last note's end", recipe.ringOutTime(), 0, longestSeconds);
    return recipe;
}

float Recipe::ringOutTime() const
{
    // Both tails are followed until they are some 45 dB down.
    const float roomTail = room.decay * 0.75f;
    // A feedback of 0.35 takes 6 rounds to fall below 0.005, so the tail is 7 echo times. The
    // floor avoids the logarithm of 0, and `read` keeps feedback at 0.9 or less, away from a
    // logarithm of 0 below the line.
    const float echoTail = echo.time * (1 + std::ceil(std::log(0.005f) / std::log(std::max(echo.feedback, 0.005f))));
    float end = 0;
    for (const Layer& layer : layers) {
        // The effects run side by side rather than one into the other, so the longer tail decides.
        const float tail = std::max(layer.reverb > 0 ? roomTail : 0, layer.echo > 0 ? echoTail : 0);
        for (const Layer::Note& note : layer.notes)
            end = std::max(end, note.start + note.hold + layer.instrument.release + tail);
    }
    return end;
}

} // namespace engine
