/*
 * Names the game's own debug fields, placed after the shared ones on the same level, with
 * `m_colony` as a nested group.
 */
#include "data/settings/AppSettings.h"

namespace orefall {

void DebugSettings::Colony::describe(Fields& fields)
{
    fields("lastOpenColonyId", lastOpenColonyId);
}

void DebugSettings::describe(Fields& fields)
{
    BaseDebugSettings::describe(fields);
    fields("m_isProtocolTest", isProtocolTest)("m_isTraceLocalData", isTraceLocalData)("m_questId", questId);
    fields("m_colony", colony);
}

} // namespace orefall
