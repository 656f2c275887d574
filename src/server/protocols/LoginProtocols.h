#pragma once

#include "server/Requests.h"

// The first request of every start.

namespace orefall {

struct Res_Login : Res_GameData {
    bool isFirstAppStart = false; ///< The first login of this save.
    bool isDailyLogin = false;    ///< The first since the daily reset.

    void describe(Fields& fields) { fields("isFirstAppStart", isFirstAppStart)("isDailyLogin", isDailyLogin); }
};
/// Brings the save up to date: the daily reset, a new save's first colony, the invasions of the absence.
struct Req_Login : Request<eLocalProtocol::Login, Res_Login> {};

} // namespace orefall
