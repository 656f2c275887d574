#pragma once

#include "data/enums/Item.h"
#include "data/enums/Sound.h"
#include "data/tables/GameTable.h"

#include <map>
#include <optional>

namespace orefall {

/// One tuning value, kept as text.
struct GameSettingRow : TableRow {
    NESTED_ENUM(eType, None, ResetTime, DefaultGold, DefaultGem, DefaultDna, DefaultEnergyCore, DefaultNuclearBomb,
                DefaultNormalPlanetCoin, DefaultStationCoin, DefaultDockCoin, DefaultSpecialCoin,
                DefaultMaxMercenarySlot, ExpandedMaxMercenarySlot, MercenarySlotExpanded, MercenarySlotExpandGem,
                NewMercenaryRewardGem, MinerCount, AdMaufactureSaveCoolTime, RecoveryCostWeight,
                GuaranteedGradeInTenDraw, MineTime, TransportShipCount, MaxDockLevel, MaxNormalPlanetLevel,
                MaxTurretLevel, MaxMercenaryLevel, DockBuildTime, DefaultWormHoleTicket,
                NuclearOpenConditionTransportHubId, WormHoleBattleUpdateTime, NuclearManufactureUpdateTime,
                DefaultAlienClearTicket, MaxAlienClearTicket, MaxEnterWormHoleTicket);

    static constexpr eTable key = eTable::GameSetting;

    eType m_type{};
    std::string m_value;

    void parse(Cells& cells) override;
};

/// The tuning values that belong to no other table. One that is missing or malformed is logged and reads as 0.
class GameSettingTable : public Table<GameSettingRow> {
public:
    int getValueInt(Row::eType type) const;
    std::int64_t getValueLong(Row::eType type) const;
    float getValueFloat(Row::eType type) const;
    BigInteger getValueBigInt(Row::eType type) const;
    std::string getValue(Row::eType type) const;

    // What a new player starts with.
    BigInteger getDefaultCurrency(eCurrency currencyType) const;
    std::int64_t getDefaultActiveSkillItemCount(eActiveSkillItem item) const;
    std::int64_t getDefaultTicketItem(eItem mainType, int subType) const;

private:
    void loadDone() override;
    /// Logs a miss in the name of `getter`.
    RowPtr findSetting(Row::eType type, std::string_view getter) const;

    std::map<Row::eType, RowPtr> m_values;
};

/// A text, in the language that was set when it was loaded.
struct StringRow : TableRow {
    static constexpr eTable key = eTable::String;

    std::string m_code;
    std::string m_text;

    void parse(Cells& cells) override;
};

/// Every visible text.
class StringTable : public Table<StringRow> {
public:
    /// A code without a row is logged and gives the empty text.
    std::string getString(std::string_view code) const;
    RowPtr findRowByCode(std::string_view code) const;

private:
    void loadDone() override;

    std::unordered_map<std::string_view, RowPtr> m_rowsByCode;
};

/// Where a model, sprite, effect, window or clip is found.
struct ResourceRow : TableRow {
    static constexpr eTable key = eTable::Resource;

    std::string m_filename; ///< May hold "{0}" for a model's number.
    int m_pathId = 0;       ///< 0 for no folder.
    int m_poolId = 0;       ///< 0 for no pool.

    void parse(Cells& cells) override;
};
using ResourceTable = Table<ResourceRow>;

/// A folder of resources.
struct PathRow : TableRow {
    static constexpr eTable key = eTable::Path;

    std::string m_path;

    void parse(Cells& cells) override;
};
using PathTable = Table<PathRow>;

/// The sizes and manner of an object pool.
struct PoolRow : TableRow {
    static constexpr eTable key = eTable::Pool;

    int m_initCount = 0;
    int m_maxCount = 0; ///< -1 for no limit.
    bool m_isUI = false;
    bool m_isAsync = false;
    int m_reallocateCount = 0;
    bool m_isPreload = false;

    void parse(Cells& cells) override;
};
using PoolTable = Table<PoolRow>;

/// A piece of music or an effect.
struct SoundRow : TableRow {
    static constexpr eTable key = eTable::Sound;

    int m_resourceId = 0;
    eSound m_type{};
    bool m_isLoop = false;
    float m_volume = 0;

    void parse(Cells& cells) override;
};

/// Every sound.
class SoundTable : public Table<SoundRow> {
public:
    Rows findRowsBySoundType(eSound type) const;
};

/// A picture that the player can choose.
struct PlayerThumbnailRow : TableRow {
    static constexpr eTable key = eTable::PlayerThumbnail;

    int m_iconId = 0;

    void parse(Cells& cells) override;
};
using PlayerThumbnailTable = Table<PlayerThumbnailRow>;

/// A reminder that is scheduled when the player leaves.
struct PushNotificationRow : TableRow {
    NESTED_ENUM(eHourType, None, AbsoluteTime, AfterTime, PurificationComplete, NuclearManufactureClear);

    static constexpr eTable key = eTable::PushNotification;

    eHourType m_hourType{};
    std::vector<int> m_hours; ///< One notification for each.
    bool m_isRepeat = false;
    int m_stringId = 0;
    int m_maxNotificationTime = 0; ///< Seconds: a purification further off than this is not announced.

    void parse(Cells& cells) override;
};
using PushNotificationTable = Table<PushNotificationRow>;

} // namespace orefall
