#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

/// A clip's sound, left and right in turn. `pcm` may be read only once `isReady` is set.
struct Samples {
    std::vector<std::int16_t> pcm;
    std::atomic<bool> isReady = false;
};

/// Adds up the sounds that are playing. The game steers it from the main thread; the device pulls from its own.
class Mixer {
public:
    /// Opens the default sound device. Without one it says so and the game plays on in silence.
    static bool openDevice();
    static void closeDevice();
    /// The mixer that the device plays; null while there is no device.
    static Mixer* output();

    /// Returns the number of a new voice, which waits for its samples if they are not ready.
    int play(std::shared_ptr<const Samples> samples, float volume, bool isLooping);
    // These ignore a voice that has ended. Changes of volume, and the stop, are eased so that they do not click.
    void adjust(int voice, float volume, bool isLooping);
    void stop(int voice);
    void setPaused(bool isPaused);

    /// Fills `output`, left and right in turn, with what comes next.
    void mix(std::span<float> output);

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<const Samples> samples;
        float volume = 0;
        float targetVolume = 0;
        bool isLooping = false;
        bool isStopping = false;
        bool hasEnded = false;
        std::size_t position = 0;

        void addTo(std::span<float> output);
    };

    std::mutex m_mutex;
    std::vector<Voice> m_voices;
    int m_lastId = 0;
    bool m_isPaused = false;
};

} // namespace engine
