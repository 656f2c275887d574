/*
 * Checks which log entries become a mail report and how the report is encrypted when a key pair is
 * given.
 */
#include "data/ExceptionHelper.h"

#include "platform/Device.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace CorvaneHelper {
namespace {

using ExceptionReports = EngineTest;

// Sends the mail where a message box would open, so a test sees the finished link without any
// input.
struct MailingReporter : ExceptionHelper<MailingReporter> {
    void openSendMailMsgBox(const std::string& condition, const std::string& stackTrace) override
    {
        sendMail(condition, stackTrace, "");
    }
};

TEST_F(ExceptionReports, OnlyExceptionEntriesAreReported)
{
    MailingReporter::instance()->initialize("help@example.org", {});
    Log::error("mild");
    Log::exception("grave");
    takeErrors();
    // ElementsAre with one matcher demands exactly one link, so a report for "mild" would fail
    // here too.
    EXPECT_THAT(platform::Device::calls("links"), testing::ElementsAre(testing::ContainsRegex(
                                                      "mailto:help@example.org.*exception&body=.*%0Agrave%0A[^%]")));
}

TEST_F(ExceptionReports, AKeyPairEncryptsTheReport)
{
    const Crypto pair{"AAAAAAAAAAAAAAAAAAAAAA==", "AQEBAQEBAQEBAQEBAQEBAQ=="};
    MailingReporter::instance()->initialize("", pair);
    // The whole report is sealed as one text, so decoding it with the same pair gives back the
    // plain lines.
    EXPECT_THAT(AES::Decode(MailingReporter::instance()->stackTraceToString("grave", "trace"), pair),
                testing::EndsWith("\n\ngrave\ntrace\n\nFrom Android\n"));
}

} // namespace
} // namespace CorvaneHelper
