/*
 * Keeps one core planet model for a window: loading instantiates it under the parent node from the
 * described fields, hiding switches its node off, resuming switches it back on and closing
 * disposes of it. These steps share m_corePlanet, which is null before loading and after disposal,
 * so hide, resume and dispose test it first. A free function beside the class asks for a colony's
 * purification percent.
 */
#include "ui/colony/progression/UICorePlanetWindow.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "model/colony/Colony.h"
#include "server/protocols/QuestProtocols.h"
#include "world/colony/objects/CorePlanet.h"

namespace orefall {

void UICorePlanetWindow::describe(Fields& fields)
{
    UIGameSubCurrencyWindow::describe(fields);
    fields("m_corePlanetModelParent", m_corePlanetModelParent);
}

void UICorePlanetWindow::resume(const Ptr<UIWindowData>& data)
{
    UIGameSubCurrencyWindow::resume(data);
    if (m_corePlanet)
        m_corePlanet->node().setActive(true);
}

void UICorePlanetWindow::onClose()
{
    disposeCorePlanet();
    UIGameSubCurrencyWindow::onClose();
}

void UICorePlanetWindow::loadCorePlanet(int colonyId)
{
    m_corePlanet = GameResourceHelper::instance()->instantiate<CorePlanet>(eResource::CorePlanet);
    // The colony needs a core planet row, since its model id is read straight from the result.
    m_corePlanet->initialize(colonyId, m_corePlanetModelParent, false, false,
                             tables().getCorePlanetRowFromColonyId(colonyId)->m_modelId);
    m_corePlanet->setActiveName(false);
}

void UICorePlanetWindow::hideCorePlanet()
{
    if (m_corePlanet)
        m_corePlanet->node().setActive(false);
}

void UICorePlanetWindow::disposeCorePlanet()
{
    // Emptied before Dispose, so a repeated call finds null and does nothing.
    if (const auto planet = std::exchange(m_corePlanet, nullptr))
        planet->Dispose();
}

std::optional<int> requestPurificationPercent(int colonyId)
{
    const auto res = tryRequest(Req_GetPurification{.colonyId = colonyId});
    if (!res)
        return std::nullopt;
    return res->purification ? res->purification->getFirePurificationPercent(colonyId) : 0;
}

} // namespace orefall
