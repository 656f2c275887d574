/*
 * Adds voices up into the stereo stream that SDL's audio thread asks for through `feedDevice`. The
 * game's calls add voices or mark them as changed, stopping or ended; `Voice::addTo` then moves
 * their volume and position as it mixes. One mutex guards the voices and the pause flag between
 * the two threads.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Synthesiser.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr std::size_t mostVoices = 48;
// The most a volume may change from one left and right pair to the next: going from 0 to 1 takes a
// hundredth of a second.
constexpr float volumeStep = 1 / (0.01f * sampleRate);

/// The open device. Closing it waits for its thread, so the mixer outlives every call from there.
struct Output {
    Mixer mixer;
    SDL_AudioDeviceID device = 0;

    ~Output()
    {
        if (device != 0)
            SDL_CloseAudioDevice(device);
    }
};

std::optional<Output> openOutput;

/// Leaves quiet sound alone and bends what would clip.
float softClip(float value)
{
    constexpr float knee = 0.8f;
    // A value of 1 has an excess of 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95. Louder ones
    // approach 1 but do not pass it.
    const float excess = std::abs(value) - knee;
    return excess <= 0 ? value : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), value);
}

void feedDevice(void* mixer, Uint8* stream, int byteCount)
{
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), byteCount / sizeof(float)});
}

} // namespace

bool Mixer::openDevice()
{
    // Built in place, because the device is given the address of this very mixer.
    Output& output = openOutput.emplace();
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 1024,
                               .callback = feedDevice,
                               .userdata = &output.mixer};
    // With no place to report another format, SDL converts to whatever the device needs, so `mix`
    // can count on float stereo.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        output.device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (output.device == 0) {
        Log::info(fmt::format("Playing without sound: {}", SDL_GetError()));
        closeDevice();
        return false;
    }
    // SDL opens a device paused; the callbacks begin here.
    SDL_PauseAudioDevice(output.device, 0);
    return true;
}

void Mixer::closeDevice()
{
    openOutput.reset();
}

Mixer* Mixer::output()
{
    return openOutput ? &openOutput->mixer : nullptr;
}

int Mixer::play(std::shared_ptr<const Samples> samples, float volume, bool isLooping)
{
    const std::scoped_lock lock(m_mutex);
    // Here rather than in `mix`, so that the device's thread never frees memory.
    std::erase_if(m_voices, [](const Voice& voice) { return voice.hasEnded; });
    // The oldest voice that neither loops nor is stopping fades out to make room. The new one is
    // added regardless, so the list can exceed the limit for a while, or for longer if all of them
    // loop.
    if (m_voices.size() >= mostVoices) {
        const auto oldest =
            std::ranges::find_if(m_voices, [](const Voice& voice) { return !voice.isLooping && !voice.isStopping; });
        if (oldest != m_voices.end())
            oldest->isStopping = true;
    }
    m_voices.push_back({++m_lastId, std::move(samples), volume, volume, isLooping});
    return m_lastId;
}

void Mixer::adjust(int voice, float volume, bool isLooping)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto found = std::ranges::find(m_voices, voice, &Voice::id); found != m_voices.end()) {
        found->targetVolume = volume;
        found->isLooping = isLooping;
        // Nothing of it has been heard, so no easing is needed.
        if (found->position == 0)
            found->volume = volume;
    }
}

void Mixer::stop(int voice)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto found = std::ranges::find(m_voices, voice, &Voice::id); found != m_voices.end()) {
        found->isStopping = true;
        // A voice that has not begun has nothing to fade, and while its samples are not ready
        // `mix` would not get round to ending it.
        found->hasEnded |= found->position == 0;
    }
}

void Mixer::setPaused(bool isPaused)
{
    const std::scoped_lock lock(m_mutex);
    m_isPaused = isPaused;
}

void Mixer::mix(std::span<float> output)
{
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(m_mutex);
    // The output is already silent, and the voices keep their positions for later.
    if (m_isPaused)
        return;
    for (Voice& voice : m_voices) {
        if (voice.samples->isReady)
            voice.addTo(output);
    }
    std::ranges::transform(output, output.begin(), softClip);
}

void Mixer::Voice::addTo(std::span<float> output)
{
    const std::vector<std::int16_t>& pcm = samples->pcm;
    for (std::size_t i = 0; i + 1 < output.size() && !hasEnded; i += 2, position += 2) {
        if (position >= pcm.size() && isLooping)
            position = 0;
        // The last step is cut to what remains, so a stopping voice lands on exactly 0 and ends in
        // the next line.
        volume += glm::clamp((isStopping ? 0 : targetVolume) - volume, -volumeStep, volumeStep);
        hasEnded = position >= pcm.size() || (isStopping && volume <= 0);
        if (!hasEnded) {
            // Brings 16-bit samples into -1 to 1: 16384 at volume 0.5 adds 0.25.
            output[i] += pcm[position] * volume / 32'768;
            output[i + 1] += pcm[position + 1] * volume / 32'768;
        }
    }
}

} // namespace engine
