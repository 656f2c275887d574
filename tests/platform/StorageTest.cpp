/*
 * Checks that stored preferences stay whole across restarts, killed processes and damaged files,
 * and that a data folder has one holder at a time. Some tests put DatabasePreferences straight on
 * a file, where a new object on the same path stands for a restart. Others go through Device::open
 * and the folder it holds.
 */
#include "platform/desktop/Storage.h"
#include "engine/scene/Frame.h"
#include "platform/Device.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public engine::EngineTest {
protected:
    // Must stay the first member: members are initialised in order of declaration, and both paths
    // below are built from it.
    DataFolder m_scratch;
    const std::filesystem::path m_folder = m_scratch.path() / "data";
    const std::filesystem::path m_file = m_scratch.path() / "store.db";
};

TEST_F(StorageTest, EntriesKeepTheirKindAndValueAcrossARestart)
{
    // The length is given because the text contains a zero byte, at which it would otherwise end:
    // 31 visible characters, the zero byte and 0xff make 33.
    const std::string awkward("a'); DROP TABLE preferences; --\0\xff", 33);
    DatabasePreferences(m_file).commit(
        {{"int", -7}, {"float", 2.0f}, {"digits", "12"}, {awkward, awkward}, {"gone", 1}});
    // nullopt removes an entry, while an empty text is a value and stays. Each temporary closes
    // the file at the end of its statement.
    DatabasePreferences(m_file).commit({{"gone", std::nullopt}, {"empty", ""}});

    const DatabasePreferences reopened(m_file);
    const Preferences::Entries expected{
        {"int", -7}, {"float", 2.0f}, {"digits", "12"}, {awkward, awkward}, {"empty", ""}};
    EXPECT_EQ(reopened.entries(), expected);
    // "digits" holds the text "12", which is not converted, so the fallback 5 comes back.
    EXPECT_EQ(reopened.getInt("digits", 5), 5);
}

TEST_F(StorageTest, AProcessKilledInMidCommitLeavesAllOrNone)
{
    constexpr int entryCount = 40;
    // Neighbouring generations differ in their letter, 1 giving 'b' and 2 giving 'c', so a mixture
    // of two commits shows.
    const auto textOf = [](int generation) { return std::string(60'000, static_cast<char>('a' + generation % 26)); };
    const auto commitForever = [&](int progressPipe) {
        DatabasePreferences store(m_file);
        for (int generation = store.getInt("generation") + 1;; ++generation) {
            Preferences::Changes changes{{"generation", generation}};
            for (int i = 0; i < entryCount; ++i)
                changes[std::to_string(i)] = textOf(generation);
            store.commit(changes);
            // The mark is sent after commit() returns, so the parent knows that at least one
            // commit of this round is complete.
            if (write(progressPipe, "+", 1) != 1)
                _exit(1);
        }
    };

    int lastGeneration = 0;
    for (int round = 0; round < 12; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            engine::guarded([&] { commitForever(progress[1]); });
            // The child must not return into the test runner, where it would carry on as a second
            // copy of the tests.
            _exit(1);
        }
        // With the parent's copy of the write end closed, read() returns 0 if the child dies early
        // instead of waiting forever.
        close(progress[1]);
        char mark = 0;
        EXPECT_EQ(read(progress[0], &mark, 1), 1);
        // The wait grows from 0 to 7.7 milliseconds over the rounds, so the kill falls at
        // different points of the later commits.
        usleep(700 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(progress[0]);

        const DatabasePreferences store(m_file);
        const int generation = store.getInt("generation");
        // If the last round left 5, this writer began at 6 and its mark proves that 6 was
        // committed, so less than 6 means a loss.
        EXPECT_GT(generation, std::exchange(lastGeneration, generation)) << "a finished commit was lost";
        for (int i = 0; i < entryCount; ++i)
            ASSERT_TRUE(store.getText(std::to_string(i)) == textOf(generation)) << "entry " << i;
    }
}

TEST_F(StorageTest, ADamagedFileIsReportedAndLeftAlone)
{
    const std::string junk(5000, 'x');
    std::ofstream(m_file) << junk;
    EXPECT_THAT([&] { DatabasePreferences store(m_file); }, ThrowsMessage<DamagedStoreError>(HasSubstr("store.db")));
    EXPECT_EQ(std::filesystem::file_size(m_file), junk.size());
}

TEST_F(StorageTest, AFolderThatIsInUseOrCannotBeMadeIsRefused)
{
    // m_scratch already holds this folder, so opening it again meets the fixture's own hold.
    EXPECT_THAT([&] { Device::open(m_scratch.path()); }, ThrowsMessage<StorageError>(HasSubstr("another copy")));
    std::ofstream(m_file) << "a file";
    EXPECT_THAT([&] { Device::open(m_file / "below"); }, ThrowsMessage<StorageError>(HasSubstr("below")));
}

TEST_F(StorageTest, AResetLetsGoOfTheFolderAndStartsAfreshInMemory)
{
    Device::open(m_folder);
    Device::preferences().set("level", 3);
    Device::tell("network", "fail");

    engine::Frame::reset();
    EXPECT_FALSE(Device::preferences().has("level"));
    EXPECT_TRUE(Device::network().isReachable());
    // The temporary can take the folder only if the reset released it, and gives it up again
    // before the device reopens it.
    EXPECT_NO_THROW(DataFolder{m_folder});

    Device::open(m_folder);
    EXPECT_EQ(Device::preferences().getInt("level"), 3);
}

} // namespace
} // namespace platform
