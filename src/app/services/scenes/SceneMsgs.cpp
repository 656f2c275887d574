/*
 * Carries out messages that steer the current scene without knowing its class. Each scene message
 * casts the current world to the command interface it needs, and is dropped silently when another
 * kind of scene is current. The state messages also do nothing if the scene is already in the
 * wanted state.
 */
#include "app/services/scenes/SceneMsgs.h"

#include "framework/ui/UIScene.h"

namespace orefall {
namespace {

/// Null while another scene is current.
template <class Target>
Target* currentScene()
{
    // Casting a null pointer gives null, so having no scene at all is treated like having the
    // wrong one.
    return dynamic_cast<Target*>(WorldScene::instance().get());
}

template <class Target>
void enterState(EnumKey state, const Args& args)
{
    // A repeated message does not enter the state again, and its new arguments are dropped with
    // it.
    if (currentScene<Target>() && !WorldScene::instance()->isCurStateMachineCase(state))
        WorldScene::instance()->setStateMachineCase(state, args);
}

} // namespace

REGISTER_COMPONENT(GameMsgHelper);

void SetNormalPlanetStateMsg::action()
{
    enterState<NormalPlanetCommandTarget>(m_state, {});
}

void SetColonyStateMsg::action()
{
    enterState<ColonyCommandTarget>(m_state, m_args);
}

void SetActiveSceneBlockMsg::action()
{
    if (const Ref<UIScene> scene = UIScene::instance())
        scene->setActiveBlock(m_isBlock, true);
}

std::string SetActiveSceneBlockMsg::toString() const
{
    return formatText("{0} isBlock {1}", Msg::toString(), m_isBlock);
}

void SnapCameraPositionToTransportHubMsg::action()
{
    // The callback goes to the colony along with the hub; when no colony is current, it is not
    // called.
    if (auto* colony = currentScene<ColonyCommandTarget>())
        colony->snapCameraPositionToTransportHub(m_transportHubId, m_callback);
}

void SnapCameraPositionToShaftMsg::action()
{
    if (auto* colony = currentScene<ColonyCommandTarget>())
        colony->snapCameraPositionToShaft();
}

void SnapCameraPositionToCargoShipMsg::action()
{
    if (auto* colony = currentScene<ColonyCommandTarget>())
        colony->snapCameraPositionToCargoShip();
}

void SnapCameraPositionToScreenHeightMsg::action()
{
    if (auto* colony = currentScene<ColonyCommandTarget>())
        colony->snapCameraPositionToScreenHeight(m_from, m_to);
}

void CheckPanPositionBounaryMsg::action()
{
    if (auto* colony = currentScene<ColonyCommandTarget>())
        colony->checkPanPositionBounary();
}

} // namespace orefall
