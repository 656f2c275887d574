/*
 * Finds the pictures, materials, textures and colours that belong to the game's ids and enum
 * values. A picture is found in steps: an enum value or table row gives a sprite id, the id gives
 * a path, and the base class gets the sprite for that path. Enums whose pictures have consecutive
 * ids share getSpriteInRun, and the others use a switch or a table. The shop colours are fixed
 * here, except for the glow by grade, which comes from the settings.
 */
#include "app/services/GameResourceHelper.h"

#include "data/settings/GameSettings.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PlanetTables.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace orefall {
namespace {

Color bytes(int red, int green, int blue, int alpha = 255)
{
    // Turns 0 to 255 into shares of 0 to 1, so an alpha of 48 becomes about 0.19. The division is
    // by a float, as whole numbers would drop the fraction.
    const Vec4 shares = Vec4(red, green, blue, alpha) / 255.0f;
    return {shares.x, shares.y, shares.z, shares.w};
}

Color currencyColor(eShopRewardType type, int alpha)
{
    switch (type) {
    case eShopRewardType::Gem: return bytes(255, 112, 255, alpha);
    case eShopRewardType::DNAnEnergyCore: return bytes(42, 188, 53, alpha);
    case eShopRewardType::Gold: return bytes(255, 203, 0, alpha);
    // The alpha asked for is not applied to this fallback.
    default: return Color::white;
    }
}

Color ticketColor(eShopRewardType type, Color enter, Color clearing)
{
    if (type == eShopRewardType::EnterTicket)
        return enter;
    return type == eShopRewardType::ClearingTicket ? clearing : Color::white;
}

Ptr<const NormalPlanetEnvironmentRow> environmentOf(int transportHubId)
{
    // Goes from the hub's row to the environment's row. Neither is tested, so the id must be that
    // of an existing hub.
    return getRow<NormalPlanetEnvironmentRow>(getRow<TransportHubRow>(transportHubId)->m_normalPlanetEnvironmentId);
}

} // namespace

REGISTER_COMPONENT(GameResourceHelper);

void GameResourceHelper::describe(Fields& fields)
{
    ResourceHelper::describe(fields);
    fields("m_colonySpaceBgs", m_colonySpaceBgs);
}

std::string GameResourceHelper::pathOf(EnumKey resourceId)
{
    return tables().getResourcePath(resourceId.value);
}

Ptr<Material> GameResourceHelper::createMaterial(const Ptr<Material>& source, int mainTextureId)
{
    const Ptr<Material> material = source->copy();
    // Set on the copy, so that other users of source keep their texture.
    material->setMainTexture(loadTexture(mainTextureId));
    return material;
}

Ptr<Material> GameResourceHelper::loadOutlineMaterial()
{
    // Loaded at the first call and then shared, so a change made to it shows wherever it is used.
    if (!m_outlineMaterial)
        m_outlineMaterial = loadMaterial(eResource::OutlineMaterial);
    return m_outlineMaterial;
}

Ptr<Texture> GameResourceHelper::getColonySpaceBgTexture(int colonyId)
{
    const auto own = std::ranges::find(m_colonySpaceBgs, colonyId, &ColonySpaceBg::colonyId);
    // An entry with an empty path counts as having no backdrop of its own.
    const bool hasOwn = own != m_colonySpaceBgs.end() && !own->texture.empty();
    // The list needs at least one entry, as at(0) throws on an empty one. With entries for
    // colonies 1 and 2, colony 5 gets the first.
    return load<Texture>(hasOwn ? own->texture : m_colonySpaceBgs.at(0).texture);
}

void GameResourceHelper::setSprite(Ref<Image> image, EnumKey spriteId, bool isSetNativeSize)
{
    image->setSprite(getSprite(spriteId.value));
    // Comes after the sprite is set, because the native size is that of the sprite.
    if (isSetNativeSize)
        image->setNativeSize();
}

Ptr<Sprite> GameResourceHelper::getSpriteInRun(eResource first, eResource last, EnumKey value)
{
    // The value 1 stands for first. If a run went from 300 to 306, the value 7 would give 306,
    // while 0 and 8 would give 299 and 307, which lie outside and yield none. The ids must
    // therefore stay consecutive and in the order of the enum's values: one put in between would
    // shift the pictures after it.
    const int spriteId = toInt(first) + value.value - 1;
    return spriteId >= toInt(first) && spriteId <= toInt(last) ? getSprite(spriteId) : nullptr;
}

Ptr<Sprite> GameResourceHelper::getSprite(eAttackType attackType)
{
    return getSpriteInRun(eResource::Icon_AttackTypeDefensive, eResource::Icon_AttackTypeSupportive, attackType);
}

int GameResourceHelper::getIconId(eAttackRangeType rangeType)
{
    switch (rangeType) {
    case eAttackRangeType::Melee: return toInt(eResource::Icon_Melee_Attack);
    case eAttackRangeType::Ranged: return toInt(eResource::Icon_Ranged_Attack);
    // 0 means no icon, and getSprite tests for it before it loads anything.
    default: return 0;
    }
}

Ptr<Sprite> GameResourceHelper::getSprite(eAttackRangeType rangeType)
{
    const int spriteId = getIconId(rangeType);
    return spriteId > 0 ? getSprite(spriteId) : nullptr;
}

