/*
 * Declares the handlers that answer requests about the barracks, single mercenaries, their
 * deployment, the catalog and synthesis. Each struct derives from GameLocalProtocol and adds one
 * answer method, which takes its request by const reference and returns its response by value. No
 * struct here adds a field, so a handler carries nothing of its own from one call to the next, and
 * whatever must last has to be kept elsewhere.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/MercenaryProtocols.h"

namespace orefall {

struct LocalProtocolGetBarracks : GameLocalProtocol {
    Res_GetBarracks answer(const Req_GetBarracks& req);
};
struct LocalProtocolGetMercenary : GameLocalProtocol {
    Res_GetMercenary answer(const Req_GetMercenary& req);
};
struct LocalProtocolGetDeployedMercenaries : GameLocalProtocol {
    Res_GetDeployedMercenaries answer(const Req_GetDeployedMercenaries& req);
};
struct LocalProtocolDeployMercenary : GameLocalProtocol {
    Res_DeployMercenary answer(const Req_DeployMercenary& req);
};
struct LocalProtocolAutoDeployMercenaries : GameLocalProtocol {
    Res_AutoDeployMercenaries answer(const Req_AutoDeployMercenaries& req);
};
struct LocalProtocolUndeployMercenaries : GameLocalProtocol {
    Res_UndeployMercenaries answer(const Req_UndeployMercenaries& req);
};
struct LocalProtocolLevelUpMercenary : GameLocalProtocol {
    Res_LevelUpMercenary answer(const Req_LevelUpMercenary& req);
};
struct LocalProtocolGetMercenarySlot : GameLocalProtocol {
    Res_GetMercenarySlot answer(const Req_GetMercenarySlot& req);
};
struct LocalProtocolExpandMercenarySlot : GameLocalProtocol {
    Res_ExpandMercenarySlot answer(const Req_ExpandMercenarySlot& req);
};
// The one handler here whose answer is optional: it may return no response at all, which is
// distinct from a response with default contents. A caller must test for a value before reading
// the result.
struct LocalProtocolGetNewCatalogReward : GameLocalProtocol {
    std::optional<Res_GetNewCatalogReward> answer(const Req_GetNewCatalogReward& req);
};
struct LocalProtocolGetCatalogs : GameLocalProtocol {
    Res_GetCatalogs answer(const Req_GetCatalogs& req);
};
struct LocalProtocolSynthesisMercenary : GameLocalProtocol {
    Res_SynthesisMercenary answer(const Req_SynthesisMercenary& req);
};
struct LocalProtocolGetUnseenSynthesis : GameLocalProtocol {
    Res_GetUnseenSynthesis answer(const Req_GetUnseenSynthesis& req);
};
struct LocalProtocolSeenSynthesis : GameLocalProtocol {
    Res_SeenSynthesis answer(const Req_SeenSynthesis& req);
};
struct LocalProtocolIsEnableSynthesisMercenary : GameLocalProtocol {
    Res_IsEnableSynthesisMercenary answer(const Req_IsEnableSynthesisMercenary& req);
};
struct LocalProtocolGetEnableSynthesisMercenaryCount : GameLocalProtocol {
    Res_GetEnableSynthesisMercenaryCount answer(const Req_GetEnableSynthesisMercenaryCount& req);
};
struct LocalProtocolUnsetNewMercenaryStatus : GameLocalProtocol {
    Res_UnsetNewMercenaryStatus answer(const Req_UnsetNewMercenaryStatus& req);
};
// The struct is named in the singular but its messages are plural, Req_SellBarracksItems and
// Res_SellBarracksItems, so a search for one name does not find the other.
struct LocalProtocolSellBarracksItem : GameLocalProtocol {
    Res_SellBarracksItems answer(const Req_SellBarracksItems& req);
};
struct LocalProtocolGetMaxMercenaryLevel : GameLocalProtocol {
    Res_GetMaxMercenaryLevel answer(const Req_GetMaxMercenaryLevel& req);
};

} // namespace orefall
