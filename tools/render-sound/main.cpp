/*
 * Synthesises sound recipes, prints a line of measurements for each and, given a folder, writes
 * them as WAV files. The arguments are all read before the first sound is rendered, so a wrong
 * option stops the run with nothing written. For each path, render makes the signal once and
 * passes it to the measures and to the writer. A recipe that throws is reported and sets the exit
 * code to 1, while the others still run.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Assets.h"

#include <fstream>

using namespace engine;

namespace {

constexpr std::string_view usage = R"(Synthesises sound recipes and prints their length, peak, loudness and tone.
Usage: render-sound [--out FOLDER] [PATH...]
  PATH          a recipe's path below assets/sounds, without ".yaml"; all recipes when none is given
  --out FOLDER  also writes each as a WAV file there
)";

void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm)
{
    std::ofstream file(path, std::ios::binary);
    // Writes the lowest byte first, as WAV requires whatever the machine's own order: put(16, 4)
    // gives the bytes 16, 0, 0, 0.
    const auto put = [&file](std::size_t value, int byteCount) {
        for (int i = 0; i < byteCount; ++i)
            file.put(static_cast<char>(value >> (8 * i)));
    };
    constexpr std::size_t channels = 2;
    constexpr std::size_t frameBytes = channels * sizeof(std::int16_t);
    const std::size_t dataBytes = pcm.size() * sizeof(std::int16_t);

    file << "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header, then the samples.
    put(36 + dataBytes, 4);
    file << "WAVEfmt ";
    put(16, 4); // The size of this chunk.
    put(1, 2);  // Plain PCM.
    put(channels, 2);
    put(sampleRate, 4);
    put(sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2); // Bits in a sample.
    file << "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : pcm)
        put(static_cast<std::uint16_t>(sample), 2);
    // One check at the end is enough, because a stream that failed to open or write stays failed.
    if (!file.flush())
        throw std::runtime_error("Cannot write " + path.string());
}

/// The frequency of a sine that changes as fast as the sound does: low for a dull one, high for a sharp one.
double toneOf(const Signal& signal)
{
    // Not quite 0, so that silence gives a tone of 0 Hz instead of a division by zero.
    double energy = 1e-12;
    double change = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) {
        const Vec2 step = signal[i] - signal[i - 1];
        energy += glm::dot(signal[i], signal[i]);
        change += glm::dot(step, step);
    }
    // For a slow sine the root of this ratio is about its angle per sample in radians; times the
    // samples per second, over 2 pi, that is its frequency.
    return std::sqrt(change / energy) * sampleRate / (2 * glm::pi<double>());
}

/// The level from start to end, 6 dB to a step.
std::string outlineOf(const Signal& signal)
{
    constexpr std::array bars = {" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
    constexpr std::size_t columns = 32;
    std::string outline;
    for (std::size_t i = 0; i < columns; ++i) {
        // Multiplying before dividing makes the slices meet without a gap: 100 samples split at 0,
        // 3, 6, 9 and so on up to 100.
        const Signal slice(signal.begin() + signal.size() * i / columns,
                           signal.begin() + signal.size() * (i + 1) / columns);
        // A peak of 0 dB gives 9 and is clamped to the full bar, -12 dB gives 7, and -54 dB or
        // less a blank.
        outline += bars[glm::clamp(static_cast<int>(9 + peakOf(slice) / 6), 0, 8)];
    }
    return outline;
}

void render(const std::string& path, const std::filesystem::path& outFolder)
{
    const Ptr<const AudioClip> clip = AudioClip::find(path);
    if (!clip)
        throw std::runtime_error("There is no sound " + path);
    const Signal signal = synthesise(clip->recipe());
    fmt::print("{:32} {:6.2f} s  peak {:5.1f} dB  loudness {:5.1f} dB  tone {:5.0f} Hz  {}\n", path, clip->length(),
               peakOf(signal), loudnessOf(signal), toneOf(signal), outlineOf(signal));
    if (!outFolder.empty()) {
        std::filesystem::create_directories(outFolder);
        writeWav(outFolder / (clip->name() + ".wav"), toPcm(signal));
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path outFolder;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An "--out" with nothing after it falls through to the next branch and ends with the
        // usage text.
        if (argument == "--out" && i + 1 < argc) {
            outFolder = argv[++i];
        } else if (argument.starts_with('-')) {
            fmt::print("{}", usage);
            return argument == "--help" ? 0 : 1;
        } else {
            paths.emplace_back(argument);
        }
    }

    int exitCode = 0;
    for (const std::string& path : paths.empty() ? Assets::list("sounds", ".yaml") : paths) {
        try {
            render(path, outFolder);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            exitCode = 1;
        }
    }
    return exitCode;
}
