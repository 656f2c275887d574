/*
 * Holds the game's tuning as nested groups of plain values, each with a default in the code that
 * the settings asset can replace. SettingsAsset builds the one instance from these defaults, reads
 * the asset over them and hands it out as const, so code that uses the settings can read but not
 * change them. Each group has a describe that takes the Fields, and the outer describe stands for
 * the whole tree. The few getters pick or derive a value from the fields beside them and keep no
 * state.
 */
#pragma once

#include "data/enums/Unit.h"
#include "data/settings/BaseSettings.h"
#include "data/settings/SettingsAsset.h"
#include "framework/numbers/Ranges.h"

namespace orefall {

/// The game's tuning. Times are seconds, speeds world units a second.
struct GameSettings : BaseGameSettings, SettingsAsset<GameSettings> {
    struct Graphic {
        struct AutoQuality {
            int qualityLevel = -1;
            int minApiLevel = -1;
            int minSystemMemory = -1;
            int minGraphicMemory = -1;
            float raceFarClipPlane = 2000;

            void describe(Fields& fields);
        };

        // No entries by default: the quality levels come from the asset alone, so getAutoQuality
        // has nothing to choose from until the asset lists some.
        std::vector<AutoQuality> autoQualities;

        void describe(Fields& fields);
        const AutoQuality& getAutoQuality(int qualityLevel) const;
    };

    /// Gained icons that spread out before they fly to their counter.
    struct RadialGainItemEvent {
        float speed = 10;
        int eventCount = 10;
        Vec2 runDelay{0.1f, 0.3f}; ///< The least and the most that an icon waits.
        float radialLength = 1;
        Vec3 radialAxis{0, 0, -1};
        float radialSmoothTime = 0.1f;
        float radialMoveEndWait = 0.5f;

        void describe(Fields& fields);
    };

    /// Gained icons that fly along random curves.
    struct BezierGainItemEvent {
        // The two gain events share several field names and defaults but not their values.
        // Changing the speed, count or delay here leaves RadialGainItemEvent as it was.
        float speed = 10;
        int eventCount = 10;
        Vec2 runDelay{0.1f, 0.3f};
        float randAngle = 1;
        fMinMax centerCurveScale{0, 5};
        fMinMax centerPositionRate{0.4f, 0.6f};

        void describe(Fields& fields);
    };

    struct Common {
        struct GradeColor {
            // The fourth number is alpha, so a grade that the asset leaves out is fully
            // transparent and not black.
            Color D{0, 0, 0, 0};
            Color C{0, 0, 0, 0};
            Color B{0, 0, 0, 0};
            Color A{0, 0, 0, 0};
            Color S{0, 0, 0, 0};
            Color SS{0, 0, 0, 0};
            Color SSS{0, 0, 0, 0};

            void describe(Fields& fields);
            Color getColor(eGrade grade) const;
        };

        GradeColor gradeColor;
        // A palette of its own, so the glow behind a grade can differ from the grade's color. Both
        // palettes have to be filled, as neither falls back on the other here.
        GradeColor backGlowEffectGradeColor;

        void describe(Fields& fields);
    };

    struct Colony {
        /// The field of view on a screen of this shape; taller screens get a wider one.
        struct AdjustFovToFitScreenResolution {
            float baseScreenWidth = 720;
            float baseScreenHeight = 1280;
            float baseFov = 25;

            void describe(Fields& fields);
            // Height over width, so a taller screen has a larger ratio: 1280 / 720 is about 1.78,
            // a screen of 1080 by 2340 about 2.17. A screen's ratio has to be taken the same way
            // round to be compared with it. The width must not be 0, and both sizes are floats
            // because whole numbers would cut 1.78 down to 1.
            float getBaseRatio() const { return baseScreenHeight / baseScreenWidth; }
        };

        struct CameraEvent {
            float fadeInTime = 1;
            float fadeOutTime = 1;
            float orthographicSize = 3;
            float moveCameraTime = 1;
            float restoreCameraTime = 1;

            void describe(Fields& fields);
        };

        struct OccupationStartEvent : CameraEvent {
            float waitTime = 1;

            // Hides CameraEvent's describe instead of overriding it, as neither is virtual. The
            // call depends on the declared type: through a CameraEvent reference, waitTime is left
            // out.
            void describe(Fields& fields);
        };

        struct PurificationCompleteEvent {
            float uiFadeInTime = 0.3f;
            float uiFadeOutTime = 0.3f;

            void describe(Fields& fields);
        };

        AdjustFovToFitScreenResolution adjustFovToFitScreenResolution;
        float planetRotationSpeed = 2;
        // The success and purification events share a type but are tuned apart.
        CameraEvent occupationSuccessEvent;
        CameraEvent purificationEvent;
        OccupationStartEvent occupationStartEvent;
        PurificationCompleteEvent purificationCompleteEvent;

        void describe(Fields& fields);
    };

    struct Mercenary {
        Color enableLevelUpGaugeBarColor{0, 1, 0};
        Color disableLevelUpGaugeBarColor{1, 1, 1};

