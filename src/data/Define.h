/*
 * Gathers the game's fixed numbers as compile-time constants that are used as Define::NAME,
 * without an instance. Being static constexpr members they are implicitly inline, so many source
 * files can include them without a separate definition, and they can serve as array sizes or case
 * labels.
 */
#pragma once

namespace orefall {

/// The game's fixed ids and sizes.
struct Define {
    // Rows of the item table.
    static constexpr int GOLD_ITEM_ID = 1;
    static constexpr int GEM_ITEM_ID = 2;
    static constexpr int DNA_ITEM_ID = 3;
    static constexpr int ENERGY_CORE_ITEM_ID = 4;
    // The item ids have gaps: 4 is followed by 8, 10 and 11, so counting from the first to the
    // last would meet ids that have no name here.
    static constexpr int NUCLEAR_ITEM_ID = 8;
    static constexpr int STAGE_WORMHOLE_TICEKT = 10;
    static constexpr int MINERAL_ITEM_ID = 11;

    static constexpr int PLANET_MINE_COUNT = 5;
    static constexpr int MAX_DEPLOY_MERCENARY_COUNT = 5;
    static constexpr int MAX_DEPLOY_TURRET_COUNT = 3;
    static constexpr int MIN_MERCENARY_SHOP_DRAW_COUNT = 1;
    static constexpr int MAX_MERCENARY_SHOP_DRAW_COUNT = 10;
    static constexpr int START_CORE_PLANET_LEVEL = 1;
    static constexpr int START_NORMAL_PLANET_LEVEL = 1;
    // These three ids share the value 1, so the number alone does not tell which kind is meant.
    static constexpr int DOCK_ID = 1;
    static constexpr int MINER_ID = 1;
    static constexpr int DRONE_ID = 1;
    static constexpr int PURIFICATION_REWARD_COUNT = 5;
    static constexpr int MAX_DRONE_LAYOUT_COUNT = 12;
    static constexpr float TURRET_MODEL_SCALE_IN_UPGRADE_UI = 1.0f;
    static constexpr int SAVE_ONE_HOUR_COOLTIME = 1;
    static constexpr float ENTITY_NAVMESH_RADIUS_WEIGHT = 0.75f;
    static constexpr int INFINITE_GROWTH_MINERAL_PERCENTAGE = 1;
    static constexpr int ALIEN_RESPAWN_POINT = 1;
    static constexpr int DUNGEON_ENTER_TICKET_COUNT = 3;
    static constexpr float DEADENTITY_COLLISION_RADIUS = 0.1f;
    static constexpr float MIN_ACTIVE_SKILL_COOLTIME = 1.0f;
    static constexpr float MIN_ACTIVE_SKILL_LOADINGTIME = 1.0f;
    static constexpr int MAX_ACTIVE_ITEM_BOOST_COUNT = 4;
    static constexpr float MIN_ATTACK_RANGE_VALUE = 3.0f;
    static constexpr float NUCLEAR_MISSILE_DROP_TIME = 1.0f;
    static constexpr float AIRSTRIKE_CRAFT_MOVE_TIME = 3.0f;
    static constexpr int SYNTHESIS_COUNT = 3;

    // Fields of view, in degrees.
    static constexpr float ORIGINAL_FOV = 33.0f;
    // A narrower angle magnifies: at the same distance things look tan(16.5°) / tan(12°), about
    // 1.39 times, as large as at 33 degrees.
    static constexpr float ZOOM_IN_FOV = 24.0f;
};

} // namespace orefall
