// Requests sent past the screens, to set a scene up.

#include "server/Requests.h"
#include "playtest/Player.h"

using namespace orefall;

namespace playtest {
namespace {

// The protocol is looked up by its enum name and passed on as its number, with the fields beside
// it.
const Command send("request PROTOCOL [JSON]", "Sends a request with these fields and prints the answer",
                   [](Player&, Words& words) {
                       const std::string& name = words.text();
                       const std::optional<eLocalProtocol> protocol = parseEnum<eLocalProtocol>(name);
                       if (!protocol)
                           throw Failure("there is no protocol '" + name + "'");
                       // Tested before `instance()` is called, so a request sent too early fails
                       // with a plain reason.
                       if (LocalDataHelper::isNullInstance())
                           throw Failure("the game has not started yet");
                       // With no second word the fields are an empty map.
                       const Value fields = Value::parseJson(words.isEmpty() ? "{}" : words.text());
                       const Value answer = LocalDataHelper::instance()->requestByFields(toInt(*protocol), fields);
                       // The precision in the format cuts a longer answer at 2000 characters.
                       fmt::print("{:.2000}\n", answer.toJson());
                   });

} // namespace
} // namespace playtest
