/*
 * Plays one music track and a set of effects by sound id, with fades run as routines that step
 * once a frame. Music has one source and one routine, and its loudness is the fade level times the
 * sound's own volume times the music master volume. Effects go onto a shared source as one-shots,
 * or onto one of m_singleSfxes, where the name of the held clip tells which sound a source has.
 * Effect clips stay cached by id until Dispose, while the music clip is unloaded when another
 * replaces it.
 */
#include "framework/sound/SoundHelper.h"

#include "engine/audio/AudioSource.h"
#include "framework/time/TimeHelper.h"

template <>
struct engine::Codec<CorvaneHelper::SoundHelper::Audio> {
    static void read(const Value& value, CorvaneHelper::SoundHelper::Audio& field, ReadContext& context)
    {
        field.source = readAs<Ref<AudioSource>>(value, context);
    }
};

namespace CorvaneHelper {

namespace {

using Audio = SoundHelper::Audio;

bool isBusy(const Audio& audio)
{
    return audio.source->isPlaying() && audio.source->clip();
}

// Taking the clip away matters as much as stopping: findAudio goes by the held clip, so an emptied
// source is no longer found under the old sound's name.
void silence(Audio& audio)
{
    audio.fade.stop();
    audio.source->stop();
    audio.source->setClip(nullptr);
}

void play(Audio& audio, const SoundHelper::Clip& clip, bool isLoop, float oriVolume, float masterVolume)
{
    // A fade left over from the source's former sound would go on changing the volume, and a
    // fading stop would silence the new sound at its end.
    audio.fade.stop();
    // Kept apart from the master volume so that applySfxVolume can work out the product anew: 0.5
    // under a master of 0.8 sounds at 0.4, and a later master of 0.6 makes it 0.3.
    audio.oriVolume = oriVolume;
    audio.source->setLooping(isLoop);
    audio.source->setVolume(oriVolume * masterVolume);
    audio.source->setClip(clip);
    audio.source->play();
}

/// Only the first pause saves the volume, and a resume without one changes nothing.
void setPaused(bool isPause, float& volume, std::optional<float>& saved)
{
    if (isPause && !saved)
        saved = std::exchange(volume, 0.0f);
    else if (!isPause)
        volume = std::exchange(saved, std::nullopt).value_or(volume);
}

} // namespace

REGISTER_COMPONENT(SoundHelper);

void SoundHelper::describe(Fields& fields)
{
    MonoSingleton::describe(fields);
    fields("m_bgm", m_bgm)("m_shareSfx", m_shareSfx)("m_singleSfxes", m_singleSfxes);
    fields("m_bgmFadeInOutTime", m_bgmFadeInOutTime)("m_sfxFadeInOutSpeed", m_sfxFadeInOutSpeed);
}

void SoundHelper::Dispose()
{
    // The combine routine stops first so that it cannot start another sound, and the sources let
    // go of their clips before these are unloaded.
    stopCombine();
    std::ranges::for_each(m_singleSfxes, silence);
    if (m_shareSfx.source)
        silence(m_shareSfx);
    for (auto& [soundId, clip] : m_sfxClips)
        unload(clip);
    m_sfxClips.clear();
}

void SoundHelper::playBgm(int soundId)
{
    // m_playBgmId changes only after the old music has faded down, so a call for the present sound
    // while it is leaving must still get through to bring it back.
    if (soundId != 0 && (soundId != m_playBgmId || m_isBgmLeaving || !m_bgm.source->isPlaying()))
        startBgmRoutine(coPlayBgm(soundId));
}

void SoundHelper::fadeInBgm()
{
    startBgmRoutine(coFadeBgmDown());
}

void SoundHelper::fadeOutBgm()
{
    startBgmRoutine(coFadeBgmUp());
}

void SoundHelper::startBgmRoutine(Routine routine)
{
    // Two music routines at once would both move m_bgmLevel. The stopped one leaves the level
    // where it was, and a following fade down begins from there.
    m_coPlayBgm.stop();
    m_coPlayBgm = startRoutine(std::move(routine));
}

Routine SoundHelper::coPlayBgm(int soundId)
{
    co_await coFadeBgmDown();

    Logx::trace("PlayBgm {0}", soundId);
    m_playBgmId = soundId;
    // The new clip is fetched before the old one is unloaded; when both are the same clip, it must
    // stay loaded.
    Clip previous = std::exchange(m_bgmClip, getBgmClip(soundId));
    if (previous != m_bgmClip)
        unload(previous);
    m_bgm.oriVolume = getVolume(soundId);
    m_bgm.source->setClip(m_bgmClip);
    m_bgm.source->setLooping(isLoop(soundId));
    co_await coFadeBgmUp();
}

Routine SoundHelper::coFadeBgmDown()
{
    m_isBgmLeaving = true;
    if (m_bgm.source->isPlaying())
        co_await coFadeBgmTo(0);
    m_bgm.source->stop();
}

Routine SoundHelper::coFadeBgmUp()
{
    m_isBgmLeaving = false;
    // The volume goes to 0 before play(), or the music would start at the level left from before.
    m_bgmLevel = 0;
    applyBgmVolume();
    m_bgm.source->play();
    co_await coFadeBgmTo(1);
}

Routine SoundHelper::coFadeBgmTo(float level)
{
    // The step comes from the whole distance, so a fade lasts m_bgmFadeInOutTime from whatever
    // level it starts: with 0.5 seconds, a frame of 0.1 seconds moves 0.2 of a distance of 1, or
    // 0.08 of one of 0.4. A time of 0 or less jumps straight to the level.
    const float distance = std::abs(level - m_bgmLevel);
    while (m_bgmFadeInOutTime > 0 && m_bgmLevel != level) {
        m_bgmLevel = moveTowards(m_bgmLevel, level, distance / m_bgmFadeInOutTime * TimeHelper::smoothDeltaTime());
        applyBgmVolume();
        co_await nextFrame();
    }
    m_bgmLevel = level;
    applyBgmVolume();
}

void SoundHelper::applyBgmVolume()
{
    m_bgm.source->setVolume(m_bgmLevel * m_bgm.oriVolume * m_bgmVolume);
}

void SoundHelper::setBgmVolume(float volume)
{
    m_bgmVolume = volume;
    applyBgmVolume();
}

void SoundHelper::setPauseBgm(bool isPause)
{
    // A pause only mutes: the source plays on and a running fade keeps moving m_bgmLevel, so the
    // music comes back further along.
    setPaused(isPause, m_bgmVolume, m_oldBgmVolume);
    applyBgmVolume();
}

float SoundHelper::bgmLength() const
{
    return m_bgmClip ? m_bgmClip->length() : 0;
}

SoundHelper::Clip SoundHelper::playShare(int soundId)
{
    if (soundId == 0 || !m_shareSfx.source)
        return nullptr;
    // The source carries the master volume and each one-shot its own.
    const Clip clip = getSfxClip(soundId);
    m_shareSfx.source->setVolume(m_sfxVolume);
    m_shareSfx.source->playOneShot(clip, getVolume(soundId));
    return clip;
}

SoundHelper::Clip SoundHelper::playSingle(int soundId, bool isForce, float customVolume)
{
    return soundId == 0 ? nullptr : playSingle(soundId, isLoop(soundId), isForce, customVolume);
}

SoundHelper::Clip SoundHelper::playSingle(int soundId, bool isLoop, bool isForce, float customVolume)
{
    if (soundId == 0 || isPlaying(soundId))
        return nullptr;
    Audio* audio = findEmptySfxAudio(isForce);
    // The clip is looked up once a source is found, so a refused sound loads nothing.
    const Clip clip = audio ? getSfxClip(soundId) : nullptr;
    if (clip)
        play(*audio, clip, isLoop, getVolume(soundId) * customVolume, m_sfxVolume);
    return clip;
}

void SoundHelper::stop(int soundId, bool isFadeIn)
{
    Audio* audio = soundId == 0 ? nullptr : findAudio(getClipName(soundId));
    if (!audio)
        return;
    if (!isFadeIn)
        silence(*audio);
    else if (!audio->fade.isRunning())
        audio->fade = startRoutine(coStopFaded(audio));
}

Routine SoundHelper::coStopFaded(Audio* audio)
{
    co_await coFadeSfxTo(audio, 0);
    silence(*audio);
}

Routine SoundHelper::coPlayFadeOut(Audio* audio, int soundId)
{
    play(*audio, getSfxClip(soundId), isLoop(soundId), 0, m_sfxVolume);
    co_await coFadeSfxTo(audio, getVolume(soundId));
}

Routine SoundHelper::coFadeSfxTo(Audio* audio, float volume)
{
    // Here the speed is fixed and not the time: at a speed of 1, a sound of 0.5 needs half a
    // second to reach silence. m_sfxVolume is read again in each frame, so a change of the master
    // volume holds during the fade. The speed has to be above 0 for the loop to end.
    while (audio->oriVolume != volume) {
        audio->oriVolume = moveTowards(audio->oriVolume, volume, m_sfxFadeInOutSpeed * Time::delta());
        audio->source->setVolume(audio->oriVolume * m_sfxVolume);
        co_await nextFrame();
    }
}

void SoundHelper::playCombine(std::vector<int> soundIds, float combineDelay, float endDelay, float sfxVolume,
                              std::function<void()> cbEnd)
{
    Audio* audio = soundIds.empty() ? nullptr : findEmptySfxAudio(true);
    if (!audio)
        return;
    stopCombine();
    m_coPlaySfxCombine =
        startRoutine(coPlaySfxCombine(audio, std::move(soundIds), combineDelay, endDelay, sfxVolume, std::move(cbEnd)));
}

// Takes its arguments by value, since it goes on after playCombine has returned. When it is
// stopped early, `cbEnd` is not called.
Routine SoundHelper::coPlaySfxCombine(Audio* audio, std::vector<int> soundIds, float combineDelay, float endDelay,
                                      float sfxVolume, std::function<void()> cbEnd)
{
    for (const int soundId : soundIds) {
        if (const Clip clip = getSfxClip(soundId)) {
            play(*audio, clip, false, getVolume(soundId), sfxVolume);
            // The delay counts from the end of the clip: 1.5 seconds with a delay of 0.2 holds the
            // next sound back for 1.7, and with -0.2 the next cuts in after 1.3. An id without a
            // clip is skipped without a wait.
            co_await seconds(clip->length() + combineDelay);
        }
    }
    if (endDelay > 0)
        co_await seconds(endDelay);
    if (cbEnd)
        cbEnd();
}

void SoundHelper::stopCombine(const std::vector<int>& soundIds)
{
    for (const int soundId : soundIds)
        stop(soundId);
    // This keeps further sounds from starting, but the one now playing goes on unless its id was
    // in `soundIds`.
    m_coPlaySfxCombine.stop();
}

void SoundHelper::setSfxVolume(float volume)
{
    m_sfxVolume = volume;
    applySfxVolume();
}

void SoundHelper::setPauseSfx(bool isPause)
{
    setPaused(isPause, m_sfxVolume, m_oldSfxVolume);
    applySfxVolume();
}

void SoundHelper::applySfxVolume()
{
    for (const Audio& audio : m_singleSfxes)
        audio.source->setVolume(audio.oriVolume * m_sfxVolume);
    if (m_shareSfx.source)
        m_shareSfx.source->setVolume(m_sfxVolume);
}

bool SoundHelper::isPlaying(int soundId)
{
    const Audio* audio = findAudio(getClipName(soundId));
    return audio && isBusy(*audio);
}

bool SoundHelper::isPlayingLoop(int soundId)
{
    return isPlaying(soundId) && findAudio(getClipName(soundId))->source->isLooping();
}

bool SoundHelper::isPlayingSingleSfx() const
{
    return std::ranges::all_of(m_singleSfxes, isBusy);
}

int SoundHelper::getPlayingSingleSfxCount(std::string_view clipName) const
{
    return static_cast<int>(std::ranges::count(playingNames(), clipName));
}

std::string SoundHelper::getSinglePlayingSfxNames() const
{
    return fmt::format("{}", fmt::join(playingNames(), ","));
}

std::vector<std::string> SoundHelper::playingNames() const
{
    std::vector<std::string> names;
    for (const Audio& audio : m_singleSfxes) {
        if (isBusy(audio))
            names.push_back(audio.source->clip()->name());
    }
    return names;
}

std::string SoundHelper::getClipPath(int)
{
    Logx::error("Need override getClipPath");
    return {};
}

std::string SoundHelper::getClipName(int)
{
    Logx::error("Need override getClipName");
    return {};
}

bool SoundHelper::isLoop(int)
{
    Logx::error("Need override isLoop");
    return false;
}

Audio* SoundHelper::findAudio(std::string_view clipName)
{
    // A source that has finished with the clip must not hide one that is playing it.
    Audio* found = nullptr;
    for (Audio& audio : m_singleSfxes) {
        const Clip& clip = audio.source->clip();
        if (clip && clip->name() == clipName && (!found || (!isBusy(*found) && isBusy(audio))))
            found = &audio;
    }
    return found;
}

// The pointer goes into m_singleSfxes and routines hold on to it over many frames, so the list
// must not change its size while they run.
Audio* SoundHelper::findEmptySfxAudio(bool isForce)
{
    if (!Logx::check(!m_singleSfxes.empty(), "Failed findSingleSfxSource, empty list"))
        return nullptr;
    if (const auto idle = std::ranges::find_if_not(m_singleSfxes, isBusy); idle != m_singleSfxes.end())
        return &*idle;
    if (isForce)
        return &m_singleSfxes.front();
    Logx::warn("sfx sound is all plyaing!");
    return nullptr;
}

SoundHelper::Clip SoundHelper::getSfxClip(int soundId)
{
    // A clip that failed to load is not cached, so the next call tries again and logs again.
    if (const auto cached = m_sfxClips.find(soundId); cached != m_sfxClips.end())
        return cached->second;
    const Clip clip = loadClip(soundId);
    if (clip)
        m_sfxClips.emplace(soundId, clip);
    return clip;
}

SoundHelper::Clip SoundHelper::loadClip(int soundId)
{
    const std::string path = getClipPath(soundId);
    const Clip clip = AudioClip::find(path);
    Logx::check(clip != nullptr, "Failed load audio clip {0}", path);
    return clip;
}

void SoundHelper::unload(Clip& clip)
{
    if (clip)
        std::exchange(clip, nullptr)->unload();
}

} // namespace CorvaneHelper
