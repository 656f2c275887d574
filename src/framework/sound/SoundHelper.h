#pragma once

#include "framework/core/Singleton.h"

#include <map>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace CorvaneHelper {

/// Plays music and effects by sound id; 0 is no sound. A subclass says what each id is.
class SoundHelper : public MonoSingleton<SoundHelper> {
public:
    using Clip = Ptr<const AudioClip>;

    /// One source. In a template it is the name of the source's node.
    struct Audio {
        Ref<AudioSource> source;
        /// The own volume of the sound that was last started on it.
        float oriVolume = 1;
        RoutineHandle fade;
    };

    void describe(Fields& fields) override;
    virtual void initialize() {}
    /// Stops the effects and unloads their clips. The music goes on.
    virtual void Dispose();

    /// Fades the present music down and this one up. Nothing while this one is playing and not on its way out.
    void playBgm(int soundId);
    /// Fades the music to silence and stops it.
    void fadeInBgm();
    /// Starts the last music again, from silence.
    void fadeOutBgm();
    virtual void setBgmVolume(float volume);
    /// Mutes the music until it is resumed.
    void setPauseBgm(bool isPause);
    int playBgmId() const { return m_playBgmId; }
    float bgmVolume() const { return m_bgmVolume; }
    float bgmLength() const;

    /// A one-shot over whatever is playing.
    Clip playShare(int soundId);
    /// On a source of its own. None when the sound is playing already, or all sources are busy; `isForce` then takes
    /// the first source.
    Clip playSingle(int soundId, bool isForce = false, float customVolume = 1);
    Clip playSingle(int soundId, bool isLoop, bool isForce, float customVolume);
    /// `isFadeIn` fades it to silence first.
    void stop(int soundId, bool isFadeIn = false);
    /// One after another on one source, at `sfxVolume` in place of the master volume.
    void playCombine(std::vector<int> soundIds, float combineDelay, float endDelay, float sfxVolume,
                     std::function<void()> cbEnd = {});
    void stopCombine(const std::vector<int>& soundIds = {});
    virtual void setSfxVolume(float volume);
    void setPauseSfx(bool isPause);
    float sfxVolume() const { return m_sfxVolume; }

    // These ask about the single sources only.
    bool isPlaying(int soundId);
    bool isPlayingLoop(int soundId);
    /// Whether none is free.
    bool isPlayingSingleSfx() const;
    int getPlayingSingleSfxCount(std::string_view clipName) const;
    std::string getSinglePlayingSfxNames() const;

protected:
    virtual std::string getClipPath(int soundId);
    /// The last part of the path. Sounds are told apart by it.
    virtual std::string getClipName(int soundId);
    virtual float getVolume(int /*soundId*/) { return 1; }
    virtual bool isLoop(int soundId);

    /// Null when no single source holds that clip.
    Audio* findAudio(std::string_view clipName);
    Audio* findEmptySfxAudio(bool isForce);
    Clip getSfxClip(int soundId);
    Clip getBgmClip(int soundId) { return loadClip(soundId); }
    Clip loadClip(int soundId);
    static void unload(Clip& clip);
    /// Starts an effect from silence.
    Routine coPlayFadeOut(Audio* audio, int soundId);

private:
    void startBgmRoutine(Routine routine);
    Routine coPlayBgm(int soundId);
    Routine coFadeBgmDown();
    Routine coFadeBgmUp();
    Routine coFadeBgmTo(float level);
    void applyBgmVolume();

    Routine coFadeSfxTo(Audio* audio, float volume);
    Routine coStopFaded(Audio* audio);
    Routine coPlaySfxCombine(Audio* audio, std::vector<int> soundIds, float combineDelay, float endDelay,
                             float sfxVolume, std::function<void()> cbEnd);
    void applySfxVolume();
    std::vector<std::string> playingNames() const;

    Audio m_bgm;
    Audio m_shareSfx;
    std::vector<Audio> m_singleSfxes;
    float m_bgmFadeInOutTime = 0.5f;
    float m_sfxFadeInOutSpeed = 1;

    int m_playBgmId = 0;
    Clip m_bgmClip;
    /// How far the music is faded up, apart from the volumes, so that a change of these holds during a fade.
    float m_bgmLevel = 1;
    bool m_isBgmLeaving = false;
    std::map<int, Clip> m_sfxClips;
    float m_sfxVolume = 1;
    float m_bgmVolume = 1;
    /// Set while paused.
    std::optional<float> m_oldSfxVolume, m_oldBgmVolume;
    RoutineHandle m_coPlayBgm;
    RoutineHandle m_coPlaySfxCombine;
};

} // namespace CorvaneHelper
