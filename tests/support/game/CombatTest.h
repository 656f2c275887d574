#pragma once

#include "support/game/GameTest.h"
#include "world/planet/entities/Character.h"

namespace orefall {

/// The numbers of a unit in a test. It faces +z and never hits critically.
struct UnitStats {
    int health = 10000;
    int attack = 60;
    float moveSpeed = 0;
};

/// An open battle ground on which the shipped units are placed by hand.
class CombatTest : public GameTest {
protected:
    // Rows of the shipped tables.
    static constexpr int bulwark = 101, anvil = 201, cinder = 301, razor = 401, hailstorm = 501, longshot = 601,
                         halo = 701, tempo = 801, comet = 901;
    static constexpr int skitter = 1, dreadclaw = 4, gravemaw = 5, blightmother = 6;

    CombatTest();
    ~CombatTest() override;

    static Ref<Character> mercenary(int id, Vec2 position, UnitStats stats = {});
    static Ref<Character> alien(int id, Vec2 position, UnitStats stats = {});
    static Ref<Character> alien(Vec2 position) { return alien(skitter, position); }
    static Ref<Character> turret(eTurret type, Vec2 position);
    static Ref<Character> drone(Vec2 position);
    static Ref<Character> miner(Vec2 position, Vec2 mine);

    /// Runs frames in which everybody acts and the dead are removed.
    static void fight(float seconds);
    /// Runs frames in which only one character acts.
    static void act(Ref<Character> character, float seconds);
    static void kill(Ref<Character> character);
    static float lost(Ref<Character> character) { return character->maxHp() - character->hp(); }

    /// How many pooled objects with such a component are out of their pools, shown or not.
    template <class T>
    static int countOut()
    {
        int count = 0;
        for (const Ref<Node>& root : Node::roots()) {
            for (const Ref<T>& object : root->findAllInChildren<T>(Node::eSearch::HiddenToo))
                count += object->node().isActiveSelf();
        }
        return count;
    }
};

} // namespace orefall
