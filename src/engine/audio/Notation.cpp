/*
 * Turns written music into numbers: note names into pitches in semitones, chord names into lists
 * of tones, and patterns into strokes on a grid of steps. Text is first split into words; the
 * `take` functions then each cut the part they understand off a word and leave the rest to the
 * next, so their order matters. What cannot be read is reported through the `fail` of the value it
 * came from.
 */
#include "engine/audio/Notation.h"

#include <charconv>

namespace engine {
namespace {

constexpr int octave = 12;
// Pitches count semitones, with 69 for the A at 440 Hz and 60 for C4.
constexpr float concertPitch = 69;
constexpr float concertFrequency = 440;

// Semitones above the root. The empty name is the major chord, which is what remains of a plain
// "C".
const std::map<std::string_view, std::vector<int>> chordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},          {"5", {0, 7}},
    {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},        {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},     {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},
    {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},     {"maj7", {0, 4, 7, 11}},
    {"add9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}};

std::vector<std::string> wordsOf(const Value& value)
{
    std::string text = value.asText();
    // Bar lines are only for the reader: "x|x" is the same as "x x".
    std::ranges::replace(text, '|', ' ');
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::optional<int> parseInt(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number, so "4a", an empty text and one too large for an int all
    // give none.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Takes "C", "F#" or "Bb" off the front, as semitones above C.
std::optional<int> takeNoteName(std::string_view& text)
{
    // The place in the string is the number of semitones: C is 0, E 4, F 5 and B 11. The blanks
    // stand for the black keys, which is why a blank is refused first.
    const std::size_t natural =
        text.empty() || text[0] == ' ' ? text.npos : std::string_view("C D EF G A B").find(text[0]);
    if (natural == text.npos)
        return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 0 : 1);
    return static_cast<int>(natural) + accidental;
}

std::optional<int> parseNote(std::string_view text)
{
    // This must come before the number, as it cuts the name off `text`. What is left has to be one
    // digit: C4 is 0 + 5 * 12 = 60, and Cb4 is 59.
    const std::optional<int> name = takeNoteName(text);
    const std::optional<int> number = parseInt(text);
    return name && number && text.size() == 1 ? std::optional(*name + (*number + 1) * octave) : std::nullopt;
}

/// Takes "*4" off the end; 1 when there is no such thing.
int takeCount(std::string_view& word, const Value& source)
{
    constexpr int mostSteps = 1024;
    const std::size_t star = word.find('*');
    if (star == word.npos)
        return 1;
    const std::optional<int> count = parseInt(word.substr(star + 1));
    if (!count || *count < 1 || *count > mostSteps)
        source.fail(fmt::format("expected a count after the * of '{}'", word));
    word = word.substr(0, star);
    return *count;
}

// The mark belongs to the whole word, so "C4+E4!" stresses both notes. It stands before any count,
// as in "C4!*2", because `Pattern::read` takes the count off first.
float takeVelocity(std::string_view& word)
{
    const float velocity = word.ends_with('!') ? 1.4f : word.ends_with('?') ? 0.5f : 1;
    word.remove_suffix(velocity == 1 ? 0 : 1);
    return velocity;
}

Pattern::Tone readTone(std::string_view text, const Value& source)
{
    using eKind = Pattern::Tone::eKind;
    if (text == "x")
        return {eKind::OwnPitch};
    if (text == "c")
        return {eKind::WholeChord};
    if (const std::optional<int> pitch = parseNote(text))
        return {eKind::Pitch, *pitch};
    if (const std::optional<int> number = parseInt(text); number && *number >= 1 && *number <= 16)
        return {eKind::ChordTone, *number};
    source.fail(fmt::format("expected a note like C#4, a chord tone 1 to 16, c, x, . or -, not '{}'", text));
}

std::vector<Pattern::Tone> readTones(std::string_view word, const Value& source)
{
    std::vector<Pattern::Tone> tones;
    // "1+3+5" gives three tones. An empty piece, as in "C4+", reaches `readTone` and fails there.
    for (std::size_t plus; (plus = word.find('+')) != word.npos; word.remove_prefix(plus + 1))
        tones.push_back(readTone(word.substr(0, plus), source));
    tones.push_back(readTone(word, source));
    return tones;
}

} // namespace

float frequencyOf(float pitch)
{
    // Each octave doubles the frequency: 81 gives 880 and 57 gives 220.
    return concertFrequency * std::exp2((pitch - concertPitch) / octave);
}

float readPitch(const Value& value)
{
    if (const std::optional<int> pitch = value.isText() ? parseNote(value.asText()) : std::nullopt)
        return static_cast<float>(*pitch);
    // Anything but a note name is read as a frequency, and the pitch may fall between two
    // semitones: 450 gives about 69.39.
    const float frequency = static_cast<float>(value.asReal());
    if (frequency <= 0)
        value.fail("expected a frequency above 0");
    return concertPitch + octave * std::log2(frequency / concertFrequency);
}

int Chord::tone(int number) const
{
    const int count = static_cast<int>(tones.size());
    // Numbers beyond the chord's tones go on an octave higher: in {0, 4, 7}, 3 is 7, 4 is 12 and 5
    // is 16. `number` must be at least 1, which `readTone` ensures.
    return tones[(number - 1) % count] + (number - 1) / count * octave;
}

std::vector<Chord> readChords(const Value& value)
{
    std::vector<Chord> chords;
    for (const std::string& word : wordsOf(value)) {
        std::string_view text = word;
        // The count comes off the end and the root off the front, and the rest must be a known
        // kind: "Am7*2" leaves 2, 9 and "m7".
        const int barCount = takeCount(text, value);
        const std::optional<int> root = takeNoteName(text);
        const auto kind = chordKinds.find(text);
        if (!root || kind == chordKinds.end())
            value.fail(fmt::format("expected a chord like Am7, not '{}'", word));

        // Roots from G up drop an octave, which keeps every chord close to C.
        const int base = *root >= 7 ? *root - octave : *root;
        Chord chord{kind->second};
        for (int& tone : chord.tones)
            tone += base;
        // One entry for each bar, so an index into the result is a bar's number. An empty text
        // gives no chords and is not an error.
        chords.insert(chords.end(), barCount, chord);
    }
    return chords;
}

Pattern Pattern::read(const Value& value)
{
    Pattern pattern;
    for (const std::string& word : wordsOf(value)) {
        std::string_view text = word;
        const int count = takeCount(text, value);
        if (text == "-") {
            Stroke* held = pattern.strokes.empty() ? nullptr : &pattern.strokes.back();
            // The last stroke must reach right up to this step; after a rest there is nothing to
            // hold. "x - . x*2" gives a stroke of 2 steps at 0 and one of 2 at step 3, in a
            // pattern of 5.
            if (!held || held->step + held->stepCount != pattern.stepCount)
                value.fail("a - must follow a note");
            held->stepCount += count;
        } else if (text != ".") {
            // Taken before the tones are read, since `readTone` would refuse the mark.
            const float velocity = takeVelocity(text);
            pattern.strokes.push_back({pattern.stepCount, count, velocity, readTones(text, value)});
        }
        pattern.stepCount += count;
    }
    // A pattern of nothing but rests is refused too.
    if (pattern.strokes.empty())
        value.fail("expected at least one note");
    return pattern;
}

} // namespace engine
