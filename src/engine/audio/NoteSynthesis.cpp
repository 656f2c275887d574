/*
 * Renders a single note of an instrument into a stereo signal. `synthesiseNote` builds one
 * oscillator for each pairing of unison voice and partial, then works through the signal in
 * blocks: the oscillators add into a block, the drive bends it, the filters shape it and the
 * envelope scales it last. Oscillators, filters and the envelope level carry their state from
 * block to block, so blocks have to be visited in order and without gaps. The oscillators keep a
 * reference to the instrument, which has to outlive them.
 */
#include "engine/audio/Synthesiser.h"
#include "engine/core/Random.h"

#include <numbers>

namespace engine {
namespace {

using eWave = Instrument::eWave;

constexpr float pi = std::numbers::pi_v<float>;
constexpr float frameSeconds = 1.0f / sampleRate;
/// Sweeps, envelopes and filters are worked out once for this many frames.
constexpr std::size_t blockFrames = 32;
/// A decay falls by this factor's exponential, about 43 dB, in its stated time.
constexpr float decayRate = 5;

/// The sine of a phase in turns, to within a thousandth.
float sineOf(float turns)
{
    // Maps the fraction of a turn to -1..1, where a parabola already resembles a sine; blending in
    // its square brings it closer. A quarter turn gives x = -0.5, a parabola of 1 and a result of
    // 1.
    const float x = 2 * (turns - std::floor(turns)) - 1;
    const float parabola = -4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

/// A rising ramp with its jump rounded over two frames, which removes most of the aliasing.
float sawOf(float phase, float step)
{
    // Both corrections meet at 0 where the phase wraps: at phase 0 the ramp's -1 gains 1, and just
    // before phase 1 its 1 loses 1. They can't overlap, because `addTo` keeps the step below half
    // a turn.
    float value = 2 * phase - 1;
    if (const float t = phase / step; t < 1)
        value += (1 - t) * (1 - t);
    else if (const float u = (1 - phase) / step; u < 1)
        value -= (1 - u) * (1 - u);
    return value;
}

float envelopeAt(const Instrument& instrument, float hold, float seconds)
{
    // Attack and decay stand still once the note is let go, so the release fades from whatever
    // level was reached, even halfway through the attack.
    const float held = std::min(seconds, hold);
    // A quarter turn of the sine climbs from 0 to 1. An attack of 0 is never divided by, since
    // `held` is not below it.
    float level = held < instrument.attack ? sineOf(held / instrument.attack / 4) : 1;
    if (held > instrument.attack) {
        const float fall = std::exp(-decayRate * (held - instrument.attack) / std::max(instrument.decay, 1e-4f));
        level = instrument.sustain + (1 - instrument.sustain) * fall;
    }
    const float left = 1 - clamp01((seconds - held) / std::max(instrument.release, 1e-4f));
    return level * left * left;
}

/// One partial of one of a note's unison voices.
class Oscillator {
public:
    // Detune is in cents, 1200 to the octave. With a detune of 12, spreads of -1 and 1 lie 12
    // cents below and above the pitch and lean left and right. The square root keeps the summed
    // power of the voices about level.
    Oscillator(const Instrument& instrument, float frequency, Vec3 partial, float spread, std::uint64_t seed)
        : m_instrument(instrument)
        , m_random(seed)
        , m_partial(partial)
        , m_frequency(frequency * partial.x * std::exp2(spread * instrument.detune / 1200))
        , m_balance(Vec2(1 - spread * 0.7f, 1 + spread * 0.7f) / std::sqrt(static_cast<float>(instrument.unison)))
    {
        // Unison voices that all started at phase 0 would begin in step, as one loud peak.
        if (instrument.unison > 1)
            m_phase = m_random.value();
        if (instrument.wave == eWave::pluck)
            pluckString();
    }

    void addTo(std::span<Vec2> block, float seconds, float pitchFactor)
    {
        const float step = m_frequency * pitchFactor * frameSeconds;
        // From half a turn per frame upwards a partial would fold back to a wrong pitch, so it
        // stays out of this block.
        if (step <= 0 || step >= 0.5f)
            return;
        // The depth is in radians, the phase in turns.
        const float depth = m_instrument.fm.depth.at(seconds) / (2 * pi);
        const Vec2 gain =
            m_balance * m_partial.y * (m_partial.z > 0 ? std::exp(-decayRate * seconds / m_partial.z) : 1);
        for (Vec2& frame : block) {
            const float phase = depth == 0 ? m_phase : glm::fract(m_phase + depth * sineOf(m_modulatorPhase));
            frame += gain * next(phase, step);
            m_phase += step;
            // One subtraction is enough, as the step is below half a turn. The modulator's ratio
            // can take it past a whole turn at once, hence `fract` there.
            m_phase -= m_phase >= 1 ? 1 : 0;
            if (depth != 0)
                m_modulatorPhase = glm::fract(m_modulatorPhase + step * m_instrument.fm.ratio);
        }
    }

private:
    float white() { return m_random.range(-1.0f, 1.0f); }

    float next(float phase, float step)
    {
        switch (m_instrument.wave) {
        case eWave::sine: return sineOf(phase);
        case eWave::triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
        case eWave::saw: return sawOf(phase, step);
        // Two ramps half a turn apart leave a square with both jumps rounded: phase 0.1 gives 0.7
        // * (0.2 + 0.8) = 0.7 and phase 0.6 gives -0.7.
        case eWave::square: return 0.7f * (sawOf(glm::fract(phase + 0.5f), step) - sawOf(phase, step));
        case eWave::pluck: return nextOfString(step);
        case eWave::noise: return white();
        case eWave::pink: return nextPink();
        // Summing noise makes it brown; the factor of 0.99 leaks the sum away so that it can't
        // wander off.
        case eWave::brown: return m_poles.x = 0.99f * m_poles.x + 0.12f * white();
        }
        return 0;
    }

    float nextPink()
    {
        const float input = white();
        // Three smoothers of different speed add up to a spectrum that falls about as pink noise
        // does.
        m_poles = m_poles * Vec3(0.99765f, 0.963f, 0.57f) + input * Vec3(0.099f, 0.2965f, 1.0527f);
        return 0.28f * (m_poles.x + m_poles.y + m_poles.z + input * 0.1848f);
    }

    /// A string is one period of noise that is smoothed a little more each time round.
    void pluckString()
    {
        m_string.resize(static_cast<std::size_t>(glm::clamp(sampleRate / m_frequency, 4.0f, 4096.0f)));
        std::ranges::generate(m_string, [this] { return white(); });
        // Averaging neighbours leaves a constant offset untouched, so one left in here would never
        // die away.
        const float mean = std::reduce(m_string.begin(), m_string.end()) / static_cast<float>(m_string.size());
        for (float& value : m_string)
            value = 1.5f * (value - mean);
    }

    float nextOfString(float step)
    {
        // Smoothing with the value ahead makes a round half a place shorter.
        const std::size_t size = m_string.size();
        // The position is the fraction of a place past `m_stringIndex`. Each place that is passed
        // gets smoothed once, so high notes, which go round more often, fade sooner. With 100
        // values and a step of 0.01 a frame moves on by 0.995 places, and a round takes one period
        // even where the string's length was clamped.
        for (m_stringPosition += step * (static_cast<float>(size) - 0.5f); m_stringPosition >= 1; --m_stringPosition) {
            const std::size_t following = (m_stringIndex + 1) % size;
            m_string[m_stringIndex] = 0.5f * (m_string[m_stringIndex] + m_string[following]);
            m_stringIndex = following;
        }
        return glm::mix(m_string[m_stringIndex], m_string[(m_stringIndex + 1) % size], m_stringPosition);
    }

    const Instrument& m_instrument;
    Random m_random;
    Vec3 m_partial;
    float m_frequency;
    Vec2 m_balance;
    float m_phase = 0;
    float m_modulatorPhase = 0;
    Vec3 m_poles{0};
    std::vector<float> m_string;
    std::size_t m_stringIndex = 0;
    float m_stringPosition = 0;
};

/// A two-pole state-variable filter, which stays stable however fast its cutoff sweeps.
class Filter {
public:
    enum class ePass { Low, High, Band };

    Filter(ePass pass, Sweep cutoff, float resonance)
        : m_pass(pass)
        , m_octaves(std::move(cutoff))
        , m_damping(1 / resonance)
    {
        // The ear hears a sweep as even when it is even in octaves.
        for (Vec2& point : m_octaves.points)
            point.y = std::log2(glm::clamp(point.y, 10.0f, sampleRate * 0.45f));
    }

    void apply(std::span<Vec2> block, float seconds)
    {
        // Without points `at` would return 0, a cutoff of 1 Hz; an absent sweep means no filter
        // instead.
        if (m_octaves.points.empty())
            return;
        // The tangent grows without bound towards half the sample rate, which the clamp in the
        // constructor keeps out of reach.
        const float g = std::tan(pi * std::exp2(m_octaves.at(seconds)) * frameSeconds);
        const float scale = 1 / (1 + g * (g + m_damping));
        for (Vec2& frame : block) {
            const Vec2 band = scale * (m_band + g * (frame - m_low));
            const Vec2 low = m_low + g * band;
            m_band = 2.0f * band - m_band;
            m_low = 2.0f * low - m_low;
            // Scaling the band by the damping holds its peak at 1 for any resonance. The high pass
            // is what the other two leave of the input.
            frame = m_pass == ePass::Low  ? low
                  : m_pass == ePass::Band ? m_damping * band
                                          : frame - m_damping * band - low;
        }
    }

private:
    ePass m_pass;
    Sweep m_octaves;
    float m_damping;
    Vec2 m_band{0}, m_low{0};
};

std::vector<Oscillator> makeOscillators(const Instrument& instrument, float frequency, std::uint64_t seed)
{
    // The note itself comes first, at ratio 1 and gain 1; its 0 seconds mean that it doesn't die
    // away by itself.
    std::vector<Vec3> partials{{1, 1, 0}};
    partials.insert(partials.end(), instrument.partials.begin(), instrument.partials.end());
    std::vector<Oscillator> oscillators;
    for (int voice = 0; voice < instrument.unison; ++voice) {
        // Three voices get -1, 0 and 1. A single voice gets 0 / 1, which is the centre.
        const float spread = static_cast<float>(2 * voice + 1 - instrument.unison)
                           / static_cast<float>(std::max(instrument.unison - 1, 1));
        for (const Vec3& partial : partials)
            oscillators.emplace_back(instrument, frequency, partial, spread, seed * 64 + oscillators.size());
    }
    return oscillators;
}

void saturate(std::span<Vec2> block, float drive)
{
    if (drive <= 0)
        return;
    for (Vec2& frame : block)
        frame = glm::tanh(frame * (1 + drive));
}

} // namespace

Signal synthesiseNote(const Instrument& instrument, float frequency, float hold, std::uint64_t seed)
{
    std::vector<Oscillator> oscillators = makeOscillators(instrument, frequency, seed);
    std::array filters{Filter(Filter::ePass::High, instrument.highpass, instrument.resonance),
                       Filter(Filter::ePass::Band, instrument.bandpass, instrument.resonance),
                       Filter(Filter::ePass::Low, instrument.lowpass, instrument.resonance)};

    Signal signal(framesIn(hold + instrument.release), Vec2(0));
    float level = 0;
    for (std::size_t first = 0; first < signal.size(); first += blockFrames) {
        const auto block = std::span(signal).subspan(first, std::min(blockFrames, signal.size() - first));
        const float seconds = static_cast<float>(first) * frameSeconds;
        // Bend and vibrato depth are in semitones, so 12 of them double the frequency.
        const float bend =
            instrument.bend.at(seconds) + instrument.vibrato.depth * sineOf(instrument.vibrato.rate * seconds);
        for (Oscillator& oscillator : oscillators)
            oscillator.addTo(block, seconds, std::exp2(bend / 12));
        // Drive comes before the envelope, so a note keeps its degree of distortion while it
        // fades.
        saturate(block, instrument.drive);
        for (Filter& filter : filters)
            filter.apply(block, seconds);

        const float end = seconds + static_cast<float>(block.size()) * frameSeconds;
        // The quarter turn makes the tremolo start at full level: a depth of 0.4 swings between 1
        // and 0.6.
        const float dip = instrument.tremolo.depth * (0.5f - 0.5f * sineOf(instrument.tremolo.rate * end + 0.25f));
        // The level moves in a straight line from the last block's end to this one's. Jumping at
        // block borders would be heard as a buzz or click.
        const float change = (envelopeAt(instrument, hold, end) * (1 - dip) - level) / static_cast<float>(block.size());
        for (Vec2& frame : block)
            frame *= level += change;
    }
    return signal;
}

} // namespace engine
