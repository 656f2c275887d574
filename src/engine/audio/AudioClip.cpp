/*
 * Reads recipes by path and turns them into samples on demand. The clip and its players share one
 * block of samples, which a job fills either at once or on another thread. The job holds its own
 * references to the recipe and the block, so it may outlast the clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Assets.h"

#include <future>

namespace engine {
namespace {

/// A longer clip could cost a noticeable part of a frame.
constexpr float longestInlineSeconds = 0.5f;

void runInBackground(std::function<void()> job)
{
    // The program's end waits for whatever is still in here.
    static std::vector<std::future<void>> jobs;
    // A future from `std::async` waits for its job when destroyed, so only finished ones are
    // dropped here.
    std::erase_if(jobs, [](const std::future<void>& running) {
        return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    jobs.push_back(std::async(std::launch::async, std::move(job)));
}

} // namespace

Ptr<const AudioClip> AudioClip::find(std::string_view path)
{
    static AssetCache<const AudioClip> cache;
    return cache.get(path, [path]() -> Ptr<const AudioClip> {
        const std::optional<Value> source = Assets::readYaml(fmt::format("sounds/{}.yaml", path));
        // "ui/click" is named "click". Without a slash, `npos + 1` wraps to 0 and the whole path
        // is the name.
        return source ? makePtr<AudioClip>(std::string(path.substr(path.rfind('/') + 1)), *source) : nullptr;
    });
}

AudioClip::AudioClip(std::string name, const Value& recipe)
    : m_name(std::move(name))
    , m_recipe(std::make_shared<Recipe>(Recipe::read(recipe)))
{
}

AudioClip::~AudioClip() = default;

float AudioClip::length() const
{
    return m_recipe->length;
}

std::shared_ptr<const Samples> AudioClip::samples() const
{
    if (m_samples)
        return m_samples;
    m_samples = std::make_shared<Samples>();
    const auto fill = [recipe = m_recipe, samples = m_samples] {
        samples->pcm = toPcm(synthesise(*recipe));
        // Set last: it tells the mixer's thread that `pcm` is complete.
        samples->isReady = true;
    };
    if (length() <= longestInlineSeconds)
        fill();
    else
        runInBackground(fill);
    return m_samples;
}

void AudioClip::unload() const
{
    m_samples.reset();
}

} // namespace engine
