/*
 * Works out how much mineral a carrier can take, moves that amount between two balances and tells
 * how long the loading lasts.
 */
#include "server/handlers/MineralTransfer.h"

#include "framework/core/Logx.h"
#include "framework/numbers/MathHelper.h"

namespace orefall {

BigMoney MineralTransfer::getLoadable(const BigMoney& source, const BigMoney& load, const LocalAbilities& carrier,
                                      std::string_view carrierName)
{
    const BigInteger room = carrier.getBigIntegerValue(eAbility::PayLoad) - load.value();
    // A carrier that is exactly full has room 0 and is no error; only a load above the payload is
    // logged. With payload 100, load 70 and source 50, room is 30 and 30 is returned.
    if (room < 0) {
        Logx::error("Invalid availableCapacityIn{0} {1}", carrierName, room);
        return {};
    }
    return std::min(source.value(), room);
}

BigMoney MineralTransfer::move(BigMoney amount, BigMoney& from, BigMoney& to)
{
    // Were amount a reference to `from`, this line would make it zero and `to` would gain nothing.
    from -= amount;
    to += amount;
    return amount;
}

float MineralTransfer::getTime(const BigMoney& amount, const LocalAbilities& carrier)
{
    const BigInteger speed = carrier.getBigIntegerValue(eAbility::LoadSpeed);
    return speed > 0 ? static_cast<float>(MathHelper::divide(amount.value(), speed)) : 0;
}

} // namespace orefall