        void describe(Fields& fields);
        Color getCountGaugeBarColor(bool isEnable) const;
    };

    struct AStar {
        // A weight and not a block: three entities on a node add 0.9 to its cost, so a path tends
        // towards emptier nodes. At 0, crowding would have no influence.
        float entityCountWeight = 0.3f; ///< Added to a node's cost for each entity on it.

        void describe(Fields& fields);
    };

    struct CargoShip {
        float moveSpeed = 2;
        float stationToCannonDistance = 4;
        // Staggers the ships: at 0.1 the ship with index 0 doesn't wait, and the one with index 3
        // waits 0.3 seconds.
        float idleStateDelay = 0.1f; ///< Times the ship's index.

        void describe(Fields& fields);
    };

    struct TransportShip {
        struct NormalPlanet {
            // The three curves have no shape set here, so they stay as a default Curve until the
            // asset gives them.
            Curve curveToEnterWarpZone;
            Curve curveToLeaveWarpZone;
            Curve curveToLanding;
            // Given as a time and not a speed, as is the landing, so a longer way means a faster
            // ship and not a later arrival.
            float warpZoneToStorageFacilityMoveTime = 3;
            float landingMoveTime = 1;
            float dockToWarpZoneDistance = 7.2f;
            float inNormalPlanetScale = 3.5f;
            float forwardingSpeed = 15;
            // Twice the cargo ships' step: the ship with index 3 waits 0.6 seconds.
            float idleStateDelay = 0.2f; ///< Times the ship's index.

            void describe(Fields& fields);
        };

        float moveSpeed = 2;
        // Separate from the field of the same name in NormalPlanet, though both start at 7.2; a
        // change to one has to be made in the other if they are to stay equal. At a steady
        // moveSpeed of 2 this distance takes 3.6 seconds.
        float dockToWarpZoneDistance = 7.2f;
        NormalPlanet normalPlanet;

        void describe(Fields& fields);
    };

    struct Shaft {
        // ShaftUpgradeRow::getBaseAbilities puts this speed among the abilities that are handed to
        // the economy simulation, so changing it can affect more than how the shaft looks.
        float moveSpeed = 1;

        void describe(Fields& fields);
    };

    struct NormalPlanet {
        float baseToMineDistance = 5;

        void describe(Fields& fields);
    };

    struct Miner {
        float moveSpeed = 5;

        void describe(Fields& fields);
    };

    /// An absence pays only beyond the minimum, and for at most the maximum plus research.
    struct Offline {
        // Whole seconds: the defaults are two minutes and eight hours. An absence of 90 seconds
        // pays nothing, and one of ten hours, 36000 seconds, pays for 28800 if no research adds to
        // the maximum.
        int minGoldSimulationTime = 120;
        int maxGoldSimulationTime = 28800;

        void describe(Fields& fields);
    };

    struct Battle {
        struct Occupation {
            float screenFadeInTime = 2;
            float battleShipMoveSpeed = 9;
            float mercenarySpawnWaitTime = 1;
            float battleShipMovingTime = 1.5f;
            float battleShipLandingTime = 2;
            float mercenaryMoveAnimSpeed = 1.5f;
            float readyToAutoTrackingTime = 0.5f;

            void describe(Fields& fields);
        };

        struct Defense {
            float warningWaitTime = 3;
            // Tuned apart from the field of the same name in Occupation, though both start at half
            // a second.
            float readyToAutoTrackingTime = 0.5f;

            void describe(Fields& fields);
        };

        /// The pace at which a result window fills.
        struct Result {
            struct Pause {
                float waitTime = 0;

                void describe(Fields& fields);
            };

            struct MercenaryItems {
                float showWaitTime = 1;
                float grayScaleAniTime = 0.1f;
                float grayScaleWaitTime = 0.5f;
                float deadScaleAniTime = 0.2f;
                float deadStartScale = 2;
                float deadWaitTime = 1;
                float hideWaitTime = 0.2f;

                void describe(Fields& fields);
            };

            // The braces set waitTime, so Pause has to stay an aggregate with that field first.
            // Its default of 0 counts only where no number is given.
            Pause resultText{0.3f};
            Pause mercenaryPanel{0.5f};
            MercenaryItems mercenaryItems;
            Pause rewardPanel{1};
            float inactiveNormalPlanetTextWaitTime = 1;
            float defeatTipWaitTime = 1;
            float buttonShowTime = 1;

            void describe(Fields& fields);
        };

        /// The flash of a character that is hit.
        struct DamageEffect {
            Color normalColor{1, 0, 0};
            // The same red as normalColor, so a critical hit flashes no differently until the
            // asset sets the two apart.
            Color criticalColor{1, 0, 0};
            float time = 0.4f; ///< There and back.

            void describe(Fields& fields);
            Color getColor(bool isCritical) const { return isCritical ? criticalColor : normalColor; }
        };

        struct DamageTextColor {
            // The divisor has to be a float: 235 / 255 in whole numbers would be 0, while this
            // gives about 0.92.
            Color normalColor{1, 235 / 255.0f, 4 / 255.0f};
            Color criticalColor{1, 0, 0};
            float criticalScale = 1.5f;

