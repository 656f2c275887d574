#pragma once

#include "data/Crypto.h"

namespace CorvaneHelper {

/// Turns records that `describe` their fields into JSON text and back, through the cipher when a pair is given.
class JsonHelper {
public:
    template <class T>
    static std::string toJson(const T& record, const Crypto& crypto = {}, bool prettyPrint = false)
    {
        return crypto.seal(engine::toValue(record).toJson(prettyPrint));
    }

    /// Absent members keep their defaults and unknown ones are ignored. Throws `DataError` for a damaged text.
    template <class T>
    static T fromJson(std::string_view text, const Crypto& crypto = {})
    {
        T record{};
        fromValue(Value::parseJson(crypto.unseal(text)), record, ReadContext::eUnknownFields::Ignore);
        return record;
    }
};

} // namespace CorvaneHelper
