#pragma once

#include "data/enums/Item.h"
#include "data/enums/Unit.h"
#include "data/save/LocalItem.h"
#include "data/tables/GameTable.h"
#include "data/values/LocalAbilities.h"

namespace orefall {

/// Something that the player can own.
struct ItemRow : TableRow {
    static constexpr eTable key = eTable::Item;

    int m_nameId = 0;
    eItem m_mainType{};
    int m_subType = 0;
    bool m_isStack = false; ///< Its count adds up in one entry of the inventory.
    eGrade m_grade{};
    int m_spriteId = 0;
    int m_bigSpriteId = 0;

    void parse(Cells& cells) override;
    int bigSpriteId() const { return m_bigSpriteId != 0 ? m_bigSpriteId : m_spriteId; }
    LocalItem::Type getType() const { return {toInt(m_mainType), m_subType}; }
    bool isType(eItem mainType) const { return m_mainType == mainType; }
    bool isType(eItem mainType, int subType) const { return m_mainType == mainType && m_subType == subType; }
    bool isCurrency() const { return isType(eItem::Currency); }
    bool isGold() const { return isType(eItem::Currency, toInt(eCurrency::Gold)); }
    bool isGem() const { return isType(eItem::Currency, toInt(eCurrency::Gem)); }
    bool isDNA() const { return isType(eItem::Currency, toInt(eCurrency::DNA)); }
    bool isEnergyCore() const { return isType(eItem::Currency, toInt(eCurrency::EnergyCore)); }
    bool isNuclearBomb() const { return isType(eItem::ActiveSkill, toInt(eActiveSkillItem::NuclearBomb)); }
};

/// Every item.
class ItemTable : public Table<ItemRow> {
public:
    RowPtr findRow(eItem mainType, int subType) const;
    RowPtr findRow(LocalItem::Type type) const;
};

/// An item that changes two abilities on a planet for a while.
struct NormalPlanetStatusEffectItemRow : TableRow {
    struct AbilityData {
        eAbility type{};
        int value = 0; ///< Percent, up or down.
    };

    static constexpr eTable key = eTable::NormalPlanetStatusEffectItem;

    int m_activeTime = 0; ///< Seconds.
    std::array<AbilityData, 2> m_abilityDatas;
    Color m_warpZoneParticleColor;
    float m_warpZoneParticleSpeed = 0;

    void parse(Cells& cells) override;
    /// The effect, starting now.
    LocalAbilityStatusEffect getAbilityStatusEffect() const;
    std::string getDesc() const;
};
using NormalPlanetStatusEffectItemTable = Table<NormalPlanetStatusEffectItemRow>;

/// The contents of a package item; the id is the item's.
struct PackageRow : TableRow {
    static constexpr eTable key = eTable::Package;

    std::vector<IdCount> m_rewardItems;

    void parse(Cells& cells) override;
};

/// The contents of all packages.
class PackageTable : public Table<PackageRow> {
public:
    RowPtr findRow(int packageId) const { return tryGetRow(packageId); }
};

/// A multiple on all gold for a while.
struct BoostRow : TableRow {
    static constexpr eTable key = eTable::Boost;

    int m_itemId = 0;
    eBoostType m_type{};
    int m_descId = 0;
    int m_multiple = 0;
    int m_duration = 0; ///< Seconds.

    void parse(Cells& cells) override;
};

/// The main boost and those that come from items.
class BoostTable : public Table<BoostRow> {
public:
    RowPtr getMainBoostRow() const;
    RowPtr getItemBoostRow(int itemId) const;
};

/// The gift for one day of the login series.
struct LoginGiftRow : TableRow {
    static constexpr eTable key = eTable::LoginGift;

    int m_day = 0;
    eAttendanceRewardType m_rewardType{};
    int m_rewardId = 0;
    int m_rewardCount = 0;

    void parse(Cells& cells) override;
};

/// The login series, in the order of its days.
class LoginGiftTable : public Table<LoginGiftRow> {
public:
    RowPtr findRow(int day) const;
    int lastDay() const { return rows().empty() ? 0 : rows().back()->m_day; }
};

/// A gift for playing; the id is its place in the series.
struct PlayTimeGiftRow : TableRow {
    static constexpr eTable key = eTable::PlayTimeGift;

    int m_rewardCoolTime = 0; ///< Seconds of play until it can be taken.
    eAttendanceRewardType m_rewardType{};
    int m_rewardId = 0;
    int m_rewardCount = 0;

    void parse(Cells& cells) override;
};

/// The series of gifts for playing.
class PlayTimeGiftTable : public Table<PlayTimeGiftRow> {
public:
    /// The gift that follows when so many have been taken.
    RowPtr findRow(int recieveCount) const { return tryGetRow(recieveCount + 1); }
};

} // namespace orefall
