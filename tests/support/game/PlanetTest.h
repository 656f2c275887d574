#pragma once

#include "data/enums/UIMessage.h"
#include "server/protocols/CurrencyProtocols.h"
#include "support/game/GameTest.h"
#include "ui/common/GameUIHelper.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/Fighters.h"

namespace orefall {

/// A bare planet with the shipped markers and units. Nobody acts before `run`.
class PlanetTest : public GameTest {
protected:
    // Rows of the shipped tables.
    static constexpr int bulwark = 101;
    static constexpr int hailstorm = 501;
    static constexpr int skitter = 11;
    static constexpr int dreadclaw = 41;

    struct Stats {
        int health = 100;
        int attackPower = 0;
        float moveSpeed = 0;
    };

    PlanetTest();

    static NormalPlanetEntityManager& registry() { return *NormalPlanetEntityManager::instance(); }
    /// Ends the visit, and begins another.
    void visit(eNormalPlanetMode mode);
    /// Updates the registry in each frame, until the time is up or the battle has ended.
    void run(float seconds, eNormalPlanetState state = eNormalPlanetState::OccupationBattle);
    /// The state that the registry has asked the scene for, if any.
    std::optional<eNormalPlanetState> result() const;
    /// Collects the data of that message from now on.
    static Ptr<std::vector<Args>> listen(eUIMessage message);
    /// The record of one of the planet's windows for hub 1, with energy core enough for what it sells.
    template <class Data>
    static Ptr<Data> hubWindowData(eResource resource)
    {
        request(Req_AddCurrency{.currencyType = eCurrency::EnergyCore, .addValue = BigInteger(100'000)});
        const auto data = GameUIHelper::makeWindowData<Data>(resource, GameUIHelper::eInactiveCurrent::None, 2);
        data->transportHubId = 1;
        return data;
    }

    static LocalAbilities abilitiesOf(Stats stats);
    static Ref<Mercenary> addMercenary(Vec2 position, Stats stats, int id = bulwark);
    static Ref<Alien> addAlien(Vec2 position, Stats stats, eEntity type = eEntity::NormalAlien);
    static void hit(Ref<Character> character, float damage);
    static void kill(Ref<Character> character) { hit(character, character->hp()); }

private:
    Ref<Node> m_world;
};

} // namespace orefall