Ptr<Sprite> GameResourceHelper::getSprite(eGrade grade)
{
    return getSpriteInRun(eResource::Icon_GradeD, eResource::Icon_GradeSSS, grade);
}

Ptr<Sprite> GameResourceHelper::getMiniGrade(eGrade grade)
{
    return getSpriteInRun(eResource::Icon_Mini_GradeD, eResource::Icon_Mini_GradeSSS, grade);
}

Ptr<Sprite> GameResourceHelper::getGradeBg(eGrade grade)
{
    return getSpriteInRun(eResource::Bg_GradeD, eResource::Bg_GradeSSS, grade);
}

Ptr<Sprite> GameResourceHelper::getChestGradeBg(eGrade grade)
{
    return getSpriteInRun(eResource::Bg_ChestGradeD, eResource::Bg_ChestGradeSSS, grade);
}

Ptr<Sprite> GameResourceHelper::getSprite(eBoost boost)
{
    return getSpriteInRun(eResource::Icon_Boost_x2, eResource::Icon_Boost_x1000, boost);
}

Ptr<Sprite> GameResourceHelper::getCatalogTypeBg(eCatalog catalog)
{
    // The grade backgrounds are borrowed to tell the catalogs apart, so a new picture for a grade
    // changes its catalog too.
    switch (catalog) {
    case eCatalog::Mercenary: return getGradeBg(eGrade::B);
    case eCatalog::TransportShip: return getGradeBg(eGrade::A);
    case eCatalog::Doctor: return getGradeBg(eGrade::C);
    case eCatalog::LastBossAlien: return getGradeBg(eGrade::SS);
    case eCatalog::Alien: return getGradeBg(eGrade::S);
    default: return nullptr;
    }
}

Ptr<Sprite> GameResourceHelper::getItemSprite(int itemId)
{
    return getSprite(getRow<ItemRow>(itemId)->m_spriteId);
}

Ptr<Sprite> GameResourceHelper::getSprite(eCurrency currency)
{
    const bool isCurrency = currency >= eCurrency::Gold && currency <= eCurrency::EnergyCore;
    // A currency's value is also its item id, so the item table supplies the sprite. The range
    // test keeps other values from being looked up as items.
    return isCurrency ? getItemSprite(toInt(currency)) : nullptr;
}

Ptr<Sprite> GameResourceHelper::getSprite(eTicket ticket)
{
    const auto row = tables().getItemRow(eItem::Ticket, toInt(ticket));
    // The row is found by item type and ticket value, and a ticket without a row has no picture.
    return row ? getSprite(row->m_spriteId) : nullptr;
}

Ptr<Sprite> GameResourceHelper::getSprite(eBuyType buyType)
{
    if (buyType == eBuyType::Gem)
        return getGemSprite();
    return buyType == eBuyType::Gold ? getGoldSprite() : nullptr;
}

Ptr<Sprite> GameResourceHelper::getMineralSprite()
{
    return getSprite(tables().getMineralItemRow()->m_spriteId);
}

Ptr<Sprite> GameResourceHelper::spriteOfCurrency(int currency)
{
    // 0 stands for the mineral, which has its own item row. Other numbers are read as eCurrency,
    // and those outside its range give none.
    return currency == 0 ? getMineralSprite() : getSprite(static_cast<eCurrency>(currency));
}

Ptr<Sprite> GameResourceHelper::getNormalPlanetSprite(int transportHubId)
{
    return getSprite(environmentOf(transportHubId)->m_spriteId);
}

Ptr<Sprite> GameResourceHelper::getNormalPlanetSmallSprite(int transportHubId)
{
    return getSprite(environmentOf(transportHubId)->m_smallSpriteId);
}

Color GameResourceHelper::getCurrencyShopTitleBgColor(eShopRewardType type)
{
    return currencyColor(type, 48);
}

Color GameResourceHelper::getCurrencyShopItemTitleColor(eShopRewardType type)
{
    return currencyColor(type, 255);
}

Color GameResourceHelper::getTicketShopItemBgColor(eShopRewardType type)
{
    // Also the colour of the item's title, through getTicketShopItemTitleColor, so a change here
    // alters both.
    return ticketColor(type, bytes(214, 161, 112), bytes(112, 214, 191));
}

Color GameResourceHelper::getTicketShopItemBgGlowColor(eShopRewardType type)
{
    return ticketColor(type, bytes(255, 152, 49), bytes(171, 229, 222));
}

Color GameResourceHelper::getTicketShopItemBgPatternColor(eShopRewardType type)
{
    return ticketColor(type, bytes(149, 91, 11, 110), bytes(11, 149, 148, 110));
}

Color GameResourceHelper::getTicketShopTitleBgColor(eShopRewardType type)
{
    // The item background's colours at an alpha of 48, to be kept in step with them by hand.
    return ticketColor(type, bytes(214, 161, 112, 48), bytes(112, 214, 191, 48));
}

Color GameResourceHelper::getBackGlowEffectColor(eGrade grade)
{
    return GameSettings::instance()->common.backGlowEffectGradeColor.getColor(grade);
}

} // namespace orefall
