#pragma once

#include "data/Crypto.h"
#include "framework/core/Singleton.h"

namespace CorvaneHelper {

/// The typed front of the preference store, for small settings outside the save records. Each write is committed at
/// once; one that fails is logged.
class PlayerPrefsHelper : public MonoSingleton<PlayerPrefsHelper> {
public:
    /// A text, or an integer that stands for its decimal digits.
    struct Key {
        std::string text;

        Key(const char* key) : text(key) {}
        Key(std::string key) : text(std::move(key)) {}
        Key(int key) : text(std::to_string(key)) {}
    };

    /// The option block of a cloud save. The two members that are never filled belong to its stored form.
    struct BaseCloudData {
        bool AutoGpgGameCentreLogin = false;
        bool Bgm = false;
        bool Sfx = false;
        bool Vibration = false;
        bool Language = false;
        int GrahpicQualityLevel = 0;

        void describe(Fields& fields);
    };

    bool hasKey(const Key& key) const;
    int getInt(const Key& key, int defaultValue = 0) const;
    void setInt(const Key& key, int value);
    /// True only for exactly 1.
    bool getBool(const Key& key, bool defaultValue = false) const;
    void setBool(const Key& key, bool value);
    float getFloat(const Key& key, float defaultValue = 0) const;
    void setFloat(const Key& key, float value);
    std::string getString(const Key& key, std::string_view defaultValue = {}) const;
    void setString(const Key& key, std::string value);
    /// Zero for an absent or empty entry.
    Vec3 getVector3(const Key& key) const;
    void setVector3(const Key& key, Vec3 value);
    /// Adds 1 to an entry below `maxValue`, and says whether it did.
    bool incInt(const Key& key, int maxValue);

    /// The option block, encrypted. The game's subclass supplies both of these.
    virtual std::string getCloudData(const Crypto& crypto);
    virtual void setCloudData(const std::string& data, const Crypto& crypto);

protected:
    void getCloudData(BaseCloudData& block) const;
    void setCloudData(const BaseCloudData& block);
};

} // namespace CorvaneHelper
