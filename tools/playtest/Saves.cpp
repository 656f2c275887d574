// Reading the save as it is stored, which is what a player would find after a kill.

#include "data/settings/AppSettings.h"
#include "framework/numbers/BigInteger.h"
#include "platform/Device.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

#include <fstream>

using namespace orefall;

namespace playtest {
namespace {

// The one form in which stored values are compared. A map with an `m_strBigInteger` counts as that
// member's text, so an amount reads as its digits; what is neither that nor text counts as its
// JSON, so the number 101 equals the script's word `101`.
std::string textOf(const Value& value)
{
    if (const Value* money = value.isMap() ? value.find("m_strBigInteger") : nullptr)
        return money->asText();
    return value.isText() ? value.asText() : value.toJson();
}

/// None when nothing is stored under that name.
std::optional<Value> readRecord(const std::string& name)
{
    const auto& entries = platform::Device::preferences().entries();
    const auto found = entries.find(name);
    if (found == entries.end())
        return std::nullopt;
    // The type of the entry decides how it is read: text is unsealed and parsed as JSON, anything
    // else is read as a whole number.
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        try {
            return Value::parseJson(AESSettings::instance()->localData.unseal(*text));
        } catch (const DataError&) {
            // A `DataError` from the unsealing or from the parsing becomes ordinary text, so a
            // script can test for it with `saved NAME = damaged`.
            return Value("damaged");
        }
    }
    return toValue(platform::Device::preferences().getInt(name));
}

/// The shallowest part of `root` that `step` picks: a member by name, a list's item by index, or the map in which
/// `member=value` holds.
const Value* findStep(const Value& root, const std::string& step)
{
    // Without an equals sign this is `npos`, and the `substr` below then yields the whole step as
    // the member's name.
    const std::size_t equals = step.find('=');
    // A queue makes the search go level by level, which is why the shallowest fit wins. It grows
    // while it is walked, so the loop goes by index. The pointers lead into `root`, which has to
    // outlive the result.
    std::vector<const Value*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Value& value = *queue[i];
        if (value.isList()) {
            for (std::size_t index = 0; const Value& item : value.asList()) {
                // A list too short for the index does not end the search: its items are queued and
                // the lists inside them are tried next.
                if (std::to_string(index++) == step)
                    return &item;
                queue.push_back(&item);
            }
        } else if (value.isMap()) {
            const Value* member = value.find(step.substr(0, equals));
            if (member && equals == std::string::npos)
                return member;
            // Returns the map and not the member, so the next step can read its neighbours:
            // `m_id=101` finds the map whose `m_id` is 101, and `m_level` is then looked up in
            // that map.
            if (member && textOf(*member) == step.substr(equals + 1))
                return &value;
            for (const Value::Member& inner : value.asMap())
                queue.push_back(&inner.value);
        }
    }
    return nullptr;
}

// The first step names the record and each later one narrows the value:
// `Barracks.m_id=101.m_level` reads the record `Barracks`, finds the map with that id, then its
// level. Steps end at a dot, so neither a name nor a compared value can contain one.
std::string readSaved(const std::string& path)
{
    std::istringstream steps(path);
    std::string step;
    std::getline(steps, step, '.');
    // Has to live until the return, because `value` points into it.
    const std::optional<Value> record = readRecord(step);
    const Value* value = record ? &*record : nullptr;
    while (value && std::getline(steps, step, '.')) {
        // Ends the path at once, whatever follows. On a value that is no list, `count` is searched
        // for like any other step.
        if (step == "count" && value->isList())
            return std::to_string(value->asList().size());
        value = findStep(*value, step);
    }
    // A missing record and a step that finds nothing give the same word, so `= absent` covers
    // both.
    return value ? textOf(*value) : "absent";
}

/// Beside the save, so that it outlasts a restart.
std::filesystem::path memoryFile(const std::string& name)
{
    return platform::Device::dataFolder() / ("playtest-remembered-" + name);
}

/// A literal, or `$name` with an optional `+N` or `-N`.
std::string readOperand(Words& words)
{
    std::string text = words.text();
    if (!text.starts_with('$'))
        return text;
    // The first line of the file replaces the `$name` in `text`.
    if (std::ifstream file(memoryFile(text.substr(1))); !std::getline(file, text))
        throw Failure("nothing is remembered under that name");
    // The offset is a word of its own, after a blank. With 41 remembered, `$before +1` gives 42.
    if (!words.isNumberNext())
        return text;
    // With an offset the remembered text has to be an amount; without one it may be any text.
    return (BigInteger::tryParse(text).value() + BigInteger::fromDouble(words.number())).toString();
}

