/*
 * Turns a recipe into finished audio. `synthesise` has `mix` render the notes and add echo and
 * reverb, then folds a loop's tail over its start or fades out the end of any other sound, and
 * finally brings the result to the recipe's loudness under a peak limit. Loudness is measured
 * after the folding or fading, because both change the level. The remaining functions measure a
 * signal or convert it to 16-bit samples.
 */
#include "engine/audio/Synthesiser.h"

namespace engine {
namespace {

constexpr float ceiling = 0.89f; // -1 dB
// Stands in for zero before logarithms and divisions; in decibels it is -120.
constexpr float silence = 1e-6f;
/// Added in feedback loops: numbers that decay to almost nothing are very slow to compute with.
constexpr float denormalGuard = 1e-18f;

float toDecibels(float amplitude)
{
    return 20 * std::log10(std::max(amplitude, silence));
}

float amplitudeOf(Vec2 frame)
{
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

/// Gives back each value a fixed number of frames later.
class DelayLine {
public:
    // At least one value, so that `oldest` has something to read when the delay rounds to nothing.
    explicit DelayLine(std::size_t frames) : m_values(std::max<std::size_t>(frames, 1)) {}

    float seconds() const { return static_cast<float>(m_values.size()) / sampleRate; }
    float oldest() const { return m_values[m_index]; }

    void push(float value)
    {
        // Overwrites what `oldest` returns, so callers read before they push.
        m_values[m_index] = value + denormalGuard;
        m_index = m_index + 1 == m_values.size() ? 0 : m_index + 1;
    }

private:
    std::vector<float> m_values;
    std::size_t m_index = 0;
};

/// Eight delay lines that feed each other, behind a chain that smears the first reflections.
class Reverb {
public:
    explicit Reverb(const Recipe::Room& room) : m_brightness(1 - 0.85f * room.damping)
    {
        // The lengths share no factor, which keeps the lines' repeats from falling together into
        // an audible beat.
        for (const std::size_t frames : {1031, 1327, 1523, 1871, 2053, 2311, 2647, 2999}) {
            const DelayLine delay(frames);
            // Each line loses 60 dB in `decay` seconds whatever its length: a delay of 0.05
            // seconds in a room of 1 second gets 0.001^0.05, about 0.71.
            m_lines.push_back({delay, std::pow(0.001f, delay.seconds() / room.decay)});
        }
    }

    Vec2 next(float input)
    {
        for (DelayLine& diffuser : m_diffusers) {
            // An all-pass stage: it spreads a click out in time but leaves the balance of
            // frequencies alone.
            const float fed = input + 0.6f * diffuser.oldest();
            input = diffuser.oldest() - 0.6f * fed;
            diffuser.push(fed);
        }
        float sum = 0;
        for (Line& line : m_lines) {
            // Smoothing inside the loop takes away more treble on each round, as soft walls do.
            line.output += m_brightness * (line.delay.oldest() * line.gain - line.output);
            sum += line.output;
        }
        Vec2 output(0);
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            Line& line = m_lines[i];
            // Every line needs the sum of all outputs, so pushing waits for a second loop. Taking
            // a quarter of the sum from each of eight lines mixes them without changing their
            // total energy, which leaves the decay to the gains and the damping.
            line.delay.push(line.output - sum / 4 + (i % 3 == 0 ? -input : input));
            // Even lines go left and odd ones right, with signs that differ within each side, so
            // the two channels sound unrelated.
            output[static_cast<int>(i % 2)] += i % 4 < 2 ? line.output : -line.output;
        }
        return output * 0.35f;
    }

private:
    struct Line {
        DelayLine delay;
        float gain = 0;
        float output = 0;
    };

    float m_brightness;
    std::vector<Line> m_lines;
    std::array<DelayLine, 4> m_diffusers{DelayLine(113), DelayLine(167), DelayLine(283), DelayLine(419)};
};

/// Repeats that alternate between left and right and grow duller.
class PingPong {
public:
    explicit PingPong(const Recipe::Echo& echo)
        : m_left(framesIn(echo.time))
        , m_right(framesIn(echo.time))
        , m_feedback(echo.feedback)
    {
    }

    Vec2 next(float input)
    {
        // This smoothing sits inside the feedback path, so every repeat is duller than the one
        // before.
        m_output += 0.5f * (Vec2(m_left.oldest(), m_right.oldest()) - m_output);
        // Only the left line hears the input; the right one is fed by the left, which is what
        // makes the repeats change sides.
        m_left.push(input + m_output.y * m_feedback);
        m_right.push(m_output.x * m_feedback);
        return m_output;
    }

private:
    DelayLine m_left, m_right;
    float m_feedback;
    Vec2 m_output{0};
};

/// The dry sound, and what is sent to the two effects.
struct Buses {
    Signal dry;
    std::vector<float> reverb, echo;

    explicit Buses(std::size_t frames) : dry(frames, Vec2(0)), reverb(frames), echo(frames) {}

