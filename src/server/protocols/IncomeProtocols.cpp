/*
 * Stores the gold of each colony as a list of pairs, the id first and the gold second.
 */
#include "server/protocols/IncomeProtocols.h"

namespace engine {

using orefall::SimulationGolds;

void Codec<SimulationGolds>::read(const Value& value, SimulationGolds& field, ReadContext& context)
{
    // Old entries must not survive a read.
    field.clear();
    for (const Value& entry : value.asList()) {
        const auto [colonyId, gold] = readAs<std::array<Value, 2>>(entry, context);
        // If an id appears twice, the later pair wins.
        field[readAs<int>(colonyId, context)] = readAs<CorvaneHelper::BigInteger>(gold, context);
    }
}

Value Codec<SimulationGolds>::write(const SimulationGolds& field)
{
    Value::List entries;
    for (const auto& [colonyId, gold] : field)
        entries.emplace_back(Value::List{toValue(colonyId), toValue(gold)});
    return Value(std::move(entries));
}

} // namespace engine