/// The whole amount that a money text stands for, as digits: "1,234" or "3.01A", where each unit letter counts
/// thousands (A, B, ... Z, then AA). What is shown is all that is known, so the digits cut off count as zeros.
std::string readShownAmount(std::string_view shown)
{
    std::string digits;
    std::size_t decimals = 0;
    bool isAfterPoint = false;
    std::string unit;
    for (const char c : shown) {
        if (c >= '0' && c <= '9') {
            digits += c;
            // Counts the digits after the point, which later take the place of zeros: "3.01A"
            // leaves the digits 301 and two decimals.
            decimals += isAfterPoint ? 1 : 0;
        } else if (c == '.') {
            isAfterPoint = true;
        } else if (c >= 'A' && c <= 'Z') {
            unit += c;
        } else if (c != ',') {
            throw Failure("'" + std::string(shown) + "' is no amount");
        }
    }
    // The number of thousands that the unit stands for: none without a unit, 1 for A, 26 for Z, 27
    // for AA, 28 for AB.
    std::size_t thousands = 0;
    if (unit.size() == 1)
        thousands = 1 + (unit[0] - 'A');
    else if (unit.size() == 2)
        thousands = 27 + (unit[0] - 'A') * 26 + (unit[1] - 'A');
    // More decimals than the unit has zeros would leave a fraction, and would make the count of
    // zeros below wrap around, as it is unsigned.
    if (digits.empty() || unit.size() > 2 || decimals > thousands * 3 || (decimals > 0 && unit.empty()))
        throw Failure("'" + std::string(shown) + "' is no amount");
    // "3.01A" has 3 - 2 = 1 zero to add and becomes 3010. The way through `BigInteger` writes the
    // digits as `readOperand` does after an offset, which matters because `=` compares texts.
    return BigInteger::tryParse(digits + std::string(thousands * 3 - decimals, '0')).value().toString();
}

/// The amount on the one visible label on or below the target.
std::string readShown(Words& words)
{
    std::vector<std::string> shown;
    for (const engine::Ref<engine::Node>& node : Target(words).matches()) {
        for (const engine::Ref<engine::Label>& label : node->findAllInChildren<engine::Label>()) {
            if (label->isVisible() && !label->plainText().empty())
                shown.push_back(label->plainText());
        }
    }
    // No label fails just as several do, since neither tells which amount is meant.
    if (shown.size() != 1)
        throw Failure(fmt::format("{} labels show something there, not one", shown.size()));
    return readShownAmount(shown.front());
}

// Equality compares the texts, so it also works for words such as `absent`. The order needs two
// amounts: if either side does not parse, the relation is false and nothing is thrown.
bool compare(const std::string& left, const std::string& relation, const std::string& right)
{
    if (relation == "=" || relation == "!=")
        return (left == right) == (relation == "=");
    const auto a = BigInteger::tryParse(left);
    const auto b = BigInteger::tryParse(right);
    if (relation == "<" || relation == "<=")
        return a && b && (*a < *b || (relation == "<=" && *a == *b));
    if (relation == ">" || relation == ">=")
        return a && b && (*a > *b || (relation == ">=" && *a == *b));
    throw Failure("expected one of = != < <= > >=, found '" + relation + "'");
}

// Unlike `saved`, this takes a record's name and no path, and prints the whole record as JSON.
const Command record("record NAME", "Prints a stored record", [](Player&, Words& words) {
    const std::optional<Value> stored = readRecord(words.text());
    fmt::print("{}\n", stored ? stored->toJson() : "absent");
});

// The name comes first and the path second; the statements read the words in that order. Whatever
// `readSaved` returns is kept, even `absent`.
const Command remember("remember NAME PATH", "Keeps a stored value as $NAME", [](Player&, Words& words) {
    std::ofstream file(memoryFile(words.text()));
    file << readSaved(words.text()) << '\n';
});

// Keeps the digits and not the text shown, so 3.01A is stored as 3010 and can take an offset
// later.
const Command note("note NAME NODE", "Keeps the amount that a label shows, such as 3.01A, as $NAME",
                   [](Player&, Words& words) {
                       const std::string name = words.text();
                       std::ofstream file(memoryFile(name));
                       file << readShown(words) << '\n';
                   });

const Command damage("damage NAME", "Cuts a stored record in half; follow it with `restart kill`",
                     [](Player&, Words& words) {
                         const std::string name = words.text();
                         platform::Preferences& store = platform::Device::preferences();
                         // Read and written as the stored text, without unsealing it. An odd
                         // length is rounded down: 101 characters leave 50.
                         const std::string text = store.getText(name);
                         store.set(name, text.substr(0, text.size() / 2));
                     });

const Command wipe("wipe", "Empties the save, as a new device would have it; follow it with `restart kill`",
                   [](Player&, Words&) {
                       platform::Preferences& store = platform::Device::preferences();
                       // An empty optional marks a name for removal. The names are gathered first
                       // and committed together, so the entries do not change while they are
                       // walked.
                       platform::Preferences::Changes removals;
                       for (const auto& [name, entry] : store.entries())
                           removals[name] = std::nullopt;
                       store.commit(removals);
                   });

// Reads path, relation and value in separate statements, because their order in the line is the
// order in which they must be taken. With 2 remembered as `before`, the usage line's example asks
// for a level of at least 3.
const Condition saved("saved PATH RELATION VALUE",
                      "saved Barracks.m_id=101.m_level >= $before +1; see docs/journeys.md", [](Words& words) {
                          const std::string found = readSaved(words.text());
                          const std::string& relation = words.text();
                          const std::string wanted = readOperand(words);
                          return Verdict{compare(found, relation, wanted), "it is " + found + ", against " + wanted};
                      });

// The label's amount has zeros where digits were cut off, so 3.01A counts as 3010 even if the
// player owns 3014. Compare with an amount kept by `note` rather than with an exact one from the
// save when equality matters.
const Condition shows("shows NODE RELATION VALUE", "shows Gold > $before +100: the amount that a label shows",
                      [](Words& words) {
                          const std::string found = readShown(words);
                          const std::string& relation = words.text();
                          const std::string wanted = readOperand(words);
                          return Verdict{compare(found, relation, wanted), "it shows " + found + ", against " + wanted};
                      });

} // namespace
} // namespace playtest
