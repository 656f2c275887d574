/*
 * Copies the damage text and battle effect switches out of the saved options.
 */
#include "app/services/GameOptionHelper.h"

#include "server/Requests.h"
#include "server/protocols/PlayerProtocols.h"

namespace orefall {

void GameOptionHelper::initialize()
{
    // If the request fails, both switches keep their values, which are true at first.
    if (const auto res = tryRequest(Req_GetGameOption{}))
        setGameOption(*res->localGameOption);
}

void GameOptionHelper::setGameOption(const LocalGameOption& gameOption)
{
    m_isDamageTextOn = gameOption.isDamageTextOn();
    m_isBattleEffectOn = gameOption.isBattleEffectOn();
}

} // namespace orefall
