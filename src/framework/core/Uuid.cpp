/*
 * Prints and stores a Uuid as its bare number, and makes ids from the clock, from random
 * characters or from a counter. That counter is the only state here, and a frame reset makes it
 * start again at 1.
 */
#include "framework/core/Uuid.h"

#include "engine/core/Random.h"
#include "engine/scene/Frame.h"

namespace CorvaneHelper {

namespace {
int lastInstanceId = 0;
[[maybe_unused]] const bool isResetAdded = Frame::addResetHook([] { lastInstanceId = 0; });
} // namespace

std::ostream& operator<<(std::ostream& stream, Uuid uuid)
{
    return stream << uuid.value();
}

std::int64_t UUID::makeByTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string UUID::generateString()
{
    constexpr int length = 12;
    std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A shuffle stopped after 12 places: each place swaps with itself or a later one, so a
    // character once placed stays put and can't be drawn again.
    for (int i = 0; i < length; ++i)
        std::swap(characters[i], characters[Random::game().range(i, static_cast<int>(characters.size()))]);
    return characters.substr(0, length);
}

int StaticInstanceID::get()
{
    return ++lastInstanceId;
}

} // namespace CorvaneHelper

namespace engine {

using CorvaneHelper::Uuid;

void Codec<Uuid>::read(const Value& value, Uuid& field, ReadContext&)
{
    field = Uuid(value.asInt());
}

Value Codec<Uuid>::write(const Uuid& field)
{
    return Value(field.value());
}

} // namespace engine
