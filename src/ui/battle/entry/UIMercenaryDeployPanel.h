#pragma once

#include "framework/core/Uuid.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace orefall {

class LocalMercenary;
class UIMercenaryDeployPanel;
class UIMercenaryItem;
using LocalMercenaries = std::vector<Ptr<LocalMercenary>>;

/// One slot of the line-up. A tap empties it, or opens the choice of a mercenary.
class UIMercenaryDeployPanelItem : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onClick", &UIMercenaryDeployPanelItem::onClick); }

    void initialize(Ref<UIMercenaryDeployPanel> panel, int deploySlotIndex);
    /// Nothing for a blank.
    void deploy(const Ptr<LocalMercenary>& mercenary);
    void undeploy();
    void onClick();

    bool isDeployed() const { return m_mercenaryUuid != Uuid(); }
    bool isDead() const;
    Uuid mercenaryUuid() const { return m_mercenaryUuid; }
    int deploySlotIndex() const { return m_deploySlotIndex; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void onSelected(const Ptr<LocalMercenary>& mercenary);

    Ref<Node> m_empty, m_filled;
    Ref<UIMercenaryDeployPanel> m_panel;
    int m_deploySlotIndex = 0;
    Uuid m_mercenaryUuid;
    Ref<UIMercenaryItem> m_mercenaryItem;
};

/// The five slots of the next battle, their total power and the stock of nuclear bombs. It changes the line-up by
/// request, and tells its window with `ModifiedDeployedMercenary`.
class UIMercenaryDeployPanel : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    /// One of the two ids is 0.
    void initialize(int transportHubId, int stageId);
    int transportHubId() const { return m_transportHubId; }
    int stageId() const { return m_stageId; }

    int getDeployedMercenaryCount() const;
    int getAliveDeployedMercenaryCount() const;
    bool isDeployed() const { return getDeployedMercenaryCount() > 0; }

    std::int64_t totalBattlePower() const { return m_totalBattlePower; }
    void setTotalBattlePower(std::int64_t total);
    void setTotalBattlePower(const LocalMercenaries& mercenaries);
    void addBattlePower(const LocalMercenary& mercenary);
    void subBattlePower(const LocalMercenary& mercenary);
    void clearBattlePower();
    /// Colours the total.
    void setCompareTotalBattlePower(bool isWeakAlly);

    void onAutoDeploy();
    void onUndeployAll();
    void onOpenNuclearWindow();
    /// Empties that slot.
    void selectDeployItem(int deploySlotIndex);
    void requestDeployMercenary(Uuid mercenaryUuid, UIMercenaryDeployPanelItem& item);
    static void announceChange();

protected:
    void onCreate() override;

private:
    using Items = std::vector<Ref<UIMercenaryDeployPanelItem>>;

    void createItems();
    void showLineUp(const LocalMercenaries& mercenaries);
    void requestUndeployMercenaries(const Items& items);
    void refreshNuclearCount();

    /// The bombs in store beside the slots.
    struct NuclearCount {
        TextSelector itemCount;

        void describe(Fields& fields) { fields("itemCount", itemCount); }
    };

    NuclearCount m_itemCount;
    Ref<Node> m_items;
    TextSelector m_totalBattlePowerText;
    Items m_deployItems;
    int m_transportHubId = 0;
    int m_stageId = 0;
    std::int64_t m_totalBattlePower = 0;
};

} // namespace orefall
