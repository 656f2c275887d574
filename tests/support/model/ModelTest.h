#pragma once

#include "engine/core/Time.h"
#include "model/records/AllRecords.h"
#include "support/model/SmallGame.h"

namespace orefall {

/// A new save of the small game in an unencrypted store, and short ways to its members.
class ModelTest : public EngineTest, public SmallGame {
protected:
    /// Starts the service and opens colony 1, with nobody in the barracks.
    void SetUp() override;
    /// Puts the record store on `node` and loads it. A higher layer starts its own subclass here.
    virtual void startService(Node& node);
    /// Starts the service on whatever is stored.
    void start();

    /// Saves, drops the service with its records and the line-up, and starts it again.
    void restart();
    /// The same, after replacing one stored record.
    void restartWith(const std::string& recordName, const std::string& json);
    /// A record as the last save wrote it.
    static Value stored(const std::string& recordName);

    static Ptr<LocalStation> station(int colonyId);
    static Ptr<LocalCannon> cannon(int colonyId);
    static Ptr<LocalPurification> purification(int colonyId);
    static Ptr<LocalTransportHubs> hubs(int colonyId);
    static Ptr<LocalTransportHub> hub(int transportHubId);
    static Ptr<LocalNormalPlanet> planet(int transportHubId);
    static Ptr<LocalWormHole> stage(int stageId);
    static Ptr<LocalLaboratory> laboratory();
    static Ptr<LocalBarracks> barracks();
    static Ptr<LocalQuest> quest();
    static Ptr<LocalInvasion> invasion();
    static Ptr<LocalDefenseBattleResults> defenseResults();
    static BigInteger currency(eCurrency currencyType);

    static Ptr<LocalMercenary> addMercenary(int mercenaryId);
    static double secondsUntil(std::int64_t tick);

private:
    void stop();

    Ref<Node> m_service;
};

} // namespace orefall
