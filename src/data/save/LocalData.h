#pragma once

#include "engine/core/Fields.h"
#include "framework/Framework.h"

namespace CorvaneHelper {

class LocalDataHelper;

/// A save record: one entry of the preference store, under the record's name.
class LocalData {
public:
    using Factory = Ptr<LocalData> (*)();

    template <class DATA>
    static Ptr<LocalData> make()
    {
        return makePtr<DATA>();
    }

    virtual ~LocalData() = default;

    /// An override calls its base first.
    virtual void describe(Fields& fields);

    /// Once, when the record is first created.
    virtual void initialize(const std::string& name, int id);
    /// After every load, to repair or back-fill values.
    virtual void checkValid() {}
    /// Before every write, to copy live state into the saved fields.
    virtual void serialize() {}
    /// After every read, before `checkValid`.
    virtual void deserialize() {}
    /// Once, when the record is registered.
    virtual void addSubDatas(LocalDataHelper& /*dataHelper*/) {}
    virtual void setDailyReset() {}
    /// For trace logs.
    virtual std::string toString() const { return {}; }

    /// Whether it was handed out since the last save, and so may have changed.
    bool isUsed() const { return m_isUsed; }
    void setUsed(bool isUsed) { m_isUsed = isUsed; }
    const std::string& name() const { return m_name; }
    int id() const { return m_id; }

private:
    bool m_isUsed = false;
    std::string m_name;
    int m_id = 0;
};

/// A record that owns sub-records, each stored as an entry of its own. Derive from `LocalContainerOf`.
class LocalContainerData : public LocalData {
public:
    void addSubDatas(LocalDataHelper& dataHelper) override;

    /// "StationContainer_3".
    virtual std::string getSubDataName(int subId) const;
    /// Every name that a sub-record may have, stored or not. A cloud save holds these and no others.
    virtual std::vector<std::string> getSubDataNames() const = 0;
    virtual Factory subDataFactory() const = 0;

    /// Loads the sub-record if it is stored.
    bool isExistSubData(int subId) const;

protected:
    Ptr<LocalData> addSubRecord(int subId) const;
    Ptr<LocalData> getSubRecord(const std::string& subName) const;

private:
    Ref<LocalDataHelper> m_dataHelper;
};

/// A container whose sub-records are of the class `DATA`.
template <class DATA>
class LocalContainerOf : public LocalContainerData {
public:
    Factory subDataFactory() const override { return make<DATA>; }

    /// Loads it if it is stored and creates it otherwise. Throws when it is loaded already.
    Ptr<DATA> addSubData(int subId) const { return addSubRecord(subId).template cast<DATA>(); }
    /// Empty when there is none.
    Ptr<DATA> getSubData(int subId) const { return getSubRecord(getSubDataName(subId)).template cast<DATA>(); }

    /// One for each of `getSubDataNames`; empty where there is none.
    std::vector<Ptr<DATA>> getSubDatas() const
    {
        std::vector<Ptr<DATA>> subDatas;
        for (const std::string& subName : getSubDataNames())
            subDatas.push_back(getSubRecord(subName).template cast<DATA>());
        return subDatas;
    }
};

} // namespace CorvaneHelper
