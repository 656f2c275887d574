/*
 * Keeps a list of what is sounding, with a clock for each entry, and passes each change on to the
 * mixer if there is one. The list and not the mixer answers whether something plays, so the game
 * behaves alike without a device. An entry knows its voice in the mixer only by number.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(Fields& fields)
{
    fields("clip", m_clip)("volume", m_volume)("loop", m_isLooping)("playOnEnable", m_playsOnEnable);
}

void AudioSource::expose(Methods& methods)
{
    methods("play", &AudioSource::play)("stop", &AudioSource::stop);
}

void AudioSource::setClip(Ptr<const AudioClip> clip)
{
    if (clip != m_clip)
        stopClip();
    m_clip = std::move(clip);
}

void AudioSource::setVolume(float volume)
{
    m_volume = clamp01(volume);
    adjustVoices();
}

void AudioSource::setLooping(bool isLooping)
{
    m_isLooping = isLooping;
    adjustVoices();
}

void AudioSource::play()
{
    // Keeps at most one entry in the list that is not a one-shot; `stopClip` removes just the
    // first it finds.
    stopClip();
    if (m_clip)
        start(*m_clip, 1, false);
}

void AudioSource::playOneShot(const Ptr<const AudioClip>& clip, float volumeScale)
{
    if (clip)
        start(*clip, volumeScale, true);
}

void AudioSource::stop()
{
    if (Mixer* mixer = Mixer::output()) {
        for (const Play& play : m_plays)
            mixer->stop(play.voice);
    }
    m_plays.clear();
}

std::vector<float> AudioSource::soundingVolumes() const
{
    std::vector<float> volumes;
    for (const Play& play : m_plays)
        volumes.push_back(m_volume * play.volumeScale);
    return volumes;
}

void AudioSource::onEnable()
{
    if (m_playsOnEnable)
        play();
}

void AudioSource::onUpdate()
{
    for (Play& play : m_plays) {
        play.time += Time::unscaledDelta();
        // A looping clip of 2 s at 2.5 s goes back to 0.5, so it never reaches the length that
        // removes it below. Once looping is turned off, it runs out from where it is.
        if (loops(play))
            play.time = std::fmod(play.time, play.length);
    }
    std::erase_if(m_plays, [](const Play& play) { return play.time >= play.length; });
}

void AudioSource::onAppPause(bool isPaused)
{
    if (Mixer* mixer = Mixer::output())
        mixer->setPaused(isPaused);
}

void AudioSource::start(const AudioClip& clip, float volumeScale, bool isOneShot)
{
    // `onDisable` has already stopped everything, so nothing would stop a play begun after it.
    if (!isActiveAndEnabled())
        return;
    Play& play =
        m_plays.emplace_back(Play{.volumeScale = volumeScale, .length = clip.length(), .isOneShot = isOneShot});
    // Without a mixer no samples are made, and `voice` stays 0, a number that the mixer never
    // gives out.
    if (Mixer* mixer = Mixer::output())
        play.voice = mixer->play(clip.samples(), m_volume * volumeScale, loops(play));
}

void AudioSource::stopClip()
{
    const auto found = std::ranges::find(m_plays, false, &Play::isOneShot);
    if (found == m_plays.end())
        return;
    if (Mixer* mixer = Mixer::output())
        mixer->stop(found->voice);
    m_plays.erase(found);
}

void AudioSource::adjustVoices() const
{
    if (Mixer* mixer = Mixer::output()) {
        for (const Play& play : m_plays)
            mixer->adjust(play.voice, m_volume * play.volumeScale, loops(play));
    }
}

} // namespace engine
