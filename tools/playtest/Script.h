#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// Something that a script asked for did not happen, or the script itself is wrong.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A word of a script. One in double quotes may hold blanks; so may JSON, which runs to the end of its line.
struct Word {
    std::string text;
    bool isQuoted = false;
};

/// The words of a line that are still to be read. Each reader throws `Failure` when the next word is not of its kind.
class Words {
public:
    explicit Words(std::span<const Word> words) : m_words(words) {}

    bool isEmpty() const { return m_words.empty(); }
    bool isNumberNext() const;
    /// Takes the next word if it is that one.
    bool accept(std::string_view keyword);
    const Word& word();
    const std::string& text() { return word().text; }
    double number();
    double numberOr(double fallback) { return isNumberNext() ? number() : fallback; }

private:
    std::span<const Word> m_words;
};

template <class Enum>
Enum readEnum(Words& words)
{
    const std::string& name = words.text();
    if (const std::optional<Enum> value = engine::parseEnum<Enum>(name))
        return *value;
    throw Failure("'" + name + "' is no " + engine::typeName(typeid(Enum)));
}

struct ScriptLine {
    /// "file:line".
    std::string place;
    std::string source;
    std::vector<Word> words;
};

/// The commands of a script, with its `include` lines replaced by theirs.
std::vector<ScriptLine> readScript(const std::filesystem::path& file);

} // namespace playtest
