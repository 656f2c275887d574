#pragma once

// What stays in place on the colony screen.

#include "data/enums/Item.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace engine {
class Image;
}

namespace CorvaneHelper {
class UICoolTime;
}

namespace orefall {

class LocalAddItemResult;
class LocalInvasion;
class UICurrencyBigValue;

/// The top bar: the colony's name, the counters, and the ways to the profile and the options.
class UIColonyMainTop : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    /// The counters start without `pendingReward`, if there is one, so that it can be thrown into them.
    void initialize(int colonyId, const Ptr<LocalAddItemResult>& pendingReward);

    void onPlayerThumbnail();
    void onOption();
    /// `type` is an `eShopRewardType`.
    void onOpenShopWindow(int type);

private:
    void setCurrency(const Ptr<LocalAddItemResult>& pendingReward);

    Ref<UICurrencyBigValue> m_gold, m_gem, m_dna;
    TextSelector m_corePlanetName;
};

/// The bottom bar's four buttons.
class UIColonyMainBottom : public UIComponent {
public:
    void expose(Methods& methods) override;

    void onWorldMap();
    void onStationBase();
    void onBarracks();
    void onShop();
};

/// The button of the defense reports, which turns into a siren with a countdown while an invasion is on its way.
class UIColonyBattleAlarm : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onClick", &UIColonyBattleAlarm::onClick); }

    /// None for peace.
    void setInvasion(const Ptr<LocalInvasion>& invasion);
    void onClick();

protected:
    void onCreate() override;

private:
    Ref<Image> m_bg;
    Ref<UICoolTime> m_invasionCoolTime;
};

/// A shelf that fills itself with two pictures of the shop's packs.
class UIColonyPackageItems : public Component {
public:
    void describe(Fields& fields) override { fields("m_items", m_items); }

protected:
    void onFirstFrame() override;

private:
    Ref<Node> m_items;
};

/// Marks a picture on that shelf.
class UIColonyPackageItem : public Component {};

} // namespace orefall
