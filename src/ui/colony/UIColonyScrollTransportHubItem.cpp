/*
 * Runs a hub's row, which swaps its contents whenever the hub's status is set. The row keeps two
 * lasting anchors, while a variant chosen by status supplies the visible parts and hangs them on
 * those anchors. setStatus disposes of the old variant, creates the next, binds it to the hub and
 * then hands the anchors to ColonyManager. As the parts no longer sit under the variant's own
 * node, the variant must hide and destroy them itself.
 */
#include "ui/colony/UIColonyScrollTransportHubItem.h"

#include "app/services/GameResourceHelper.h"
#include "model/colony/TransportHubs.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

REGISTER_COMPONENT(UIColonyScrollTransportHubItem);

namespace {

// A finished building keeps the same variant as one in progress. Any status not named here gets
// the completed one.
eResource getVariant(eTransportHubStatus status)
{
    switch (status) {
    case eTransportHubStatus::NotBuild: return eResource::UIColonyScrollTransportHubItemNotBuild;
    case eTransportHubStatus::Building:
    case eTransportHubStatus::BuildCompleted: return eResource::UIColonyScrollTransportHubItemBuilding;
    default: return eResource::UIColonyScrollTransportHubItemCompleted;
    }
}

} // namespace

void UIColonyScrollTransportHubItemSync::initialize(const BaseData& data)
{
    m_scrollItem = data.scrollItem;
    m_transportHubId = data.transportHub->id();
    // Either part may be missing from a variant. Keeping the local pose places the part relative
    // to the anchor just as it was relative to its old parent.
    if (m_left)
        m_left->setParent(data.leftSync, Node::eKeep::LocalPose);
    if (m_right)
        m_right->setParent(data.rightSync, Node::eKeep::LocalPose);
}

void UIColonyScrollTransportHubItemSync::setActive(bool isActive)
{
    // The parts hang on the row's anchors after initialize, so switching the variant's own node
    // alone would leave them on screen.
    for (const Ref<Node>& part : {Ref<Node>(&node()), m_left, m_right}) {
        if (part)
            part->setActive(isActive);
    }
}

void UIColonyScrollTransportHubItemSync::onDispose()
{
    // Messages stop first, so none reaches a variant whose parts are being taken down.
    unregistMessages();
    setActive(false);
    // The variant's own node goes last, after both parts that its members point to.
    for (const Ref<Node>& part : {m_left, m_right, Ref<Node>(&node())}) {
        if (part)
            part->destroy();
    }
}

void UIColonyScrollTransportHubItem::initialize(const Data& data)
{
    m_transportHubId = data.transportHub->id();
    m_colonyId = data.colonyId;
    m_transportHubIndex = data.transportHubIndex;
    // Needs the index stored above, which it passes on to the world.
    setStatus(data.transportShipId, data.transportHub, false, data.isTutorial);
    // Comes after the setup, so a hub that is not active still has its variant and its place in
    // the world, only with the row hidden.
    node().setActive(data.transportHub->isActivate());
}

void UIColonyScrollTransportHubItem::setStatus(int transportShipId, const Ptr<LocalTransportHub>& transportHub,
                                               bool isShowEffect, bool isTutorial)
{
    loadItemSync(transportHub->status());
    // Filled by position: BaseData lists the right anchor before the left one.
    m_itemSync->initialize({m_rightSync, m_leftSync, this, m_colonyId, transportHub, isShowEffect});
    // The world gets the anchors and not the variant's parts, since the anchors outlive a change
    // of variant.
    ColonyManager::instance()->addTransportHub({.transportShipId = transportShipId,
                                                .transportHub = transportHub,
                                                .transportHubIndex = m_transportHubIndex,
                                                .isTutorial = isTutorial,
                                                .uiLeftSync = m_leftSync,
                                                .uiRightSync = m_rightSync,
                                                .isShowEffect = isShowEffect});
}

void UIColonyScrollTransportHubItem::loadItemSync(eTransportHubStatus status)
{
    // Empty on the first call, when there is nothing to replace.
    if (m_itemSync)
        m_itemSync->Dispose();
    m_itemSync =
        GameResourceHelper::instance()->instantiate<UIColonyScrollTransportHubItemSync>(getVariant(status), &node());
}

void UIColonyScrollTransportHubItem::onDispose()
{
    // Disposing of the variant takes the parts on the anchors with it.
    if (m_itemSync)
        m_itemSync->Dispose();
}

} // namespace orefall
