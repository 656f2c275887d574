#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, and any number of one-shots over it. It keeps real time, with or without a sound device, and stops
/// when it is hidden.
class AudioSource : public Component {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    const Ptr<const AudioClip>& clip() const { return m_clip; }
    /// Stops the clip that was playing, if it is another one.
    void setClip(Ptr<const AudioClip> clip);
    float volume() const { return m_volume; }
    /// 0 to 1. Also scales the one-shots, those playing included.
    void setVolume(float volume);
    bool isLooping() const { return m_isLooping; }
    void setLooping(bool isLooping);

    /// From the start of the clip; nothing without one.
    void play();
    /// Nothing for an empty clip.
    void playOneShot(const Ptr<const AudioClip>& clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void stop();
    /// Whether the clip or a one-shot is sounding.
    bool isPlaying() const { return !m_plays.empty(); }
    /// The volume at which each clip is sounding now, oldest first.
    std::vector<float> soundingVolumes() const;

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override { stop(); }
    void onAppPause(bool isPaused) override;

private:
    struct Play {
        int voice = 0;
        float volumeScale = 1;
        float length = 0;
        float time = 0;
        bool isOneShot = false;
    };

    void start(const AudioClip& clip, float volumeScale, bool isOneShot);
    void stopClip();
    void adjustVoices() const;
    bool loops(const Play& play) const { return m_isLooping && !play.isOneShot; }

    Ptr<const AudioClip> m_clip;
    float m_volume = 1;
    bool m_isLooping = false;
    bool m_playsOnEnable = false;
    std::vector<Play> m_plays;
};

} // namespace engine
