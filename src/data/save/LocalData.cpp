/*
 * Gives save records their stored identity and lets containers reach their sub-records. A
 * container holds no sub-records itself: it builds their names and asks the helper for them.
 */
#include "data/save/LocalData.h"

#include "data/save/LocalDataHelper.h"

namespace CorvaneHelper {

void LocalData::describe(Fields& fields)
{
    // The mark means nothing once stored. Always writing false lets an unchanged record keep its text.
    bool isUsed = false;
    // When reading, the stored mark lands in the local variable and `m_isUsed` stays untouched.
    fields("m_isUsed", isUsed)("m_name", m_name)("m_id", m_id);
}

void LocalData::initialize(const std::string& name, int id)
{
    m_name = name;
    m_id = id;
}

void LocalContainerData::addSubDatas(LocalDataHelper& dataHelper)
{
    // Must happen before any sub-record is looked up or added, as those calls go through this
    // reference.
    m_dataHelper = &dataHelper;
}

std::string LocalContainerData::getSubDataName(int subId) const
{
    return name() + '_' + std::to_string(subId);
}

bool LocalContainerData::isExistSubData(int subId) const
{
    return getSubRecord(getSubDataName(subId)) != nullptr;
}

Ptr<LocalData> LocalContainerData::addSubRecord(int subId) const
{
    return m_dataHelper->addRecord(getSubDataName(subId), subId, subDataFactory());
}

Ptr<LocalData> LocalContainerData::getSubRecord(const std::string& subName) const
{
    return m_dataHelper->getRecord(subName, subDataFactory());
}

} // namespace CorvaneHelper
