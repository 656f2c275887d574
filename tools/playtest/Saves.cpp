// Reading the save as it is stored, which is what a player would find after a kill.

#include "data/settings/AppSettings.h"
#include "framework/numbers/BigInteger.h"
#include "platform/Device.h"
#include "playtest/Player.h"

#include <fstream>

using namespace orefall;

namespace playtest {
namespace {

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
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        try {
            return Value::parseJson(AESSettings::instance()->localData.unseal(*text));
        } catch (const DataError&) {
            return Value("damaged");
        }
    }
    return toValue(platform::Device::preferences().getInt(name));
}

/// The shallowest part of `root` that `step` picks: a member by name, a list's item by index, or the map in which
/// `member=value` holds.
const Value* findStep(const Value& root, const std::string& step)
{
    const std::size_t equals = step.find('=');
    std::vector<const Value*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Value& value = *queue[i];
        if (value.isList()) {
            for (std::size_t index = 0; const Value& item : value.asList()) {
                if (std::to_string(index++) == step)
                    return &item;
                queue.push_back(&item);
            }
        } else if (value.isMap()) {
            const Value* member = value.find(step.substr(0, equals));
            if (member && equals == std::string::npos)
                return member;
            if (member && textOf(*member) == step.substr(equals + 1))
                return &value;
            for (const Value::Member& inner : value.asMap())
                queue.push_back(&inner.value);
        }
    }
    return nullptr;
}

std::string readSaved(const std::string& path)
{
    std::istringstream steps(path);
    std::string step;
    std::getline(steps, step, '.');
    const std::optional<Value> record = readRecord(step);
    const Value* value = record ? &*record : nullptr;
    while (value && std::getline(steps, step, '.')) {
        if (step == "count" && value->isList())
            return std::to_string(value->asList().size());
        value = findStep(*value, step);
    }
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
    if (std::ifstream file(memoryFile(text.substr(1))); !std::getline(file, text))
        throw Failure("nothing is remembered under that name");
    if (!words.isNumberNext())
        return text;
    return (BigInteger::tryParse(text).value() + BigInteger::fromDouble(words.number())).toString();
}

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

const Command record("record NAME", "Prints a stored record", [](Player&, Words& words) {
    const std::optional<Value> stored = readRecord(words.text());
    fmt::print("{}\n", stored ? stored->toJson() : "absent");
});

const Command remember("remember NAME PATH", "Keeps a stored value as $NAME", [](Player&, Words& words) {
    std::ofstream file(memoryFile(words.text()));
    file << readSaved(words.text()) << '\n';
});

const Command damage("damage NAME", "Cuts a stored record in half; follow it with `restart kill`",
                     [](Player&, Words& words) {
                         const std::string name = words.text();
                         platform::Preferences& store = platform::Device::preferences();
                         const std::string text = store.getText(name);
                         store.set(name, text.substr(0, text.size() / 2));
                     });

const Command wipe("wipe", "Empties the save, as a new device would have it; follow it with `restart kill`",
                   [](Player&, Words&) {
                       platform::Preferences& store = platform::Device::preferences();
                       platform::Preferences::Changes removals;
                       for (const auto& [name, entry] : store.entries())
                           removals[name] = std::nullopt;
                       store.commit(removals);
                   });

const Condition saved("saved PATH RELATION VALUE",
                      "saved Barracks.m_id=101.m_level >= $before +1; see docs/journeys.md", [](Words& words) {
                          const std::string found = readSaved(words.text());
                          const std::string& relation = words.text();
                          const std::string wanted = readOperand(words);
                          return Verdict{compare(found, relation, wanted), "it is " + found + ", against " + wanted};
                      });

} // namespace
} // namespace playtest
