/*
 * Encrypts and decrypts text with AES-CBC through OpenSSL, carrying the cipher text as Base64.
 * Encode and Decode both pass through runCipher, where the key and vector are decoded and checked;
 * the helpers signal every failure with an empty string. Crypto::seal and unseal sit on top, pass
 * text through unchanged for an empty pair, and turn those empty results into DataError.
 */
#include "data/Crypto.h"

#include <openssl/evp.h>

namespace CorvaneHelper {
namespace {

constexpr std::size_t blockSize = 16;

enum class eDirection { Decrypt, Encrypt };

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toBase64(std::string_view bytes)
{
    // Every 3 bytes, or part of 3, become 4 characters, plus one for the terminator that
    // EVP_EncodeBlock writes. For 5 bytes that is 2 * 4 + 1 = 9, and the returned length, 8, trims
    // the terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

/// Skips white space. Empty for anything that is not Base64.
std::string fromBase64(std::string_view input)
{
    std::string text(input);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Without a '=' find gives npos, which min brings down to the size, so the padding is 0.
    const std::size_t paddingStart = std::min(text.find('='), text.size());
    const std::size_t padding = text.size() - paddingStart;
    if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of('=', paddingStart) != std::string::npos)
        return {};

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size())) != std::ssize(bytes))
        return {};
    // EVP_DecodeBlock counts padding as zero bytes. "TWE=" decodes to 3 bytes, and dropping 1
    // leaves "Ma".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

const EVP_CIPHER* cipherFor(std::string_view key)
{
    // The decoded key's length in bytes picks the AES variant; other lengths give null, which
    // runCipher refuses.
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

std::string runCipher(std::string_view input, const Crypto& crypto, eDirection direction)
{
    const std::string iv = fromBase64(crypto.iv);
    const std::string key = fromBase64(crypto.key);
    const EVP_CIPHER* cipher = cipherFor(key);
    if (input.empty() || !cipher || iv.size() != blockSize)
        return {};

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // PKCS7 adds 1 to 16 bytes, so one spare block is enough: 16 bytes encrypt to 32, and 20 also
    // to 32.
    std::string output(input.size() + blockSize, '\0');
    int length = 0;
    int tailLength = 0;
    const bool isDone =
        context
        && EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), bytesOf(iv),
                             direction == eDirection::Encrypt)
        && EVP_CipherUpdate(context.get(), bufferOf(output), &length, bytesOf(input), static_cast<int>(input.size()))
        && EVP_CipherFinal_ex(context.get(), bufferOf(output) + length, &tailLength);
    // On failure everything is dropped, including what the update step had already written.
    output.resize(isDone ? length + tailLength : 0);
    return output;
}

} // namespace

std::string AES::Encode(std::string_view plainText, const Crypto& crypto)
{
    return toBase64(runCipher(plainText, crypto, eDirection::Encrypt));
}

std::string AES::Decode(std::string_view cipherText, const Crypto& crypto)
{
    return runCipher(fromBase64(cipherText), crypto, eDirection::Decrypt);
}

std::string Crypto::seal(std::string_view plainText) const
{
    if (isEmpty())
        return std::string(plainText);
    // Empty plain text also encodes to an empty string, so only an empty result from non-empty
    // text counts as an error.
    std::string sealed = AES::Encode(plainText, *this);
    if (sealed.empty() && !plainText.empty())
        throw DataError("the cipher pair is malformed");
    return sealed;
}

std::string Crypto::unseal(std::string_view storedText) const
{
    if (storedText.empty())
        throw DataError("it is empty");
    if (isEmpty())
        return std::string(storedText);
    std::string plainText = AES::Decode(storedText, *this);
    if (plainText.empty())
        throw DataError("it is damaged or encrypted with another key");
    return plainText;
}

} // namespace CorvaneHelper
