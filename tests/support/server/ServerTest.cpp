/*
 * Starts the local server on a node and sets a balance by adding its difference from the current
 * one.
 */
#include "support/server/ServerTest.h"

#include "server/LocalGameServer.h"

namespace orefall {

void ServerTest::startService(Node& node)
{
    node.add<LocalGameServer>()->initialize(Crypto::empty());
}

void ServerTest::setCurrency(eCurrency currencyType, const BigInteger& amount)
{
    GameLocalProtocol::addCurrency(currencyType, amount - currency(currencyType));
}

} // namespace orefall
