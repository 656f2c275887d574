#pragma once

#include "data/enums/Colony.h"
#include "framework/numbers/BigMoney.h"
#include "framework/ui/UIComponent.h"

namespace orefall {

class LocalTransportHub;
class UIColonyScrollTransportHubItem;

/// The base of what a hub's row shows in one stage of the hub's life. It lends its two parts to the row's anchors.
class UIColonyScrollTransportHubItemSync : public UIComponent {
public:
    struct BaseData {
        Ref<Node> rightSync, leftSync;
        Ref<UIColonyScrollTransportHubItem> scrollItem;
        int colonyId = 0;
        Ptr<LocalTransportHub> transportHub;
        bool isShowEffect = false;
    };

    void describe(Fields& fields) override { fields("m_right", m_right)("m_left", m_left); }

    /// An override calls its base first.
    virtual void initialize(const BaseData& data);
    Ref<Node> right() const { return m_right; }
    void setActive(bool isActive);

    virtual Ref<Node> openTransportHubObject() const { return nullptr; }
    virtual Ref<Node> readyForFirstOccupation() const { return nullptr; }
    virtual void setStoredMineral(const BigMoney&) {}
    virtual void setAddMineral(const BigMoney&) {}
    virtual void setActiveOpenTransportHubButton(bool) {}
    virtual void setActiveNotification(bool) {}
    virtual void setActiveUpgradeTransportShipQuestGuide(bool, int, int) {}
    virtual void setActiveUpgradeStorageFacilityQuestGuide(bool, int, int) {}
    virtual void setActiveOccupationQuestGuide(bool, int, int) {}

protected:
    /// Takes both parts with it.
    void onDispose() override;

    Ref<UIColonyScrollTransportHubItem> m_scrollItem;
    int m_transportHubId = 0;

private:
    Ref<Node> m_right, m_left;
};

/// A hub's row: two anchors that follow its dock and its warp zone, and the variant that suits its status.
class UIColonyScrollTransportHubItem : public UIComponent {
public:
    struct Data {
        int colonyId = 0;
        int transportShipId = 0;
        Ptr<LocalTransportHub> transportHub;
        int transportHubIndex = 0;
        bool isTutorial = false;
    };

    void describe(Fields& fields) override { fields("m_leftSync", m_leftSync)("m_rightSync", m_rightSync); }

    void initialize(const Data& data);
    /// Replaces the variant, which may be the caller, and has the world build the hub anew.
    void setStatus(int transportShipId, const Ptr<LocalTransportHub>& transportHub, bool isShowEffect, bool isTutorial);

    int transportHubId() const { return m_transportHubId; }
    /// The dock's button, and the button of the first battle. None until the hub is built.
    Ref<Node> openTransportHubObject() const { return m_itemSync->openTransportHubObject(); }
    Ref<Node> readyForFirstOccupation() const { return m_itemSync->readyForFirstOccupation(); }

    void setStoredMineral(const BigMoney& value) { m_itemSync->setStoredMineral(value); }
    void setAddMineral(const BigMoney& value) { m_itemSync->setAddMineral(value); }
    void setActiveOpenTransportHubButton(bool isActive) { m_itemSync->setActiveOpenTransportHubButton(isActive); }
    void setActiveNotification(bool isActive) { m_itemSync->setActiveNotification(isActive); }
    void setActiveUpgradeTransportShipQuestGuide(bool isActive, int questId, int questDescIndex)
    {
        m_itemSync->setActiveUpgradeTransportShipQuestGuide(isActive, questId, questDescIndex);
    }
    void setActiveUpgradeStorageFacilityQuestGuide(bool isActive, int questId, int questDescIndex)
    {
        m_itemSync->setActiveUpgradeStorageFacilityQuestGuide(isActive, questId, questDescIndex);
    }
    void setActiveOccupationQuestGuide(bool isActive, int questId, int questDescIndex)
    {
        m_itemSync->setActiveOccupationQuestGuide(isActive, questId, questDescIndex);
    }

protected:
    void onDispose() override;

private:
    void loadItemSync(eTransportHubStatus status);

    Ref<Node> m_leftSync, m_rightSync;
    int m_transportHubId = 0;
    int m_colonyId = 0;
    int m_transportHubIndex = 0;
    Ref<UIColonyScrollTransportHubItemSync> m_itemSync;
};

} // namespace orefall
