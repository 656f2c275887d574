#pragma once

#include "data/tables/UnregisteredTables.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class Image;
}

namespace orefall {

/// A strip that shows the present ship beside the next one that upgrades will earn.
class UICurrentAndNextUpgradeReward : public Component {
public:
    void describe(Fields& fields) override;

    void setCurrent(int id, eUpgradeRewardType upgradeRewardType) { m_current.show(id, upgradeRewardType); }

    /// Cargo ships have no next one.
    template <class Row>
    void setNext(const UpgradeRewardTable<Row>& table, int ownerId, int curLevel, bool isMaxLevel,
                 eUpgradeRewardType upgradeRewardType)
    {
        const bool hasNext = !isMaxLevel && upgradeRewardType != eUpgradeRewardType::CargoShip;
        showNext(hasNext ? table.findNextUpgradeRewardRowByRewardType(ownerId, curLevel, upgradeRewardType) : nullptr);
    }

private:
    struct Ship {
        Ref<Image> icon;
        TextSelector name;

        void describe(Fields& fields) { fields("icon", icon)("name", name); }
        /// Nothing for a reward that is no ship.
        void show(int id, eUpgradeRewardType type) const;
    };
    struct Next : Ship {
        Ref<Node> gameObject;
        TextSelector level;

        void describe(Fields& fields);
    };

    void showNext(const Ptr<const UpgradeRewardRow>& row);

    Ship m_current;
    Next m_next;
    Ref<Node> m_arrow;
};

} // namespace orefall
