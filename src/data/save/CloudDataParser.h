#pragma once

#include "data/Crypto.h"

namespace CorvaneHelper {

/// Packs every save record and the options into one JSON text, and restores them from it.
class CloudDataParser {
public:
    /// The text's members. The two blocks are encrypted; the whole is not.
    struct Data {
        std::string version;
        std::string localData;
        std::string prefs;

        void describe(Fields& fields) { fields("version", version)("localData", localData)("prefs", prefs); }
    };

    /// UTF-8, so it also serves as a saved game's bytes. Throws `DataError` for a malformed pair.
    static std::string getData(const Crypto& crypto);
    /// False, with a warning and nothing changed, when the text is empty or damaged or cannot be stored.
    [[nodiscard]] static bool setData(std::string_view cryptData, const Crypto& crypto);
};

/// A portable list of preference entries, each the indented JSON of a record.
struct LocalDatas {
    struct LocalData {
        std::string name;
        std::string data;

        void describe(Fields& fields) { fields("name", name)("data", data); }
    };
    std::vector<LocalData> datas;

    void describe(Fields& fields) { fields("datas", datas); }

    template <class T>
    void add(std::string name, const T& record)
    {
        datas.push_back({std::move(name), engine::toValue(record).toJson(true)});
    }
    /// Writes every entry to the preference store in one commit.
    void save() const;

    static std::string toJson(const LocalDatas& localDatas, const Crypto& crypto);
    /// Reads such a text and saves its entries.
    static void fromJson(std::string_view localData, const Crypto& crypto);
};

} // namespace CorvaneHelper
