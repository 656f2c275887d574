/*
 * Offers small aids for trying things out by hand: a texture export, a button that sends a gem
 * message, and two components that merely hold values.
 */
#include "prototype/DeveloperTools.h"

#include "app/services/GameMsgHelper.h"
#include "data/Define.h"
#include "data/enums/Item.h"
#include "data/save/LocalItem.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectNode.h"
#include "ui/common/CurrencyMsgs.h"

namespace prototype {

REGISTER_COMPONENT(DDSAssetToPNGConverter);
REGISTER_COMPONENT(UITestThrowItem);
REGISTER_COMPONENT(UIDebugNormalPlanetInfo);
REGISTER_COMPONENT(RectTransformCopyAndPaste);

void DDSAssetToPNGConverter::onUpdate()
{
    // The flag is cleared before the export starts, so one that throws is not tried again on every
    // frame. As the flag is also the described field "export", a value loaded there can ask for an
    // export too.
    if (std::exchange(m_isExportDue, false))
        CopyAndSavePNG();
}

// Folders are dropped from the name but an extension is kept: a path ending in "Lava.dds" writes
// assetsLava.dds.png.
void DDSAssetToPNGConverter::CopyAndSavePNG() const
{
    // No separator: the texture "Lava" becomes assetsLava.png.
    const std::string name = std::filesystem::path(m_texturePath).filename();
    Texture::find(m_texturePath)->read().savePng((Assets::programFolder() / "assets").string() + name + ".png");
    Log::info("done");
}

void UITestThrowItem::onClick()
{
    // The type pairs the kind of item with the currency within that kind, both as plain numbers.
    const LocalItem::Type gem{toInt(eItem::Currency), toInt(eCurrency::Gem)};
    postMsg<SetCurrencyItemMsg>(eCurrencyValueId::Main, makePtr<LocalBigMoneyItem>(Define::GEM_ITEM_ID, gem, 100),
                                &node());
}

void UIDebugNormalPlanetInfo::initialize(int colonyId, int normalPlanetId)
{
    m_colonyId = colonyId;
    m_normalPlanetId = normalPlanetId;
}

void RectTransformCopyAndPaste::describe(Fields& fields)
{
    fields("m_ui", m_ui);
}

} // namespace prototype
