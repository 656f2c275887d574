/*
 * Turns a script into a flat list of commands and hands out their words one by one. A line first
 * has its `$NAME` marks replaced, is then split into words, and is either kept with its place or,
 * for an `include`, replaced by the lines of that file, read the same way one level deeper.
 * `Words` is a view that moves along such a list, so the list has to outlive it.
 */
#include "playtest/Script.h"

#include <charconv>
#include <fstream>

namespace playtest {

namespace {

// Bounds the recursion of `append`, so a file that includes itself ends in a `Failure`.
constexpr int maxIncludeDepth = 16;

// The whole word has to be a number, so `12px` is none, and neither is a quoted "12". The leading
// plus is skipped because `from_chars` does not take one.
std::optional<double> parseNumber(const Word& word)
{
    const std::string_view digits = std::string_view(word.text).substr(word.text.starts_with('+'));
    double number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    return !word.isQuoted && error == std::errc() && end == digits.end() ? std::optional(number) : std::nullopt;
}

// A `#` starts a comment only where a word would begin; `a#b` is one word.
std::vector<Word> split(std::string_view line, const std::string& place)
{
    std::vector<Word> words;
    for (std::size_t start = 0; (start = line.find_first_not_of(" \t\r", start)) != line.npos && line[start] != '#';) {
        const bool isQuoted = line[start] == '"';
        // `++start` steps past the opening quote. The other two cases end at the line's size at
        // the latest, so `npos` can only mean a quote left open.
        const std::size_t end = isQuoted           ? line.find('"', ++start)
                              : line[start] == '{' ? line.size()
                                                   : std::min(line.find_first_of(" \t\r", start), line.size());
        if (end == line.npos)
            throw Failure(place + ": the quotes are not closed");
        words.push_back({std::string(line.substr(start, end - start)), isQuoted});
        // Steps past the closing quote as well.
        start = end + isQuoted;
    }
    return words;
}

/// The `NAME=VALUE` words after an included file's name, which stand for `$NAME` in its lines.
using Arguments = std::vector<std::pair<std::string, std::string>>;

// Works on the raw line, so a value with blanks splits into several words unless the script quotes
// the mark. Marks without an argument stay, which leaves `$before` to be read as a remembered
// value.
std::string substituted(std::string line, const Arguments& arguments)
{
    for (const auto& [name, value] : arguments) {
        const std::string mark = '$' + name;
        // Goes on after the inserted value, so a value that contains its own mark cannot loop for
        // ever.
        for (std::size_t at = 0; (at = line.find(mark, at)) != line.npos; at += value.size())
            line.replace(at, mark.size(), value);
    }
    return line;
}

void append(std::vector<ScriptLine>& script, const std::filesystem::path& file, const Arguments& arguments, int depth)
{
    std::ifstream stream(file);
    if (!stream || depth > maxIncludeDepth)
        throw Failure(file.string() + (stream ? " includes itself" : " cannot be read"));
    int number = 0;
    for (std::string read; std::getline(stream, read);) {
        const std::string source = substituted(read, arguments);
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        std::vector<Word> words = split(source, place);
        if (words.size() >= 2 && words[0].text == "include") {
            Arguments passed = arguments;
            for (const Word& word : std::span(words).subspan(2)) {
                const std::size_t equals = word.text.find('=');
                if (equals == std::string::npos || equals == 0)
                    throw Failure(place + ": expected NAME=VALUE after the file, found '" + word.text + "'");
                // Longer names first, so that $hub is not read as $h followed by "ub".
                passed.emplace_back(word.text.substr(0, equals), word.text.substr(equals + 1));
            }
            std::ranges::stable_sort(passed, std::greater{}, [](const auto& pair) { return pair.first.size(); });
            // A path is tried beside the including file first, and otherwise taken as it is
            // written.
            const auto beside = (file.parent_path() / words[1].text).lexically_normal();
            append(script, exists(beside) ? beside : std::filesystem::path(words[1].text), passed, depth + 1);
        } else if (!words.empty()) {
            script.push_back({place, source, std::move(words)});
        }
    }
}

} // namespace

bool Words::isNumberNext() const
{
    return !isEmpty() && parseNumber(m_words.front());
}

// A quoted word is text and never a keyword, and a word that does not fit stays unread.
bool Words::accept(std::string_view keyword)
{
    if (isEmpty() || m_words.front().isQuoted || m_words.front().text != keyword)
        return false;
    word();
    return true;
}

const Word& Words::word()
{
    if (isEmpty())
        throw Failure("the command needs another word");
    // The returned reference is to the script's own word, so it stays valid when the view moves
    // on.
    return std::exchange(m_words, m_words.subspan(1)).front();
}

double Words::number()
{
    const Word& next = word();
    if (const std::optional<double> number = parseNumber(next))
        return *number;
    throw Failure("expected a number, found '" + next.text + "'");
}

std::vector<ScriptLine> readScript(const std::filesystem::path& file)
{
    std::vector<ScriptLine> script;
    append(script, file, {}, 0);
    return script;
}

} // namespace playtest
