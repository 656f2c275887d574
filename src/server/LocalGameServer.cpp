#include "server/LocalGameServer.h"

#include "server/Protocol.h"

namespace orefall {

REGISTER_COMPONENT(LocalGameServer);

void LocalGameServer::onAnswered(const Res_LocalData& res)
{
    const auto* gameAnswer = dynamic_cast<const Res_GameData*>(&res);
    if (gameAnswer && gameAnswer->isSuccess() && gameAnswer->isUpdateQuest)
        onQuestUpdated();
}

} // namespace orefall
