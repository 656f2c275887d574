// libFuzzer's entry points for everything that reads text from outside. A reader may refuse its input with a
// `DataError`; any other failure is a finding. See docs/testing.md.

#include "data/settings/AppSettings.h"
#include "data/tables/GameTableHelper.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "server/LocalGameServer.h"
#include "server/protocols/LoginProtocols.h"

#include <fstream>

using namespace orefall;

namespace {

using Seeds = std::vector<std::string>;

// Each reader pairs a source of starting inputs with a function that feeds one input to the game's
// code. `LLVMFuzzerInitialize` picks a reader by the folder's name, starts the game, which fills
// `soundSave`, and only then asks for seeds, as some come from that save or from the table
// settings. From then on `LLVMFuzzerTestOneInput` hands each input to the chosen `read` and
// swallows a `DataError`. Inputs for saves and tables start with a line that names their target.
struct Reader {
    Seeds (*seeds)();
    void (*read)(const std::string& input);
};

// Filled once, at the end of `startGame`. It seeds the save reader, tells which names that reader
// accepts, and is what `freshServer` puts back.
platform::Preferences::Entries soundSave;

/// A service that has not loaded anything yet, on a store that holds a new game.
Ref<LocalGameServer> freshServer()
{
    for (const Ref<Node>& root : Node::roots())
        root->destroy();
    Frame::step(0);

    // Every present key is first marked for removal, then the sound entries overwrite their marks
    // in the same map. A key that an earlier input added goes, and one that it altered gets its
    // sound value back. On the first call `soundSave` is still empty, so nothing is put back.
    platform::Preferences::Changes changes;
    for (const auto& [key, entry] : platform::Device::preferences().entries())
        changes[key] = std::nullopt;
    for (const auto& [key, entry] : soundSave)
        changes[key] = entry;
    platform::Device::preferences().commit(changes);
    return Node::create("Server")->add<LocalGameServer>();
}

void playOn()
{
    // A save that reads but makes no sense may fail here, as long as it does not crash.
    guarded([] { request(Req_Login{}); });
}

/// The first line names the record or table, and the rest is its text.
std::pair<std::string, std::string> splitName(const std::string& input)
{
    // Without a line break `find` gives `npos`, which `min` turns into the size: the whole input
    // is the name. The second `min` keeps `substr` from throwing past the end: for "ab", `end` is
    // 2 and the text starts at 2, not 3, and is empty.
    const std::size_t end = std::min(input.find('\n'), input.size());
    return {input.substr(0, end), input.substr(std::min(end + 1, input.size()))};
}

const Reader saveEntries{[] {
                             Seeds seeds;
                             // Each entry must hold a string, as `std::get` throws for any other
                             // type.
                             for (const auto& [key, entry] : soundSave)
                                 seeds.push_back(key + '\n' + std::get<std::string>(entry));
                             return seeds;
                         },
                         [](const std::string& input) {
                             const auto [name, text] = splitName(input);
                             if (!soundSave.contains(name))
                                 return;
                             // The order matters: `freshServer` restores the store, so an entry
                             // set before it would be lost, and `initialize` has to come after the
                             // change to meet it.
                             const Ref<LocalGameServer> server = freshServer();
                             platform::Device::preferences().set(name, text);
                             server->initialize(Crypto::empty());
                             playOn();
                         }};

const Reader cloudBlobs{[] { return Seeds{LocalDataHelper::instance()->getCloudData(Crypto::empty())}; },
                        [](const std::string& input) {
                            // The result is dropped. Decoding runs by itself first, and a
                            // `DataError` from it ends this input before the game's data is
                            // touched.
                            AES::Decode(input, AESSettings::instance()->localData);
                            LocalDataHelper::instance()->setCloudData(input, Crypto::empty());
                            playOn();
                        }};

const Reader tableTexts{
    [] {
        constexpr std::size_t seedLength = 1500;
        Seeds seeds;
        for (const eTable key : enumValues<eTable>()) {
            guarded([&] {
                const std::string stored = Assets::readText(getTable(key).filename() + ".txt").value();
                const std::string text = AESSettings::instance()->table.unseal(stored);
                // Cuts at the last line break up to position 1500, so that a long table ends on a
                // whole row: with breaks at 1480 and 1510 the seed keeps 1480 characters. Without
                // a break, `substr` keeps everything.
                seeds.push_back(enumName(key) + '\n' + text.substr(0, text.rfind('\n', seedLength)));
            });
        }
        return seeds;
    },
    [](const std::string& input) {
        const auto [name, text] = splitName(input);
        ITable* table = nullptr;
        // A first line that names no table makes `guarded` return false, and the input ends here
        // with `table` still null.
        if (!guarded([&] { table = &tables().getTable(toInt(parseEnum<eTable>(name).value())); }))
            return;
        Assets::addText("Fuzzed.txt", text);
        table->load("Fuzzed", Crypto::empty());
    }};

const Reader moneyTexts{[] { return Seeds{"0", "-15", "1.25B", "999999999999999999999999", "12AZ", "1,000"}; },
                        [](const std::string& input) {
                            // Text that is no integer counts as 0 here; the next line gives the
                            // same input to the parser for written amounts. The seed of 24 nines
                            // lies far beyond 64 bits.
                            BigMoney(BigInteger::tryParse(input).value_or(0)).toString();
                            BigMoney(std::string_view(input)).toString();
                        }};

const Reader colorTags{[] {
                           return Seeds{"a <color=green>(+5)</color>",
                                        "<COLOR=#ff00aa80>ไทย <color=gain>日本</color> हिन्दी</COLOR>\n1 < 2"};
                       },
                       [](const std::string& input) {
                           // Made at the first input and kept for all later ones. Its fixed size
                           // gives `spills` bounds to measure against.
                           static const Ref<Label> label = [] {
                               const Ref<Label> made = Node::create("Label")->add<Label>();
                               made->rect().setSize({200, 80});
                               return made;
                           }();
                           label->setText(input);
                           label->plainText();
                           label->spills();
                       }};

// The keys are the folder names that the command line accepts, so the usage text has to list the
// same ones.
const std::map<std::string, const Reader*> readers{{"save", &saveEntries},
                                                   {"cloud", &cloudBlobs},
                                                   {"table", &tableTexts},
                                                   {"money", &moneyTexts},
                                                   {"tags", &colorTags}};
const Reader* chosen = nullptr;

void startGame()
{
    // One past `Exception`, so that entries of that type stay off the console too.
    Log::setConsoleThreshold(static_cast<eLogType>(toInt(eLogType::Exception) + 1));
    Logx::setLevel(Logx::eLevel::Off);
    Clock::simulate(Clock::now());
    tables().initialize(AESSettings::instance()->table);
    freshServer()->initialize(Crypto::empty());
    request(Req_Login{});
    // Copied after the login, so that whatever the login stored is part of the sound save.
    soundSave = platform::Device::preferences().entries();
}

} // namespace

/// The first argument is the corpus folder, whose name chooses the reader; it is seeded with sound input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Without an argument the path is empty, matches no reader and leads to the usage text.
    const std::filesystem::path corpus = *argc > 1 ? (*argv)[1] : "";
    const auto found = readers.find(corpus.filename());
    if (found == readers.end()) {
        fmt::print(stderr, "usage: fuzz FOLDER/save|cloud|table|money|tags [libFuzzer's options]\n");
        std::exit(2);
    }
    chosen = found->second;
    startGame();
    create_directories(corpus);
    // Writes seed-1, seed-2 and so on, replacing those of an earlier run; files with other names
    // stay.
    for (int number = 0; const std::string& seed : chosen->seeds())
        std::ofstream(corpus / fmt::format("seed-{}", ++number)) << seed;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        chosen->read(std::string(data, data + size));
    } catch (const DataError&) {
    }
    return 0;
}
