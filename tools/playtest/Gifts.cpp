// The gift that greets every start of the app.

#include "model/progress/Progress.h"
#include "playtest/Player.h"
#include "server/Requests.h"
#include "server/protocols/PlayerProtocols.h"
#include "ui/common/GameUIHelper.h"

using namespace orefall;

namespace playtest {
namespace {

void forgoLoginGift(Player&, Words&)
{
    request(Req_GetLoginGift{})->loginGift->receiveReward();
    // Fetching the record again has it saved.
    request(Req_GetLoginGift{});
    if (const Ref<UIWindow> window = gameUI().getWindow(eResource::UILoginGiftWindow))
        window->onCloseImmediately();
}

const Command forgoGift("forgo-gift", "Today's login gift counts as taken, unpaid, and its window goes",
                        forgoLoginGift);

} // namespace
} // namespace playtest
