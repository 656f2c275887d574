/*
 * Checks AES encoding against known cipher texts, and the file helper against real files in the
 * persistent data folder. Both report failure by their result: AES gives the empty text, while the
 * file calls give a false result and also log an error.
 */
#include "data/FileHelper.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace CorvaneHelper {
namespace {

const std::string iv = "AAECAwQFBgcICQoLDA0ODw==";
const std::string plainText = R"({"m_name":"광산","m_id":3})";

// From `openssl enc -aes-N-cbc -K 101112... -iv 000102...0f -a -A`.
const std::pair<std::string, std::string> cipherTexts[] = {
    {"EBESExQVFhcYGRobHB0eHw==", "OVqEW4qWsNTNGGoUh0WZx0LjwUYr7w9V7P3QIAPMkF0="},
    {"EBESExQVFhcYGRobHB0eHyAhIiMkJSYn", "oUZ4YEo3SEbmOhmFipYevALunXDxfvHAiJV5TiD0+XA="},
    {"EBESExQVFhcYGRobHB0eHyAhIiMkJSYnKCkqKywtLi8=", "qM0hQJgv0yLNucvgf4DAUYAWE4qLL/BcSFkBKssKoC0="},
};

TEST(CryptoTest, AgreesWithTheOpensslCommandForEveryKeyLength)
{
    for (const auto& [key, cipherText] : cipherTexts) {
        EXPECT_EQ(AES::Encode(plainText, {iv, key}), cipherText);
        // The added newline shows that decoding tolerates a line end after the Base64 text.
        EXPECT_EQ(AES::Decode(cipherText + '\n', {iv, key}), plainText);
    }
}

TEST(CryptoTest, EveryFailureGivesTheEmptyText)
{
    const auto& [key, cipherText] = cipherTexts[0];
    // Cutting four Base64 characters removes three bytes, which leaves 29 of 32 and so no whole
    // number of 16-byte blocks.
    for (const std::string& damaged :
         {std::string(), std::string("not Base64!?"), std::string("===="), cipherText.substr(4)})
        EXPECT_EQ(AES::Decode(damaged, {iv, key}), "") << damaged;
    EXPECT_EQ(AES::Decode(cipherText, {iv, cipherTexts[1].first}), "");
    // Empty input also encodes to the empty text, so that result alone does not tell a caller that
    // something failed.
    EXPECT_EQ(AES::Encode("", {iv, key}), "");
    EXPECT_EQ(AES::Encode(plainText, {"AAAA", key}), "");
    EXPECT_EQ(AES::Encode(plainText, {iv, "AAAA"}), "");
}

using FileHelperTest = EngineTest;

TEST_F(FileHelperTest, ReadsWritesAndListsFilesAndLogsFailures)
{
    const auto path = FileHelper::makePersistentDataPath;
    std::filesystem::create_directories(path("files/inner"));
    // The leading bytes are the UTF-8 byte order mark, which reading strips. A text that began
    // with a hex digit would be swallowed by the last escape.
    ASSERT_TRUE(FileHelper::writeStream(path("files/b.txt"), "\xEF\xBB\xBFtext"));
    ASSERT_TRUE(FileHelper::writeStream(path("files/b.meta"), "skipped"));
    ASSERT_TRUE(FileHelper::writeJson(path("files/a.json"), Vec2(1, 2), true));

    EXPECT_EQ(FileHelper::readStream(path("files/b.txt")), "text");
    EXPECT_EQ(FileHelper::readJson<Vec2>(path("files/a.json")), Vec2(1, 2));
    // The listing drops extensions, skips the excluded .meta file and leaves out the folder
    // "inner".
    EXPECT_THAT(FileHelper::getFiles(path("files"), true, {".meta"}), testing::ElementsAre("a", "b"));

    EXPECT_FALSE(FileHelper::readStream(path("missing.txt")));
    // Writing does not create the missing parent folder.
    EXPECT_FALSE(FileHelper::writeStream(path("nowhere/c.txt"), "text"));
    EXPECT_THAT(takeErrors(), testing::ContainsRegex("missing.txt.*nowhere"));
}

} // namespace
} // namespace CorvaneHelper
