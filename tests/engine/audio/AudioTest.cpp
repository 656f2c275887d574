/*
 * These tests write small sound recipes as text, turn them into clips and measure the synthesised
 * signal, then check how sources and the mixer play them. Levels are in decibels and times in
 * seconds. The playback tests go from a source that keeps time with no device, through a mixer fed
 * by hand, to one opened on SDL's dummy driver. The last test covers synthesis that runs on after
 * its clip is unloaded.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <complex>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

class AudioTest : public EngineTest {
protected:
    // Each recipe replaces the text under the same name, so the clip returned belongs to the text
    // just given.
    static Ptr<const AudioClip> clip(const std::string& yaml)
    {
        Assets::addText("sounds/Test/Beep.yaml", yaml);
        return AudioClip::find("Test/Beep");
    }

    static Signal render(const std::string& yaml) { return synthesise(clip(yaml)->recipe()); }

    /// The amplitude of one frequency in the left channel.
    static double strength(const Signal& signal, double frequency)
    {
        std::complex<double> sum;
        for (std::size_t i = 0; i < signal.size(); ++i)
            sum += std::polar(1.0, 2 * glm::pi<double>() * frequency * static_cast<double>(i) / sampleRate)
                 * double{signal[i].x};
        return 2 * std::abs(sum) / static_cast<double>(signal.size());
    }
};

// At tempo 120 a step of one beat lasts 0.5 s and a bar 2 s, so a layer that enters at bar 2
// starts at 2 s. The chords repeat, giving Am in bar 2 and C in bar 3. In Am, 1 is A at 220 Hz,
// held for a second step by the dash, and 4 is the same note an octave up, with ! raising its
// velocity to 1.4. Then c*2 sounds the whole C chord for two steps, and F#4+x sounds a named note
// together with the layer's own pitch of 100.
TEST_F(AudioTest, PatternsAndChordsBecomeNotes)
{
    const auto music = clip(R"(
tempo: 120
bars: 3
loop: true
chords: C Am
layers: [{notes: "1 - . 4! | c*2 F#4+x .", pitch: 100, step: 1, bars: [[2, 3]]}])");
    std::string notes;
    for (const Layer::Note& note : music->recipe().layers[0].notes)
        notes += fmt::format("{}s {:.0f}Hz {}s x{}, ", note.start, note.frequency, note.hold, note.velocity);
    EXPECT_EQ(notes, "2s 220Hz 1s x1, 3.5s 440Hz 0.5s x1.4, 4s 262Hz 1s x1, 4s 330Hz 1s x1, 4s 392Hz 1s x1, "
                     "5s 370Hz 0.5s x1, 5s 100Hz 0.5s x1, ");
    EXPECT_EQ(music->length(), 6);
    EXPECT_EQ(music->name(), "Beep");
}

TEST_F(AudioTest, EveryPitchedWaveIsInTune)
{
    for (const char* wave : {"sine", "triangle", "saw", "square", "pluck"}) {
        const Signal signal = render(fmt::format("layers: [{{wave: {}, pitch: A5, sustain: 1, hold: 0.5}}]", wave));
        // Over the half second held, 10 Hz of difference makes five whole turns, so a tone in tune
        // nearly cancels at 870 and 890.
        EXPECT_GT(strength(signal, 880), 3 * std::max(strength(signal, 870), strength(signal, 890))) << wave;
    }
}

TEST_F(AudioTest, FiltersKeepTheirOwnBand)
{
    // The partial adds a tone at 16 times the pitch, 3200 Hz, beside the 200 Hz one. The cutoff of
    // 800 lies two octaves from both, so the result is the level of the upper tone relative to the
    // lower.
    const auto balance = [](const std::string& filter) {
        const Signal signal = render("layers: [{pitch: 200, partials: [[16, 1, 0]], sustain: 1, " + filter + "}]");
        return 20 * std::log10(strength(signal, 3200) / strength(signal, 200));
    };
    // Two octaves beyond the cutoff, two poles take 24 dB.
    EXPECT_NEAR(balance("lowpass: 800"), -24, 1);
    // Here the lower tone loses the 24 dB, which turns the sign.
    EXPECT_NEAR(balance("highpass: 800"), 24, 1);
    // Both tones lie equally far from the centre and lose the same.
    EXPECT_NEAR(balance("bandpass: 800"), 0, 1);
}

// The loudness asked for sets the level whatever the gain of 50 says: -20 dB of mean power puts
// the sine's peak at -17.
TEST_F(AudioTest, ASoundGetsItsLoudnessButNeverClips)
{
    // A sine's mean power lies 3 dB below its peak.
    EXPECT_NEAR(peakOf(render("{loudness: -20, layers: [{sustain: 1, hold: 1, gain: 50}]}")), -17, 0.2);
    // Short noise would have to peak far above its mean to reach -3 dB, so the limit just below
    // full scale, -1 dB, decides instead.
    EXPECT_NEAR(peakOf(render("{loudness: -3, layers: [{wave: noise, decay: 0.05}]}")), -1, 0.05);
}

TEST_F(AudioTest, TailsDieAwayWithinAnEffectAndWrapAroundInALoop)
{
    // Loudest point between two times in seconds; both must lie within the signal.
    const auto peakBetween = [](const Signal& signal, float from, float to) {
        return peakOf(Signal(signal.begin() + framesIn(from), signal.begin() + framesIn(to)));
    };
    for (const std::string send : {"reverb", "echo"}) {
        const std::string layers = "layers: [{at: 0.8, decay: 0.1, " + send + ": 0.5}]";
        const Signal effect = render(layers);
        const float length = clip(layers)->length();
        // The note starts at 0.8 s, so anything heard earlier would be a tail that wrapped round
        // in a sound that does not loop.
        EXPECT_LT(peakBetween(effect, 0, 0.79f), -100) << send;
        EXPECT_GT(peakBetween(effect, 1, 1.2f), -35) << send;
        // The tail must have faded out near the end, or the effect would stop with a click.
        EXPECT_LT(peakBetween(effect, length - 0.1f, length - 0.03f), -45) << send;

        const Signal loop = render("loop: true\nlength: 1\n" + layers);
        EXPECT_EQ(loop.size(), 44'100u);
        // In a loop of 1 s, what the effect sounds from 1 to 1.2 s comes back at 0 to 0.2 s, at
        // the same level within 1 dB.
        EXPECT_NEAR(peakBetween(loop, 0, 0.2f), peakBetween(effect, 1, 1.2f), 1) << send;
    }
}

TEST_F(AudioTest, AMistakeInARecipeIsNamedWithItsLine)
{
    // Each layer is paired with a word its error must contain: an unknown field, an unknown
    // preset, a bad note, a hold after a rest, chord tones without chords, a step of zero, and
    // bars beyond the eight there are.
    const std::pair<const char*, const char*> cases[] = {{"{lowpas: 3}", "lowpas"},
                                                         {"{use: kazoo}", "kazoo"},
                                                         {"{notes: C4 H2}", "H2"},
                                                         {"{notes: . - C4}", "follow"},
                                                         {"{notes: 1 2}", "chords"},
                                                         {"{notes: x, step: 0}", "step"},
                                                         {"{notes: x, bars: [[1, 9]]}", "bars"}};
    for (const auto& [layer, word] : cases) {
        // The layer stands on the third line of the text, hence the 3 after the file name.
        EXPECT_THAT([&] { clip(fmt::format("bars: 8\nlayers:\n  - {}", layer)); },
                    testing::ThrowsMessage<DataError>(testing::ContainsRegex(fmt::format("Beep.yaml:3.*{}", word))));
    }
    // A clip that does not exist gives null rather than an error.
    EXPECT_FALSE(AudioClip::find("Test/Missing"));
}

TEST_F(AudioTest, ASourceKeepsRealTimeWithoutADevice)
{
    // With time standing still, the sounds must still advance, since they follow real time.
    Time::setScale(0);
    const auto second = clip("{length: 1, layers: [{}]}");
    const Ref<AudioSource> source = instantiate("AudioSource: {clip: Test/Beep, loop: true}")->find<AudioSource>();
    source->play();
    advance(0.5f);
    source->playOneShot(second, 0.5f);
    source->setVolume(0.5f);
    advance(0.9f);
    // At 1.4 s the loop is in its second pass and the one-shot, begun at 0.5 s, has 0.1 s left.
    // The one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25.
    EXPECT_THAT(source->soundingVolumes(), ElementsAre(0.5f, 0.25f));

    // Looping ends with the current pass, not at once: at 1.7 s the one-shot is over and the first
    // sound still plays, and by 2.1 s that has passed its end at 2 s.
    source->setLooping(false);
    advance(0.3f);
    EXPECT_THAT(source->soundingVolumes(), ElementsAre(0.5f));
    advance(0.4f);
    EXPECT_FALSE(source->isPlaying());

    source->play();
    source->node().setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TheMixerAddsLoopsAndWaitsForSamples)
{
    const auto samples = std::make_shared<Samples>();
    // Two stereo frames of 16-bit samples; 8192 / 32768 is 0.25, so they are (0.25, -0.25) and
    // (0.125, 0).
    samples->pcm = {8192, -8192, 4096, 0};
    Mixer mixer;
    const int looping = mixer.play(samples, 1, true);
    mixer.play(samples, 0.5f, false);

    // Filled with ones to show that mixing overwrites the buffer even while there is nothing to
    // sound.
    std::vector<float> output(6, 1.0f);
    mixer.mix(output);
    EXPECT_THAT(output, testing::Each(0.0f));
    samples->isReady = true;
    mixer.mix(output);
    // Waiting cost no samples, so both voices begin at the first frame: 0.25 * (1 + 0.5) = 0.375.
    // In the third frame the one-shot has ended and the loop is back at its start.
    EXPECT_THAT(output, ElementsAre(0.375f, -0.375f, 0.1875f, 0, 0.25f, -0.25f));

    mixer.stop(looping);
    output.resize(2048);
    mixer.mix(output);
    EXPECT_NEAR(output[0], 0.125f, 0.001f) << "a stop fades rather than cuts";
    // The left samples of the last two frames. The loop is two frames long and both its left
    // samples are positive, so their sum is 0 only when the voice is silent.
    EXPECT_EQ(output[2044] + output[2046], 0);
}

TEST_F(AudioTest, AMissingDeviceMeansSilenceAndAnOpenOneGetsTheSound)
{
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Mixer::openDevice());
    EXPECT_EQ(Mixer::output(), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::openDevice());
    const auto hum = clip("{loop: true, length: 0.2, layers: [{sustain: 1}]}");
    const Ref<AudioSource> source = instantiate("AudioSource: {loop: true}")->find<AudioSource>();
    // Pulls a block from the mixer by hand and looks at its last sample alone.
    const auto isHeard = [] {
        std::vector<float> output(4096);
        Mixer::output()->mix(output);
        return output.back() != 0;
    };
    source->setClip(hum);
    source->play();
    // A sounding wave can be at zero in that one sample, so a second block gets a chance too.
    EXPECT_TRUE(isHeard() || isHeard());
    Frame::setAppPaused(true);
    EXPECT_FALSE(isHeard());
    Frame::setAppPaused(false);
    source->setVolume(0);
    EXPECT_FALSE(isHeard());
    // The open device is shared through Mixer, so it must be closed before other tests run.
    Mixer::closeDevice();
}

TEST_F(AudioTest, ALongClipIsSynthesisedInTheBackground)
{
    const auto music = clip("{length: 2, layers: [{use: pad}]}");
    const std::shared_ptr<const Samples> samples = music->samples();
    // Unloading lets go of the clip's samples while they may still be in the making; the pointer
    // held here must keep them valid until they are done.
    music->unload();
    // The samples may be read only once they are ready. The comparison then also needs synthesis
    // to give the same result each time.
    while (!samples->isReady)
        std::this_thread::yield();
    EXPECT_TRUE(samples->pcm == toPcm(synthesise(music->recipe())));
}

} // namespace
} // namespace engine