            void describe(Fields& fields);
            Color getColor(bool isCritical) const { return isCritical ? criticalColor : normalColor; }
            // An ordinary hit keeps the plain size of 1, which can't be tuned; only critical hits
            // are scaled.
            float getScale(bool isCritical) const { return isCritical ? criticalScale : 1; }
        };

        struct CameraShake {
            struct Data {
                float intensity = 0;
                float time = 0;
                // With an intensity of 2 and a time of 0.5, the curve is read at 0.5 after a
                // quarter of a second; if it gives 0.4 there, the shake is 0.8. The time has to be
                // above 0 for that fraction to exist.
                Curve shakeCurve; ///< Scales the intensity, over the fraction of the time that has passed.

                void describe(Fields& fields);
                // Takes over all three fields, so a running shake can later be cleared without
                // changing the settings it was set from.
                void set(const Data& other) { *this = other; }
                // Leaves the curve in place: with no intensity and no time it has nothing to
                // scale, and the next set replaces it.
                void clear() { intensity = time = 0; }
            };

            Data criticalDamage;
            Data deadMercenary;
            Data alienRush;
            // Empty until the asset lists some, unlike the single shakes above, so the size has to
            // be checked before an entry is picked.
            std::vector<Data> nuclearExplosions;

            void describe(Fields& fields);
        };

        struct GaugeColor {
            Color allyHealth{0, 1, 0};
            Color enemyHealth{1, 0, 0};
            Color skill{1, 235 / 255.0f, 4 / 255.0f};

            void describe(Fields& fields);
            Color getHealthColor(eEntity entity) const;
        };

        Occupation occupation;
        Defense defense;
        Result result;
        DamageEffect damageEffect;
        DamageTextColor damageTextColor;
        float bulletDefaultRacycastMaxDistance = 20;
        CameraShake cameraShake;
        float deadMotionTime = 1.5f;
        GaugeColor gaugeColor;
        float alienBattlePowerWeight = 1;
        bool isApplyWeightOnlyNormalAline = false;
        float dragAndDropInfoShowTime = 3;

        void describe(Fields& fields);
    };

    struct Skill {
        // An interval, so a smaller number means more updates: 0.1 makes ten a second.
        float updateTime = 0.1f;
        float triggerUpdateTime = 0.1f;

        void describe(Fields& fields);
    };

    struct UI {
        struct MercenaryInfo {
            float attackTypeToolTipShowTime = 2;

            void describe(Fields& fields);
        };

        /// Selling a mercenary of this level or more, or of this grade, is warned of.
        struct Barracks {
            // Either test is enough. At the defaults a level 2 mercenary of grade D is warned of,
            // and so is a level 1 mercenary of grade S.
            int sellWarningMinLevel = 2;
            eGrade sellWarningGrade = eGrade::S;

            void describe(Fields& fields);
        };

        struct Deploy {
            Color weakAllyColor{1, 0, 0};
            Color strongAllyColor{1, 1, 1};

            void describe(Fields& fields);
        };

        struct Nuclear {
            Color emptyCountColor{1, 0, 0};
            Color notEmptyCountColor{1, 1, 1};

            void describe(Fields& fields);
        };

        struct Laboratory {
            Color activeLineColor{0, 0, 1};
            // The same blue as activeLineColor, so the lines look alike until the asset sets them
            // apart.
            Color inactiveLineColor{0, 0, 1};

            void describe(Fields& fields);
        };

        struct Currency {
            Color notEnoughColor{1, 110 / 255.0f, 103 / 255.0f};

            void describe(Fields& fields);
        };

        struct ObjectUpgrade {
            Color abilityNameAppliedColorByLab{0, 0, 1};

            void describe(Fields& fields);
        };

        MercenaryInfo mercenaryInfo;
        Barracks barracks;
        Deploy deploy;
        Nuclear nuclear;
        Laboratory laboratory;
        Currency currency;
        ObjectUpgrade objectUpgrade;

        void describe(Fields& fields);
    };

    struct Booster {
        // Four hours, in whole seconds.
        int maxMainBoosterRemainTime = 14400;

        void describe(Fields& fields);
    };

    struct Tutorial {
        float transportShipLoadMineralTime = 0.5f;

        void describe(Fields& fields);
    };

    Graphic graphic;
    RadialGainItemEvent radialGainItemEvent;
    BezierGainItemEvent bezierGainItemEvent;
    Common common;
    Colony colony;
    Mercenary mercenary;
    AStar astar;
    CargoShip cargoShip;
    TransportShip transportShip;
    Shaft shaft;
    NormalPlanet normalPlanet;
    Miner miner;
    Offline offline;
    Battle battle;
    Skill skill;
    UI ui;
    Booster booster;
    Tutorial tutorial;

    // A new group has to be described here as well as declared. The asset is read with unknown
    // fields refused, so a key that nothing describes makes the load fail instead of being
    // skipped.
    void describe(Fields& fields);
};

} // namespace orefall
