#pragma once

#include "data/save/LocalDataHelper.h"
#include "server/Protocol.h"

// The road of every change of saved state. By the time either call returns, a refusal has been shown to the player or
// the change has been saved. The records of each family of requests are in protocols/.

namespace orefall {

/// The answer, also a refusal. Empty for the few requests that are left unanswered.
template <class Req>
Ptr<const typename Req::Answer> request(const Req& req)
{
    return LocalDataHelper::instance()->request(req);
}

/// The answer if it is a success: `if (const auto res = tryRequest(Req_GetDock{.transportHubId = id})) ...`
template <class Req>
Ptr<const typename Req::Answer> tryRequest(const Req& req)
{
    const auto res = request(req);
    return res && res->isSuccess() ? res : nullptr;
}

} // namespace orefall
