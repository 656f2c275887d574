#pragma once

#include "data/Define.h"
#include "data/enums/Colony.h"
#include "data/enums/Item.h"
#include "data/enums/Quest.h"
#include "model/LocalMember.h"
#include "server/Requests.h"

namespace orefall {
class LocalQuest;
class LocalTransportHub;
} // namespace orefall

// What all sides of the automatic player share.

namespace autoplay {

using namespace orefall;

/// Loads the shipped tables and the device's save. The server lives as long as the node that is returned.
Ref<Node> startServer();

/// The answer to a request that the player knows to be possible. Throws when it is refused.
template <class Req>
Ptr<const typename Req::Answer> demand(const Req& req)
{
    const auto res = request(req);
    if (!res->isSuccess()) {
        throw std::runtime_error(fmt::format("{} was refused: {}", typeName(typeid(Req)),
                                             enumName(static_cast<eLocalProtocolError>(res->error()))));
    }
    return res;
}

BigInteger balance(eCurrency currency);
std::int64_t itemCount(int itemId);
int playingColonyId();
std::vector<Ptr<LocalTransportHub>> hubsOf(int colonyId);
/// None while it waits to be claimed, and after the last.
Ptr<const LocalQuest> openQuest();
bool isQuestOpen(std::initializer_list<eQuest> types);

} // namespace autoplay
