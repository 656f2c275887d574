/*
 * Checks the tables that the rest of the game leans on: settings, resources, sounds, notifications
 * and player thumbnails. checkSystemTables ties enum values to rows and rows to each other, and
 * adds its faults to the Report it is given. findMissingResources works without a Report: it
 * builds the asset paths that resource rows and currency offers ask for and returns those that no
 * asset answers. The first judges what the tables say, the second whether the assets behind them
 * exist.
 */
#include "data/enums/Resource.h"
#include "data/enums/Sound.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/ShopTables.h"
#include "engine/core/Assets.h"
#include "table-checks/Report.h"
#include "table-checks/TableChecks.h"

namespace orefall::checks {
namespace {

using eSetting = GameSettingRow::eType;

void checkSettings(Report& report)
{
    const auto& settings = getTable<GameSettingTable>();
    // Stays silent when the setting has no row, because the loop below already reports that
    // against the table.
    const auto expect = [&](eSetting type, bool holds, std::string_view needs) {
        if (const auto row = settings.findRowBy(&GameSettingRow::m_type, type))
            report.row(eTable::GameSetting, row->m_id).expect(holds, needs);
    };
    // None stands for no setting and is the one value that may lack a row.
    for (const eSetting type : enumValues<eSetting>()) {
        const bool exists = type == eSetting::None || settings.findRowBy(&GameSettingRow::m_type, type);
        report.table(eTable::GameSetting).expect(exists, "a row for " + enumName(type));
    }

    expect(eSetting::ResetTime, setting(eSetting::ResetTime) == 0, "0, or a daily reset can be missed");
    // The value is in seconds: 7200 passes as two hours, 5400 is reported.
    expect(eSetting::AdMaufactureSaveCoolTime, setting(eSetting::AdMaufactureSaveCoolTime) % 3600 == 0, "whole hours");
    for (const eSetting type :
         {eSetting::MineTime, eSetting::WormHoleBattleUpdateTime, eSetting::NuclearManufactureUpdateTime})
        expect(type, settings.getValueFloat(type) > 0, "a time above 0");

    const int step = setting(eSetting::MercenarySlotExpanded);
    const int room = setting(eSetting::ExpandedMaxMercenarySlot) - setting(eSetting::DefaultMaxMercenarySlot);
    // The step is tested first, which also keeps the remainder from dividing by 0. Growing from 20
    // to 50 slots, a step of 10 fits, while a step of 20 would reach 40 and then overshoot.
    expect(eSetting::MercenarySlotExpanded, step > 0 && room % step == 0, "a step that ends on the most slots");

    // A hub that does not exist gives null and fails the same condition, so the fault lands on the
    // setting that names it.
    const auto hub = tryGetRow<TransportHubRow>(setting(eSetting::NuclearOpenConditionTransportHubId));
    expect(eSetting::NuclearOpenConditionTransportHubId, hub && hub->m_colonyId == 1 && hub->m_number == hub->m_id,
           "a hub of colony 1 whose id is its number");
}

void checkResources(Report& report)
{
    for (const eResource id : enumValues<eResource>()) {
        // Each enum value is used as a row id, so a value added to eResource needs a row with the
        // same number.
        if (id != eResource::None)
            report.table(eTable::Resource).resource(enumName(id), toInt(id));
    }
    using enum eResource;
    // These resources need a pool on top of their row. A resource that the game starts to pop from
    // a pool belongs in this list, or a missing pool id goes unnoticed here.
    for (const eResource id : {UISynthesisReturnCurrencyToastMsg,
                               UIGameToastMsg,
                               UIMercenaryItem,
                               UIMercenaryItem_Small,
                               UIDamageText,
                               UISkillLevelUpEffect,
                               UIExpandMercenarySlotEffect,
                               UILevelUpEffect,
                               EmptyWarpZone,
                               CargoShip,
                               TransportShip,
                               StorageFacility,
                               TurretFactory,
                               TurretBaseSpot,
                               TurretBrokenModel,
                               Miner,
                               BossAlien,
                               NormalAlien,
                               Mercenary,
                               Turret,
                               Drone,
                               NuclearMissile,
                               AirStrikeCraft,
                               NuclearExplosion,
                               QuantumBombEffect,
                               HealingEffect})
        report.row(eTable::Resource, toInt(id)).pooled("resource", toInt(id));

    // Names are compared without their folder, so two rows with the same file name clash even when
    // their paths differ.
    std::set<std::string> names;
    report.eachRow<ResourceRow>([&](Place place, const ResourceRow& row) {
        place.optionalRow<PathRow>("m_pathId", row.m_pathId);
        place.optionalRow<PoolRow>("m_poolId", row.m_poolId);
        // Pools and sounds are found by file name.
        place.expect(names.insert(row.m_filename).second, "a file name of its own");
        place.expect(row.m_filename.find('/') == std::string::npos, "a file name without a folder");
    });
    report.eachRow<PoolRow>([](Place place, const PoolRow& row) {
        place.expect(row.m_initCount > 0 && row.m_reallocateCount > 0, "counts above 0");
        // A maximum of -1 means no maximum. A pool with a limit, or one that loads asynchronously,
        // could leave a pop without an object at that moment.
        place.expect(row.m_maxCount == -1 && !row.m_isAsync, "to answer every pop at once: no maximum, not async");
    });
}

void checkSounds(Report& report)
{
    const Place table = report.table(eTable::Sound);
    // Enum values of 0 mean no sound and are passed over by optionalRow; the others must be row
    // ids.
    for (const eSfx id : enumValues<eSfx>())
        table.optionalRow<SoundRow>(enumName(id), toInt(id));
    for (const eBgm id : enumValues<eBgm>()) {
        // The type and the loop flag are judged once the row is found, and that fault is filed
        // under the sound's row instead of the table.
        if (const auto music = table.optionalRow<SoundRow>(enumName(id), toInt(id)))
            report.row(eTable::Sound, music->m_id).expect(music->m_type == eSound::Bgm && music->m_isLoop, "to loop");
    }
    // Two sound rows may not share one resource: the second row to name it is reported.
    std::set<int> clips;
    report.eachRow<SoundRow>([&](Place place, const SoundRow& row) {
        place.resource("m_resourceId", row.m_resourceId);
        place.expect(clips.insert(row.m_resourceId).second, "a clip of its own");
    });
}

void checkNotifications(Report& report)
{
    report.eachRow<PushNotificationRow>([](Place place, const PushNotificationRow& row) {
        using enum PushNotificationRow::eHourType;
        place.text("m_stringId", row.m_stringId);
        // The two timetable types take one or more hours. Other types take exactly one, so both an
        // empty list and a list of two are reported.
        const bool isTimetable = row.m_hourType == AbsoluteTime || row.m_hourType == AfterTime;
        place.expect(isTimetable ? !row.m_hours.empty() : row.m_hours.size() == 1, "an hour for each notification");
    });
}

// The path carries neither folder nor extension, so each asset folder is tried with .yaml, and
// sprites also with .svg. One hit is enough, whatever kind of asset it is.
bool assetExists(const std::string& path)
{
    return std::ranges::any_of(std::array{"templates/", "sprites/", "textures/", "materials/", "sounds/"},
                               [&](const char* folder) { return Assets::exists(folder + path + ".yaml"); })
        || Assets::exists("sprites/" + path + ".svg");
}

} // namespace

void checkSystemTables(Report& report)
{
    checkSettings(report);
    checkResources(report);
    checkSounds(report);
    checkNotifications(report);
    report.expectIdsFromOne(eTable::PlayerThumbnail);
    report.eachRow<PlayerThumbnailRow>([](Place place, const auto& row) { place.resource("m_iconId", row.m_iconId); });
}

} // namespace orefall::checks

namespace orefall {

std::vector<std::string> findMissingResources()
{
    // The set drops paths that several rows share and keeps the result sorted, so the output is
    // stable from run to run.
    std::set<std::string> paths;
    for (const auto& resource : getRows<ResourceRow>()) {
        // The path row is optional: without one the file name stands alone as the path. With the
        // folder UI/Shop and the name Chest the path becomes UI/Shop/Chest.
        const auto folder = tryGetRow<PathRow>(resource->m_pathId);
        // A name with a placeholder stands for the shop's icons, which are added below.
        if ((folder && folder->m_path == "Unused") || resource->m_filename.find("{0}") != std::string::npos)
            continue;
        paths.insert(folder ? folder->m_path + "/" + resource->m_filename : resource->m_filename);
    }
    // The offers supply their finished icon paths, which take the place of the placeholder names
    // skipped above.
    for (const auto& offer : getRows<CurrencyShopRow>())
        paths.insert(offer->getIconPath());
    // Paths that exist are removed, so what stays in the set is the answer.
    std::erase_if(paths, checks::assetExists);
    return {paths.begin(), paths.end()};
}

} // namespace orefall
