#pragma once

#include "data/enums/Item.h"
#include "data/enums/Resource.h"
#include "data/enums/Unit.h"
#include "framework/core/Args.h"
#include "framework/resources/ResourceHelper.h"
#include "framework/ui/UISpriteSource.h"

namespace engine {
class Image;
}

namespace orefall {

/// Templates, sprites, materials and textures by resource id, and the pictures and colours of the game's own things.
class GameResourceHelper : public DerivedSingleton<GameResourceHelper, ResourceHelper>, public UISpriteSource {
public:
    using DerivedSingleton::instance;

    /// The backdrop of one colony.
    struct ColonySpaceBg {
        int colonyId = 0;
        /// A path, so that only the backdrops that are shown get painted.
        std::string texture;

        void describe(Fields& fields) { fields("colonyId", colonyId)("texture", texture); }
    };

    void describe(Fields& fields) override;

    /// A new copy, as its root's component of class `R`, or as its root for `Node`.
    template <class R = Node>
    Ref<R> instantiate(EnumKey resourceId, Ref<Node> parent = nullptr)
    {
        return ResourceHelper::instantiate<R>(pathOf(resourceId), parent);
    }

    static Ptr<Material> loadMaterial(EnumKey resourceId) { return ResourceHelper::loadMaterial(pathOf(resourceId)); }
    static Ptr<Sprite> loadSprite(EnumKey resourceId) { return ResourceHelper::loadSprite(pathOf(resourceId)); }
    static Ptr<Texture> loadTexture(EnumKey resourceId) { return ResourceHelper::loadTexture(pathOf(resourceId)); }
    static Ptr<Material> createMaterial(const Ptr<Material>& source, int mainTextureId);
    Ptr<Material> loadOutlineMaterial();
    /// The first backdrop serves every colony without one of its own.
    Ptr<Texture> getColonySpaceBgTexture(int colonyId);

    using ResourceHelper::getSprite;
    Ptr<Sprite> getSprite(int spriteId) { return getSprite(pathOf(spriteId)); }
    Ptr<Sprite> getSprite(eResource spriteId) { return getSprite(toInt(spriteId)); }
    void setSprite(Ref<Image> image, EnumKey spriteId, bool isSetNativeSize = false);

    // Each of these gives none for a value that has no picture.
    Ptr<Sprite> getSprite(eAttackType attackType);
    Ptr<Sprite> getSprite(eAttackRangeType rangeType);
    Ptr<Sprite> getSprite(eGrade grade);
    Ptr<Sprite> getSprite(eBoost boost);
    Ptr<Sprite> getSprite(eCurrency currency);
    Ptr<Sprite> getSprite(eTicket ticket);
    Ptr<Sprite> getSprite(eBuyType buyType);
    Ptr<Sprite> getMiniGrade(eGrade grade);
    Ptr<Sprite> getGradeBg(eGrade grade);
    Ptr<Sprite> getChestGradeBg(eGrade grade);
    Ptr<Sprite> getCatalogTypeBg(eCatalog catalog);
    static int getIconId(eAttackRangeType rangeType);

    Ptr<Sprite> getItemSprite(int itemId);
    Ptr<Sprite> getGoldSprite() { return getSprite(eCurrency::Gold); }
    Ptr<Sprite> getGemSprite() { return getSprite(eCurrency::Gem); }
    Ptr<Sprite> getDNASprite() { return getSprite(eCurrency::DNA); }
    Ptr<Sprite> getEnergyCoreSprite() { return getSprite(eCurrency::EnergyCore); }
    Ptr<Sprite> getMineralSprite();
    Ptr<Sprite> getNormalPlanetSprite(int transportHubId);
    Ptr<Sprite> getNormalPlanetSmallSprite(int transportHubId);

    // White for a type that is not sold in that kind of section.
    static Color getCurrencyShopTitleBgColor(eShopRewardType type);
    static Color getCurrencyShopItemTitleColor(eShopRewardType type);
    static Color getTicketShopItemBgColor(eShopRewardType type);
    static Color getTicketShopItemBgGlowColor(eShopRewardType type);
    static Color getTicketShopItemBgPatternColor(eShopRewardType type);
    static Color getTicketShopTitleBgColor(eShopRewardType type);
    static Color getTicketShopItemTitleColor(eShopRewardType type) { return getTicketShopItemBgColor(type); }
    static Color getBackGlowEffectColor(eGrade grade);

    Ptr<Sprite> spriteOfResource(int resourceId) override { return getSprite(resourceId); }
    Ptr<Sprite> spriteOfCurrency(int currency) override;

private:
    static std::string pathOf(EnumKey resourceId);
    /// Of a run of consecutive ids that stands for the values from 1.
    Ptr<Sprite> getSpriteInRun(eResource first, eResource last, EnumKey value);

    std::vector<ColonySpaceBg> m_colonySpaceBgs;
    Ptr<Material> m_outlineMaterial;
};

} // namespace orefall