    void add(const Layer& layer, const Layer::Note& note, const Signal& sound)
    {
        // The squares of both gains add up to the same at every pan: the centre gives 1 and 1,
        // hard right 0 and about 1.41. Pan has to stay within -1..1 for the roots.
        const Vec2 gain = glm::sqrt(Vec2(1 - layer.pan, 1 + layer.pan)) * layer.gain * note.velocity;
        const std::size_t first = framesIn(note.start);
        // Whatever rings past the end of the mix is cut off.
        for (std::size_t i = first; i < std::min(first + sound.size(), dry.size()); ++i) {
            const Vec2 frame = sound[i - first] * gain;
            const float mono = 0.5f * (frame.x + frame.y);
            dry[i] += frame;
            reverb[i] += mono * layer.reverb;
            echo[i] += mono * layer.echo;
        }
    }
};

template <class Effect>
void addEffect(Signal& signal, const std::vector<float>& send, Effect effect)
{
    // Leading silence is skipped, and a send that nothing uses costs no more than this search.
    const auto firstSound = std::ranges::find_if(send, [](float value) { return value != 0; });
    for (auto i = static_cast<std::size_t>(firstSound - send.begin()); i < send.size(); ++i)
        signal[i] += effect.next(send[i]);
}

Signal mix(const Recipe& recipe, std::size_t frames)
{
    Buses buses(frames);
    std::uint64_t seed = 0;
    for (const Layer& layer : recipe.layers) {
        // Music plays few different notes many times.
        std::map<std::pair<float, float>, Signal> sounds;
        for (const Layer::Note& note : layer.notes) {
            // Velocity is not in the key because `add` applies it. The map is made anew for each
            // layer, as the same pitch sounds different on another instrument.
            Signal& sound = sounds[{note.frequency, note.hold}];
            if (sound.empty())
                sound = synthesiseNote(layer.instrument, note.frequency, note.hold, ++seed);
            buses.add(layer, note, sound);
        }
    }
    addEffect(buses.dry, buses.echo, PingPong(recipe.echo));
    addEffect(buses.dry, buses.reverb, Reverb(recipe.room));
    // A member isn't moved on return by itself, and copying the whole mix would be wasteful.
    return std::move(buses.dry);
}

void wrapAround(Signal& signal, std::size_t frames)
{
    for (std::size_t i = frames; i < signal.size(); ++i)
        signal[i % frames] += signal[i];
    signal.resize(frames);
}

void fadeEnd(Signal& signal)
{
    // Fades over 30 ms, or a quarter of a very short sound, and brings the last frame to exactly 0
    // so that it doesn't click.
    const std::size_t frames = std::min(framesIn(0.03f), signal.size() / 4);
    for (std::size_t i = 0; i < frames; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
}

/// Scales by `gain`, easing off before each peak that would pass the ceiling and recovering slowly after it.
void amplifyAndLimit(Signal& signal, float gain, bool isLoop)
{
    constexpr float attackStep = 1 / (0.003f * sampleRate);
    constexpr float releaseStep = 1 / (0.15f * sampleRate);

    std::vector<float> limits;
    limits.reserve(signal.size());
    for (const Vec2& frame : signal)
        limits.push_back(std::min(1.0f, ceiling / std::max(amplitudeOf(frame) * gain, silence)));

    // Lets the limit rise by no more than `step` per frame, and only ever lowers the entries, so
    // every peak stays under the ceiling.
    const auto smooth = [isLoop](auto first, auto last, float step) {
        float limit = 1;
        // A second round carries the limit across a loop's seam.
        for (int round = 0; round < (isLoop ? 2 : 1); ++round)
            std::for_each(first, last, [&](float& own) { own = limit = std::min(own, limit + step); });
    };
    // Run backwards, the slow rise becomes a gradual fall ahead of a peak: a limit of 0.5 is
    // approached over 1.5 ms. The forward run then takes 75 ms to recover from it.
    smooth(limits.rbegin(), limits.rend(), attackStep);
    smooth(limits.begin(), limits.end(), releaseStep);
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= gain * limits[i];
}

} // namespace

Signal synthesise(const Recipe& recipe)
{
    Signal signal =
        mix(recipe, framesIn(recipe.isLoop ? std::max(recipe.length, recipe.ringOutTime()) : recipe.length));
    if (recipe.isLoop)
        wrapAround(signal, framesIn(recipe.length));
    else
        fadeEnd(signal);
    // A target of -16 dB and a measured -22 dB give a gain of about 2. Limiting follows, so strong
    // peaks can leave the result quieter than the target.
    amplifyAndLimit(signal, std::pow(10.0f, (recipe.loudness - loudnessOf(signal)) / 20), recipe.isLoop);
    return signal;
}

float peakOf(const Signal& signal)
{
    float peak = 0;
    for (const Vec2& frame : signal)
        peak = std::max(peak, amplitudeOf(frame));
    return toDecibels(peak);
}

float loudnessOf(const Signal& signal)
{
    // Takes the loudest 0.2 seconds. A shorter sound is still divided by the whole window, so 0.05
    // seconds of it count 6 dB less than a sustained tone.
    const std::size_t window = framesIn(0.2f);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += glm::dot(signal[i], signal[i]);
        // The window slides by adding the newest frame and dropping the one that leaves; doubles
        // keep the rounding of this running sum small.
        if (i >= window)
            energy -= glm::dot(signal[i - window], signal[i - window]);
        most = std::max(most, energy);
    }
    return toDecibels(static_cast<float>(std::sqrt(most / static_cast<double>(2 * window))));
}

std::vector<std::int16_t> toPcm(const Signal& signal)
{
    std::vector<std::int16_t> pcm;
    pcm.reserve(signal.size() * 2);
    for (const Vec2& frame : signal) {
        // Left and right alternate. The clamp comes before the cast, as converting a float outside
        // the integer's range is undefined.
        for (const float value : {frame.x, frame.y})
            pcm.push_back(static_cast<std::int16_t>(glm::clamp(value, -1.0f, 1.0f) * 32'767));
    }
    return pcm;
}

} // namespace engine
