/*
 * Starts the game's server for the tool and wraps frequent questions to it as plain functions.
 * These send their request anew through demand() at every call, so nothing is cached here and a
 * refusal throws. startServer() has to come first, and its node must be kept while the others are
 * in use.
 */
#include "autoplayer/Common.h"

#include "data/settings/AppSettings.h"
#include "server/GameLocalProtocol.h"
#include "server/LocalGameServer.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/QuestProtocols.h"

namespace autoplay {

Ref<Node> startServer()
{
    Logx::setLevel(Logx::eLevel::Error);
    LanguageHelper::setLanguage(eLanguage::En);
    tables().initialize(AESSettings::instance()->table);
    const Ref<Node> node = Node::create("Server");
    node->add<LocalGameServer>()->initialize(AESSettings::instance()->localData);
    return node;
}

BigInteger balance(eCurrency currency)
{
    const auto res = demand(Req_GetCurrency{});
    switch (currency) {
    case eCurrency::Gold: return res->gold->count().value();
    case eCurrency::Gem: return res->gem->count().value();
    case eCurrency::DNA: return res->dna->count().value();
    case eCurrency::EnergyCore: return res->energyCore->count().value();
    // Currencies without a case count as 0, so a caller sees an empty purse rather than an error.
    default: return 0;
    }
}

std::int64_t itemCount(int itemId)
{
    return demand(Req_GetAllItems{})->items->getCount(itemId);
}

int playingColonyId()
{
    return demand(Req_GetPlayingColony{})->playingColonyId;
}

std::vector<Ptr<LocalTransportHub>> hubsOf(int colonyId)
{
    return demand(Req_GetTransportHubs{.colonyId = colonyId, .isMinimumData = true})->transportHubs->members();
}

Ptr<const LocalQuest> openQuest()
{
    const Ptr<LocalQuest> quest = demand(Req_GetQuest{})->quest;
    return quest->isClear() ? nullptr : quest;
}

bool isQuestOpen(std::initializer_list<eQuest> types)
{
    const auto quest = openQuest();
    // The null check has to come first: while no quest is open, the answer is false.
    return quest && std::ranges::count(types, quest->questType()) > 0;
}

} // namespace autoplay
