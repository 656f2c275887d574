#pragma once

#include "engine/core/Fields.h"
#include "framework/Framework.h"

namespace CorvaneHelper {

/// A cipher's initialisation vector and key, both Base64. An empty pair means no encryption wherever it is passed.
struct Crypto {
    std::string iv;
    std::string key;

    static Crypto empty() { return {}; }
    bool isEmpty() const { return iv.empty() || key.empty(); }
    void describe(Fields& fields) { fields("iv", iv)("key", key); }

    /// The text as it is stored under this pair. Throws `DataError` for a malformed pair.
    std::string seal(std::string_view plainText) const;
    /// The reverse; throws `DataError` for a text that is empty, damaged or sealed under another pair.
    std::string unseal(std::string_view storedText) const;
};

/// AES-CBC with PKCS7 padding between plain text and Base64. Empty input and every failure give the empty text.
class AES {
public:
    static std::string Encode(std::string_view plainText, const Crypto& crypto);
    static std::string Decode(std::string_view cipherText, const Crypto& crypto);
};

} // namespace CorvaneHelper
