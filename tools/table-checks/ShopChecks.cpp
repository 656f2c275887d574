/*
 * Checks that items, gifts, draws, offers and store products refer to rows that exist and keep the
 * rules the shop relies on. checkShopTables runs the groups in turn on one shared Report, so
 * faults come out in that order, though no group needs the result of another. Small helpers hold
 * the rules that several row types share and file their faults under the Place they are given.
 * Where a referenced row is missing, that is reported and the checks on its content are skipped.
 */
#include "data/Define.h"
#include "data/settings/GameSettings.h"
#include "data/tables/ItemTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/UnitTables.h"
#include "table-checks/Report.h"

namespace orefall::checks {
namespace {

void checkFixedItems(Report& report)
{
    // A missing item is a fault of the table, as there is no row to blame; a wrong type is a fault
    // of the item's own row.
    const auto expectItem = [&](int id, eItem type, int subType) {
        if (const auto item = report.table(eTable::Item).row<ItemRow>("the fixed id", id)) {
            report.row(eTable::Item, id)
                .expect(item->isType(type, subType), fmt::format("the type {} {}", enumName(type), subType));
        }
    };
    // For these currencies the item id is also the sub-type. The loop takes in every id from the
    // first constant to the last, so a new item placed between them must be a currency too.
    for (int id = Define::GOLD_ITEM_ID; id <= Define::ENERGY_CORE_ITEM_ID; ++id)
        expectItem(id, eItem::Currency, id);
    expectItem(Define::NUCLEAR_ITEM_ID, eItem::ActiveSkill, toInt(eActiveSkillItem::NuclearBomb));
    expectItem(Define::STAGE_WORMHOLE_TICEKT, eItem::Ticket, toInt(eTicket::WormHole));
    expectItem(Define::MINERAL_ITEM_ID, eItem::Mineral, 1);
    // This ticket is looked up by its type and sub-type, so its row may have any id.
    report.table(eTable::Item)
        .expect(bool(getTable<ItemTable>().findRow(eItem::Ticket, toInt(eTicket::Clearing))), "a clearing ticket");
}

void checkItems(Report& report)
{
    checkFixedItems(report);
    report.eachRow<ItemRow>([](Place place, const ItemRow& item) {
        place.text("m_nameId", item.m_nameId);
        place.resource("m_spriteId", item.m_spriteId);
        place.resource("m_bigSpriteId", item.bigSpriteId());
        if (item.isType(eItem::Ticket) || item.isNuclearBomb())
            place.expect(item.m_isStack, "to stack");
        // A package shares its id with the item that stands for it: item 40 of type Package needs
        // row 40 in the package table.
        if (item.isType(eItem::Package))
            place.row<PackageRow>("its package", item.m_id);
        if (item.isType(eItem::Boost)) {
            const auto boost = getTable<BoostTable>().getItemBoostRow(item.m_id);
            // Finding a boost by item id is not enough; the boost row must carry that same id, so
            // that both ways of looking it up lead to one row.
            place.expect(boost && boost->m_id == item.m_id, "a row of its own id in BoostTable");
            place.expect(!item.m_isStack, "not to stack: the booster list shows no count");
        }
    });
    report.table(eTable::Boost).expect(bool(getTable<BoostTable>().getMainBoostRow()), "a Main row");
    report.eachRow<BoostRow>([](Place place, const BoostRow& row) {
        place.text("m_descId", row.m_descId);
        place.expect(row.m_multiple > 1 && row.m_duration > 0, "a multiple above 1 and a duration");
    });
    report.eachRow<PackageRow>([](Place place, const PackageRow& row) {
        for (const IdCount& reward : row.m_rewardItems) {
            // Only direct rewards are looked at. That is enough to rule out nesting, since each
            // package row gets the same check.
            if (const auto item = place.row<ItemRow>("item", reward.id))
                place.expect(!item->isType(eItem::Package), "no package inside it");
        }
    });
}

// The reward type decides which table m_rewardId points into, so the same number can be valid as
// an item and missing as a mercenary. The auto parameter lets both kinds of gift row share this.
void checkGift(Place place, const auto& gift)
{
    if (gift.m_rewardType == eAttendanceRewardType::Mercenary)
        place.row<MercenaryRow>("m_rewardId", gift.m_rewardId);
    else
        place.row<ItemRow>("m_rewardId", gift.m_rewardId);
}

void checkGifts(Report& report)
{
    report.expectIdsFromOne(eTable::LoginGift);
    report.expectIdsFromOne(eTable::PlayTimeGift);
    report.eachRow<LoginGiftRow>([](Place place, const LoginGiftRow& row) {
        checkGift(place, row);
        // Together with the ids running from 1, this makes the days run 1, 2, 3 without gaps or
        // repeats.
        place.expect(row.m_day == row.m_id, "its id as day");
    });
    report.eachRow<PlayTimeGiftRow>([](Place place, const PlayTimeGiftRow& row) {
        checkGift(place, row);
        place.expect(row.m_rewardCoolTime > 0, "a wait above 0");
    });
}

void checkLabel(Place place, const auto& row)
{
    place.text("m_nameId", row.m_nameId);
    // A description may be left out with 0, while the name and the icon must exist.
    place.optionalRow<StringRow>("m_descId", row.m_descId);
    place.resource("m_iconId", row.m_iconId);
}

void checkDraws(Report& report)
{
    report.eachRow<ChestShopRow>([](Place place, const ChestShopRow& row) {
        checkLabel(place, row);
        place.resource("m_chestMaterialId", row.m_chestMaterialId);
        place.optionalRow<ShopAdCoolTimeRow>("m_adCoolTimeId", row.m_adCoolTimeId);
    });
    report.expectIdsFromOne(eTable::MercenaryShopProbability);
    // The weights are summed over the row, so single weights may be 0 as long as one outcome can
    // be drawn.
    report.eachRow<MercenaryShopProbabilityRow>(
        [](Place place, const auto& row) { place.expect(row.getTotalProbability() > 0, "a weight above 0"); });
    report.expectIdsFromOne(eTable::BoosterShopProbability);
    report.eachRow<BoosterShopProbabilityRow>([](Place place, const BoosterShopProbabilityRow& row) {
        if (const auto item = place.row<ItemRow>("m_itemId", row.m_itemId))
            place.expect(item->isType(eItem::Boost) && row.m_probabilities > 0, "a booster and a weight above 0");
    });
}

void checkOffer(Place place, const ShopOfferRow& row)
{
    checkLabel(place, row);
    place.row<ItemRow>("m_rewardItemId", row.m_rewardItemId);
    // The cool time and the product are looked up for the purchase type that uses them; for other
    // types the cell is not read here and may hold any number.
    if (row.m_purchaseType == eBuyType::Ads)
        place.row<ShopAdCoolTimeRow>("m_adCoolTimeId", row.m_adCoolTimeId);
    if (row.m_purchaseType == eBuyType::InApp)
        place.row<InAppProductRow>("m_productId", row.m_productId);
    // A limit of 0 means none. A limit of 3 passes on a gem offer and is reported on one paid by
    // advert or in the store.
    place.expect(row.m_buyLimit == 0 || row.m_purchaseType == eBuyType::Gem, "no limit: only gem offers count theirs");
}

/// The windows that lead to the shop each show the advert offer of what the player lacks.
template <class R>
void expectAdvertOffer(Report& report, int itemId)
{
    // Both conditions must hold in the same row: an advert offer for another item, or a gem offer
    // for this one, does not count.
    const auto offer = getTable<Table<R>>().findRow(
        [&](const R& row) { return row.m_purchaseType == eBuyType::Ads && row.m_rewardItemId == itemId; });
    report.table(R::key).expect(bool(offer), fmt::format("an advert offer for item {}", itemId));
}

void checkOffers(Report& report)
{
    using enum eShopRewardType;
    report.expectIdsFromOne(eTable::ShopAdCoolTime);
    report.eachRow<CurrencyShopRow>([](Place place, const CurrencyShopRow& row) {
        checkOffer(place, row);
        const eShopRewardType type = row.m_shopRewardType;
        place.expect(type == Gem || type == DNAnEnergyCore || type == Gold, "a reward type that the shop shows");
        // Gold offers count their reward in hours. The limit is in seconds and is rounded down to
        // whole hours, so 9000 seconds allow 2 hours and an offer of 3 is reported.
        const int mostHours = static_cast<int>(GameSettings::instance()->offline.maxGoldSimulationTime / 3600);
        place.expect(type != Gold || row.m_rewardCount.value() <= mostHours, "no more hours than offline income pays");
    });
    report.eachRow<TicketShopRow>([](Place place, const TicketShopRow& row) {
        checkOffer(place, row);
        place.expect(row.m_shopRewardType == EnterTicket || row.m_shopRewardType == ClearingTicket, "a ticket type");
        // This is stricter than checkOffer, which still lets a gem offer have a limit.
        place.expect(row.m_buyLimit == 0, "no limit: those of tickets never refill");
    });
    for (const int itemId : {Define::GEM_ITEM_ID, Define::DNA_ITEM_ID, Define::ENERGY_CORE_ITEM_ID})
        expectAdvertOffer<CurrencyShopRow>(report, itemId);
    // The tickets come from the item table, so adding a ticket there also calls for an advert
    // offer in the ticket shop.
    for (const auto& ticket : getTable<ItemTable>().findRowsBy(&ItemRow::m_mainType, eItem::Ticket))
        expectAdvertOffer<TicketShopRow>(report, ticket->m_id);
}

void checkStore(Report& report)
{
    report.eachRow<PackageShopRow>([](Place place, const PackageShopRow& row) {
        checkLabel(place, row);
        place.expect(row.m_buyType == eBuyType::InApp, "to be sold by the store");
        place.row<InAppProductRow>("m_productId", row.m_productId);
        if (const auto item = place.row<ItemRow>("m_packageItemId", row.m_packageItemId))
            place.expect(item->isType(eItem::Package), "a package as its item");
    });
    // The set lives across all rows. insert tells whether the id was new, so the first row with a
    // store id passes and later ones that repeat it are reported.
    std::set<std::string> storeIds;
    report.eachRow<InAppProductRow>([&](Place place, const InAppProductRow& row) {
        place.expect(storeIds.insert(row.productId()).second, "a store id of its own");
    });
    report.table(eTable::InAppProduct)
        .expect(bool(getTable<InAppProductTable>().findRowBy(&InAppProductRow::m_isNoAds, true)),
                "a no-adverts product");
}

} // namespace

void checkShopTables(Report& report)
{
    checkItems(report);
    checkGifts(report);
    checkDraws(report);
    checkOffers(report);
    checkStore(report);
}

} // namespace orefall::checks
