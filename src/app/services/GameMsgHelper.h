#pragma once

#include "framework/messages/MsgHelper.h"

namespace orefall {

/// Runs the game's commands: those of scenes/SceneMsgs.h and ui/common/CurrencyMsgs.h.
class GameMsgHelper : public MsgHelper<GameMsgHelper> {};

/// Makes a command and runs it inside this call: `postMsg<SetActiveSceneBlockMsg>(true)`.
template <class Command, class... Arguments>
void postMsg(Arguments&&... arguments)
{
    GameMsgHelper::instance()->add(makePtr<Command>(std::forward<Arguments>(arguments)...));
}

} // namespace orefall
