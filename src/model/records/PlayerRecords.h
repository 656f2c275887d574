#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Item.h"
#include "data/save/LocalItem.h"
#include "framework/core/Uuid.h"
#include "model/records/GameRecords.h"

#include <optional>

namespace orefall {

struct ItemRow;

/// The counter behind every member's uuid.
class LocalUuidData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Uuid;
    static Ptr<LocalUuidData> instance() { return recordOf<LocalUuidData>(); }

    void describe(Fields& fields) override;

    Uuid makeUuid() { return m_uuid.make(); }

private:
    UUID m_uuid;
};

/// When the player last logged in.
class LocalUserData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::User;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;

    /// Returns whether it is the first login of this save.
    bool login();
    void setLastLoginTime();
    /// Whether today's reset, so many seconds after midnight, lies between the last login and now.
    bool isDailyLogin(int dailyResetTime) const;

private:
    std::int64_t m_lastLoginTime = 0;
    bool m_isFirstAppStart = true;
};

/// The inventory: everything countable but the currencies.
class LocalItemData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Item;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    void checkValid() override;
    /// Tops up the wormhole tickets.
    void setDailyReset() override;

    LocalItems& items() { return m_items; }
    /// A currency is refused with an error, and the result is empty.
    LocalItems::AddResult addItem(const Ptr<const ItemRow>& itemRow, std::int64_t itemCount);

private:
    void setDefaultItems();
    void addDefaultItem(eItem mainType, int subType, std::int64_t count);
    void addDefaultTicket(eTicket ticket);

    LocalItems m_items;
    bool m_isExistClearingTicketData = false;
};

/// Gold, gems, DNA and energy cores.
class LocalCurrencyData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Currency;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;

    /// Both give the live item, or none for what is no currency. A negative amount subtracts.
    Ptr<LocalBigMoneyItem> getCurrency(eCurrency currencyType) const;
    Ptr<LocalBigMoneyItem> addCurrency(eCurrency currencyType, const BigInteger& amount);
    /// Takes nothing unless there is enough; `item` is set either way.
    bool tryUseCurrency(eCurrency currencyType, const BigInteger& amount, Ptr<LocalBigMoneyItem>& item);
    void resetGold();

private:
    std::vector<Ptr<LocalBigMoneyItem>> m_currencies;
};

ENUM(eGraphicQuality, Low, Medium, High);

/// The switches of the option window.
class LocalGameOption {
public:
    void describe(Fields& fields);

    eGraphicQuality graphicQuality() const { return m_graphicQuality; }
    void setGraphicQuality(eGraphicQuality quality) { m_graphicQuality = quality; }
    bool isBgmOn() const { return m_isBgmOn; }
    void setBgmOn(bool isOn) { m_isBgmOn = isOn; }
    bool isSfxOn() const { return m_isSfxOn; }
    void setSfxOn(bool isOn) { m_isSfxOn = isOn; }
    bool isDamageTextOn() const { return m_isDamageTextOn; }
    void setDamageTextOn(bool isOn) { m_isDamageTextOn = isOn; }
    bool isBattleEffectOn() const { return m_isBattleEffectOn; }
    void setBattleEffectOn(bool isOn) { m_isBattleEffectOn = isOn; }

private:
    eGraphicQuality m_graphicQuality = eGraphicQuality::Medium;
    bool m_isBgmOn = true;
    bool m_isSfxOn = true;
    bool m_isDamageTextOn = true;
    bool m_isBattleEffectOn = true;
};

/// A battle that is won and whose reward is still to be taken.
struct UnclaimedVictory {
    eNormalPlanetMode normalPlanetMode = eNormalPlanetMode::Mining;
    /// The hub, or the wormhole stage.
    int id = 0;
    /// A defense's attack level, which its rewards are those of; 0 where a save from before kept none.
    int level = 0;

    void describe(Fields& fields) { fields("normalPlanetMode", normalPlanetMode)("id", id)("level", level); }
    bool operator==(const UnclaimedVictory&) const = default;
    bool isSameBattle(const UnclaimedVictory& other) const
    {
        return normalPlanetMode == other.normalPlanetMode && id == other.id;
    }
};

/// A draw whose cards the player has not seen yet, kept from the draw until its window closes: a game that dies
/// before then shows it at its next start.
struct UnseenDraw {
    /// A mercenary's kind, or a booster's item.
    struct Card {
        int id = 0;
        bool isNew = false;

        void describe(Fields& fields) { fields("id", id)("isNew", isNew); }
    };

    eDrawItemType drawItemType = eDrawItemType::None;
    /// 0 when there is none.
    int chestShopId = 0;
    std::vector<Card> cards;

    void describe(Fields& fields) { fields("drawItemType", drawItemType)("chestShopId", chestShopId)("cards", cards); }
};

