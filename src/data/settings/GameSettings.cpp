/*
 * Names the game's tuning values as a tree of fields and offers lookups that pick a quality entry
 * or a color. `GameSettings::describe` is the root: it adds the base settings and then its groups,
 * and the groups name their own fields in turn. Strings at the root carry an `m_` prefix, while
 * those in the nested groups do not. The strings stand apart from the members, so a rename on one
 * side does not reach the other.
 */
#include "data/settings/GameSettings.h"

namespace orefall {

// The level is used as a position in the list; the entry's own `qualityLevel` is not compared.
const GameSettings::Graphic::AutoQuality& GameSettings::Graphic::getAutoQuality(int qualityLevel) const
{
    // The clamp comes before the cast, as a negative level would turn into a huge index. With
    // three entries, -1 and 0 give the first, 2 gives the last, and 3 makes `at` throw
    // `std::out_of_range`, as any level does on an empty list.
    return autoQualities.at(static_cast<std::size_t>(std::max(qualityLevel, 0)));
}

Color GameSettings::Common::GradeColor::getColor(eGrade grade) const
{
    // The members share their names with the grades: a bare `D` is the color here, and `eGrade::D`
    // the grade.
    switch (grade) {
    case eGrade::D: return D;
    case eGrade::C: return C;
    case eGrade::B: return B;
    case eGrade::A: return A;
    case eGrade::S: return S;
    case eGrade::SS: return SS;
    case eGrade::SSS: return SSS;
    // A grade without a case is traced and shown in white rather than stopping the caller.
    default: Logx::trace("Failed getGradeColor {0}", grade); return Color::white;
    }
}

Color GameSettings::Mercenary::getCountGaugeBarColor(bool isEnable) const
{
    // The caller decides what counts as enabled; no count is checked here.
    return isEnable ? enableLevelUpGaugeBarColor : disableLevelUpGaugeBarColor;
}

Color GameSettings::Battle::GaugeColor::getHealthColor(eEntity entity) const
{
    // Only these two kinds get the enemy color. Every other entity falls to the ally color, so a
    // new enemy kind has to be added to this test.
    return entity == eEntity::NormalAlien || entity == eEntity::BossAlien ? enemyHealth : allyHealth;
}

void GameSettings::Graphic::AutoQuality::describe(Fields& fields)
{
    fields("qualityLevel", qualityLevel)("minApiLevel", minApiLevel)("minSystemMemory", minSystemMemory);
    fields("minGraphicMemory", minGraphicMemory)("raceFarClipPlane", raceFarClipPlane);
}

void GameSettings::Graphic::describe(Fields& fields)
{
    // The order of this list matters, since `getAutoQuality` goes by position: swapping two
    // entries swaps the qualities of their levels.
    fields("autoQualities", autoQualities);
}

void GameSettings::RadialGainItemEvent::describe(Fields& fields)
{
    fields("speed", speed)("eventCount", eventCount)("runDelay", runDelay)("radialLength", radialLength);
    fields("radialAxis", radialAxis)("radialSmoothTime", radialSmoothTime)("radialMoveEndWait", radialMoveEndWait);
}

void GameSettings::BezierGainItemEvent::describe(Fields& fields)
{
    // `speed`, `eventCount` and `runDelay` are also named by the radial event, but the values are
    // separate, so tuning one event leaves the other as it is.
    fields("speed", speed)("eventCount", eventCount)("runDelay", runDelay)("randAngle", randAngle);
    fields("centerCurveScale", centerCurveScale)("centerPositionRate", centerPositionRate);
}

void GameSettings::Common::GradeColor::describe(Fields& fields)
{
    // A further grade needs a field here and a case in `getColor`; without the case it would come
    // out white.
    fields("D", D)("C", C)("B", B)("A", A)("S", S)("SS", SS)("SSS", SSS);
}

void GameSettings::Common::describe(Fields& fields)
{
    fields("gradeColor", gradeColor)("backGlowEffectGradeColor", backGlowEffectGradeColor);
}

void GameSettings::Colony::AdjustFovToFitScreenResolution::describe(Fields& fields)
{
    fields("baseScreenWidth", baseScreenWidth)("baseScreenHeight", baseScreenHeight)("baseFov", baseFov);
}

void GameSettings::Colony::CameraEvent::describe(Fields& fields)
{
    fields("fadeInTime", fadeInTime)("fadeOutTime", fadeOutTime)("orthographicSize", orthographicSize);
    fields("moveCameraTime", moveCameraTime)("restoreCameraTime", restoreCameraTime);
}

void GameSettings::Colony::OccupationStartEvent::describe(Fields& fields)
{
    // The five camera fields land on the same level as `waitTime`, so this event has six fields
    // side by side rather than a nested camera group.
    CameraEvent::describe(fields);
    fields("waitTime", waitTime);
}

void GameSettings::Colony::PurificationCompleteEvent::describe(Fields& fields)
{
    // Only the two interface fades are named here; this event takes in no camera fields, unlike
    // the occupation start.
    fields("uiFadeInTime", uiFadeInTime)("uiFadeOutTime", uiFadeOutTime);
}

void GameSettings::Colony::describe(Fields& fields)
{
    fields("adjustFovToFitScreenResolution", adjustFovToFitScreenResolution);
    fields("planetRotationSpeed", planetRotationSpeed)("occupationSuccessEvent", occupationSuccessEvent);
    fields("purificationEvent", purificationEvent)("occupationStartEvent", occupationStartEvent);
    fields("purificationCompleteEvent", purificationCompleteEvent);
}

void GameSettings::Mercenary::describe(Fields& fields)
{
    fields("enableLevelUpGaugeBarColor", enableLevelUpGaugeBarColor);
    fields("disableLevelUpGaugeBarColor", disableLevelUpGaugeBarColor);
}

void GameSettings::AStar::describe(Fields& fields)
{
    fields("entityCountWeight", entityCountWeight);
}

void GameSettings::CargoShip::describe(Fields& fields)
{
    fields("moveSpeed", moveSpeed)("stationToCannonDistance", stationToCannonDistance);
    fields("idleStateDelay", idleStateDelay);
}

void GameSettings::TransportShip::NormalPlanet::describe(Fields& fields)
{
    // This group belongs to the transport ship and is distinct from the `NormalPlanet` that the
    // root names `m_normalPlanet`.
    fields("curveToEnterWarpZone", curveToEnterWarpZone)("curveToLeaveWarpZone", curveToLeaveWarpZone);
    fields("curveToLanding", curveToLanding)("warpZoneToStorageFacilityMoveTime", warpZoneToStorageFacilityMoveTime);
    fields("landingMoveTime", landingMoveTime)("dockToWarpZoneDistance", dockToWarpZoneDistance);
    fields("inNormalPlanetScale", inNormalPlanetScale)("forwardingSpeed", forwardingSpeed);
    fields("idleStateDelay", idleStateDelay);
}

void GameSettings::TransportShip::describe(Fields& fields)
{
    // `dockToWarpZoneDistance` occurs here and again inside `normalPlanet`. The two are separate
    // values, so a change to one does not carry over.
    fields("moveSpeed", moveSpeed)("dockToWarpZoneDistance", dockToWarpZoneDistance)("normalPlanet", normalPlanet);
}

void GameSettings::Shaft::describe(Fields& fields)
{
    fields("moveSpeed", moveSpeed);
}

void GameSettings::NormalPlanet::describe(Fields& fields)
{
    fields("baseToMineDistance", baseToMineDistance);
}

void GameSettings::Miner::describe(Fields& fields)
{
    fields("moveSpeed", moveSpeed);
}

void GameSettings::Offline::describe(Fields& fields)
{
    fields("minGoldSimulationTime", minGoldSimulationTime)("maxGoldSimulationTime", maxGoldSimulationTime);
}

void GameSettings::Battle::Occupation::describe(Fields& fields)
{
    fields("screenFadeInTime", screenFadeInTime)("battleShipMoveSpeed", battleShipMoveSpeed);
    fields("mercenarySpawnWaitTime", mercenarySpawnWaitTime)("battleShipMovingTime", battleShipMovingTime);
    fields("battleShipLandingTime", battleShipLandingTime)("mercenaryMoveAnimSpeed", mercenaryMoveAnimSpeed);
    fields("readyToAutoTrackingTime", readyToAutoTrackingTime);
}

void GameSettings::Battle::Defense::describe(Fields& fields)
{
    // `readyToAutoTrackingTime` is also a field of `Occupation`; each mode has its own value and
    // must be tuned on its own.
    fields("warningWaitTime", warningWaitTime)("readyToAutoTrackingTime", readyToAutoTrackingTime);
}

void GameSettings::Battle::Result::Pause::describe(Fields& fields)
{
    fields("waitTime", waitTime);
}

void GameSettings::Battle::Result::MercenaryItems::describe(Fields& fields)
{
    fields("showWaitTime", showWaitTime)("grayScaleAniTime", grayScaleAniTime)("grayScaleWaitTime", grayScaleWaitTime);
    fields("deadScaleAniTime", deadScaleAniTime)("deadStartScale", deadStartScale)("deadWaitTime", deadWaitTime);
    fields("hideWaitTime", hideWaitTime);
}

void GameSettings::Battle::Result::describe(Fields& fields)
{
    fields("resultText", resultText)("mercenaryPanel", mercenaryPanel)("mercenaryItems", mercenaryItems);
    fields("rewardPanel", rewardPanel)("inactiveNormalPlanetTextWaitTime", inactiveNormalPlanetTextWaitTime);
    fields("defeatTipWaitTime", defeatTipWaitTime)("buttonShowTime", buttonShowTime);
}

void GameSettings::Battle::DamageEffect::describe(Fields& fields)
{
    fields("normalColor", normalColor)("criticalColor", criticalColor)("time", time);
}

void GameSettings::Battle::DamageTextColor::describe(Fields& fields)
{
    // `DamageEffect` has a normal and a critical color as well, but these are separate, and only
    // this group has a `criticalScale`.
    fields("normalColor", normalColor)("criticalColor", criticalColor)("criticalScale", criticalScale);
}

void GameSettings::Battle::CameraShake::Data::describe(Fields& fields)
{
    fields("intensity", intensity)("time", time)("shakeCurve", shakeCurve);
}

void GameSettings::Battle::CameraShake::describe(Fields& fields)
{
    fields("criticalDamage", criticalDamage)("deadMercenary", deadMercenary)("alienRush", alienRush);
    fields("nuclearExplosions", nuclearExplosions);
}

void GameSettings::Battle::GaugeColor::describe(Fields& fields)
{
    // `getHealthColor` chooses between the first two; `skill` is not part of that choice.
    fields("allyHealth", allyHealth)("enemyHealth", enemyHealth)("skill", skill);
}

void GameSettings::Battle::describe(Fields& fields)
{
    fields("occupation", occupation)("defense", defense)("result", result)("damageEffect", damageEffect);
    // The spelling of `bulletDefaultRacycastMaxDistance`, like that of
    // `isApplyWeightOnlyNormalAline` below, is part of the field's name. Changing only the string
    // would part it from values saved under the present name.
    fields("damageTextColor", damageTextColor)("bulletDefaultRacycastMaxDistance", bulletDefaultRacycastMaxDistance);
    fields("cameraShake", cameraShake)("deadMotionTime", deadMotionTime)("gaugeColor", gaugeColor);
    fields("alienBattlePowerWeight", alienBattlePowerWeight);
    fields("isApplyWeightOnlyNormalAline", isApplyWeightOnlyNormalAline);
    fields("dragAndDropInfoShowTime", dragAndDropInfoShowTime);
}

void GameSettings::Skill::describe(Fields& fields)
{
    fields("updateTime", updateTime)("triggerUpdateTime", triggerUpdateTime);
}

void GameSettings::UI::MercenaryInfo::describe(Fields& fields)
{
    fields("attackTypeToolTipShowTime", attackTypeToolTipShowTime);
}

void GameSettings::UI::Barracks::describe(Fields& fields)
{
    fields("sellWarningMinLevel", sellWarningMinLevel)("sellWarningGrade", sellWarningGrade);
}

void GameSettings::UI::Deploy::describe(Fields& fields)
{
    fields("weakAllyColor", weakAllyColor)("strongAllyColor", strongAllyColor);
}

void GameSettings::UI::Nuclear::describe(Fields& fields)
{
    fields("emptyCountColor", emptyCountColor)("notEmptyCountColor", notEmptyCountColor);
}

void GameSettings::UI::Laboratory::describe(Fields& fields)
{
    fields("activeLineColor", activeLineColor)("inactiveLineColor", inactiveLineColor);
}

void GameSettings::UI::Currency::describe(Fields& fields)
{
    fields("notEnoughColor", notEnoughColor);
}

void GameSettings::UI::ObjectUpgrade::describe(Fields& fields)
{
    fields("abilityNameAppliedColorByLab", abilityNameAppliedColorByLab);
}

void GameSettings::UI::describe(Fields& fields)
{
    // Each group adds one level to the path: the color for a lacking currency lies under `m_ui`,
    // then `currency`, then `notEnoughColor`.
    fields("mercenaryInfo", mercenaryInfo)("barracks", barracks)("deploy", deploy)("nuclear", nuclear);
    fields("laboratory", laboratory)("currency", currency)("objectUpgrade", objectUpgrade);
}

void GameSettings::Booster::describe(Fields& fields)
{
    fields("maxMainBoosterRemainTime", maxMainBoosterRemainTime);
}

void GameSettings::Tutorial::describe(Fields& fields)
{
    fields("transportShipLoadMineralTime", transportShipLoadMineralTime);
}

void GameSettings::describe(Fields& fields)
{
    // Adds `m_app` on the same level as the game's groups. The qualifier is needed, as a plain
    // `describe(fields)` would call this method again without end.
    BaseGameSettings::describe(fields);
    fields("m_graphic", graphic)("m_radialGainItemEvent", radialGainItemEvent);
    fields("m_bezierGainItemEvent", bezierGainItemEvent)("m_common", common)("m_colony", colony);
    // The string is `m_astar` in lower case, although the type is `AStar`.
    fields("m_mercenary", mercenary)("m_astar", astar)("m_cargoShip", cargoShip)("m_transportShip", transportShip);
    fields("m_shaft", shaft)("m_normalPlanet", normalPlanet)("m_miner", miner)("m_offline", offline);
    // A new group must be added to this chain as well as to the class, or `Fields` never sees it
    // and it keeps its default values.
    fields("m_battle", battle)("m_skill", skill)("m_ui", ui)("m_booster", booster)("m_tutorial", tutorial);
}

} // namespace orefall
