#pragma once

#include "model/records/GameRecords.h"

namespace CorvaneHelper {
class LocalBigMoneyItem;
}

namespace orefall {

class GameSimulator;

/// The game's records with the handlers of all its requests: the whole of the rules, and nothing that is seen.
/// The game places its subclass `GameLocalDataHelper`, which shows refusals; tests and tools use this class itself.
class LocalGameServer : public DerivedSingleton<LocalGameServer, GameRecords> {
public:
    void describe(Fields& fields) override;
    /// Also starts the idle income.
    void initialize(const Crypto& crypto) override;

    /// Before `initialize`. Without a simulator there is no idle income and no absence is noted.
    void setSimulator(Ref<GameSimulator> simulator) { m_simulator = std::move(simulator); }
    /// Before a colony's scene is loaded.
    void refreshSimulationGolds();
    /// Before a planet's scene is loaded.
    void refreshPlayingColonySimulationGolds();
    /// Idle income was paid, and `gold` holds the new balance.
    virtual void onIdleGold(const Ptr<LocalBigMoneyItem>& /*gold*/) {}
    /// The player has come back to a colony or a planet, and is to be offered the gold of the absence.
    virtual void onReturnFromAbsence() {}

    /// True once in each run of the program; a change of language or a cloud load logs in again.
    bool takeFirstLogin() { return std::exchange(m_isFirstLogin, false); }

protected:
    /// The protocol table, in ProtocolTable.cpp.
    void initProtocols() override;
    void onAnswered(const Res_LocalData& res) override;

    /// After the save of a request that moved the current quest, and before its caller goes on.
    virtual void onQuestUpdated() {}

private:
    Ref<GameSimulator> m_simulator;
    bool m_isFirstLogin = true;
};

} // namespace orefall