/// A synthesis whose result the player has not seen yet, kept from the synthesis until its result window closes: a
/// game that dies before then shows that result at its next start.
struct UnseenSynthesis {
    /// 0 when there is none.
    int mercenaryId = 0;
    Uuid mercenaryUuid;
    /// The energy core that came back for the sources' levels, already paid.
    BigInteger returnEnergyCore;

    void describe(Fields& fields)
    {
        fields("mercenaryId", mercenaryId)("mercenaryUuid", mercenaryUuid)("returnEnergyCore", returnEnergyCore);
    }
};

/// Where the player is, the options, and what the last absence left.
class LocalGameData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Game;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    /// A restart never resumes on a planet.
    void checkValid() override { m_enterTransportHubId = 0; }

    const Ptr<LocalGameOption>& gameOption() const { return m_gameOption; }
    void setGameOption(const LocalGameOption& option) { *m_gameOption = option; }
    /// When the absence began; 0 before the first.
    std::int64_t offlineTick() const { return m_offlineTick; }
    void setOfflineTick(std::int64_t tick) { m_offlineTick = tick; }
    /// The login that last fought the invasions of an absence; 0 before the first.
    std::int64_t offlineBattleTick() const { return m_offlineBattleTick; }
    void setOfflineBattleTick(std::int64_t tick) { m_offlineBattleTick = tick; }
    int galaxyId() const { return m_galaxyId; }
    void setGalaxyId(int id) { m_galaxyId = id; }
    /// The colony being played.
    int colonyId() const { return m_colonyId; }
    void setColonyId(int id) { m_colonyId = id; }
    /// The furthest colony reached.
    int lastColonyId() const { return m_lastColonyId; }
    void setLastColonyId(int id) { m_lastColonyId = id; }
    int playerThumbnailId() const { return m_playerThumbnailId; }
    void setPlayerThumbnailId(int id) { m_playerThumbnailId = id; }
    int transportShipId() const { return m_transportShipId; }
    void setTransportShipId(int id) { m_transportShipId = id; }
    int cargoShipId() const { return m_cargoShipId; }
    void setCargoShipId(int id) { m_cargoShipId = id; }
    bool isQuestPannelOpen() const { return m_isQuestPannelOpen; }
    void setQuestPannelOpen(bool isOpen) { m_isQuestPannelOpen = isOpen; }
    /// The hub whose planet is being visited, or 0.
    int enterTransportHubId() const { return m_enterTransportHubId; }
    void setEnterTransportHubId(int id) { m_enterTransportHubId = id; }

    int offlineBattleVictoryCount() const { return m_offlineBattleVictoryCount; }
    int offlineBattleDefeatCount() const { return m_offlineBattleDefeatCount; }
    void setOfflineBattleCount(int victoryCount, int defeatCount);
    /// True once in the life of a save.
    bool getIsShowSkillButtonClickHandAndHide() { return std::exchange(m_isShowSkillButtonClickHand, false); }
    bool isStopDefenseBattle() const { return m_isStopDefenseBattle; }
    void setDefenseOnOff(bool isOff) { m_isStopDefenseBattle = isOff; }
    /// Kept from the outcome of a battle until its reward is taken, so that a game that dies between the two still
    /// owes it. The same battle won again is owed once, as it was first won.
    void keepVictory(const UnclaimedVictory& victory);
    /// The victory in that battle whose reward was owed; it is not any more.
    std::optional<UnclaimedVictory> takeVictory(const UnclaimedVictory& battle);
    const std::vector<UnclaimedVictory>& unclaimedVictories() const { return m_unclaimedVictories; }
    const UnseenDraw& unseenDraw() const { return m_unseenDraw; }
    void setUnseenDraw(UnseenDraw draw) { m_unseenDraw = std::move(draw); }
    const UnseenSynthesis& unseenSynthesis() const { return m_unseenSynthesis; }
    void setUnseenSynthesis(UnseenSynthesis synthesis) { m_unseenSynthesis = std::move(synthesis); }

private:
    Ptr<LocalGameOption> m_gameOption = makePtr<LocalGameOption>();
    std::int64_t m_offlineTick = 0;
    std::int64_t m_offlineBattleTick = 0;
    int m_galaxyId = 0;
    int m_colonyId = 0;
    int m_lastColonyId = 0;
    int m_playerThumbnailId = 0;
    int m_transportShipId = 0;
    int m_cargoShipId = 0;
    bool m_isQuestPannelOpen = true;
    int m_enterTransportHubId = 0;
    int m_offlineBattleDefeatCount = 0;
    int m_offlineBattleVictoryCount = 0;
    bool m_isShowSkillButtonClickHand = true;
    bool m_isStopDefenseBattle = false;
    std::vector<UnclaimedVictory> m_unclaimedVictories;
    UnseenDraw m_unseenDraw;
    UnseenSynthesis m_unseenSynthesis;
};

} // namespace orefall
