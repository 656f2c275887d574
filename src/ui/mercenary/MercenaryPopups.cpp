/*
 * Runs the small popups around mercenaries and the dropdown of attack types. A window fills itself
 * in initialize(), from its window data or from a server request, and its buttons reach handlers
 * that expose() registers by name. The attack explanation is opened through static functions that
 * turn a range type or a skill into finished texts, so the window itself only has to display them.
 * A handler that opens another window or buys something closes its own window last.
 */
#include "ui/mercenary/MercenaryPopups.h"

#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GameTableHelper.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/CurrencyWidgets.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIAttackInfoWindow);

// The attack power goes into the description exactly as given, so the caller decides how the
// number is formatted.
void UIAttackInfoWindow::createAttackRangeType(eAttackRangeType attackRangeType, const std::string& attackPower)
{
    create(GameResourceHelper::getIconId(attackRangeType), StringHelper::get(attackRangeType), "normal_attack",
           StringHelper::get("damage_value_to_target", attackPower));
}

void UIAttackInfoWindow::createSkill(int skillId)
{
    const auto row = getRow<SkillRow>(skillId);
    // The power is stored as a fraction in spite of the field's name: 1.5 puts 150 into the text.
    create(row->m_iconId, StringHelper::get(row->m_nameId), "skill_attack",
           StringHelper::get(row->m_descId, row->m_attackPowerPercent * 100));
}

// Both public openers end here. The type code is a text key that is looked up here, while the name
// and the description arrive finished and are moved into the data.
void UIAttackInfoWindow::create(int iconId, std::string name, std::string_view typeCode, std::string desc)
{
    const auto data = GameUIHelper::makeWindowData<UIAttackInfoWindowData>(eResource::UIAttackInfoWindow,
                                                                           UIWindowData::eInactiveCurrent::None);
    data->iconId = iconId;
    data->Infoname = std::move(name);
    data->type = StringHelper::get(typeCode);
    data->desc = std::move(desc);
    gameUI().openGameWindow(data);
}

void UIAttackInfoWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("m_icon", m_icon)("m_name", m_name)("m_type", m_type)("m_desc", m_desc)("m_close", m_close);
}

void UIAttackInfoWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIGameWindow::initialize(data);
    const auto attack = dataAs<UIAttackInfoWindowData>();
    // An icon id of 0 stands for no icon: the node is hidden and no sprite is asked for. Setting
    // the state both ways also brings the icon back when the window is initialized again with
    // another attack.
    m_icon->node().setActive(attack->iconId != 0);
    if (attack->iconId != 0)
        GameResourceHelper::instance()->setSprite(m_icon, attack->iconId);
    m_name.setText(attack->Infoname);
    m_type.setText(attack->type);
    m_desc.setText(attack->desc);
    // Stays hidden while the window opens; onAnimationOpenEndEvent() shows it once the animation
    // is over.
    m_close->setActive(false);
}

void UIAttackInfoWindow::onAnimationOpenEndEvent()
{
    UIGameWindow::onAnimationOpenEndEvent();
    m_close->setActive(true);
}

namespace {

/// Tells a player with nobody to deploy where mercenaries are to be had.
class UIMercenaryLackInfoWindow : public UIGameWindow {
public:
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        // The handlers are private and are reached through these strings, so a changed string has
        // to be changed wherever it is bound too.
        methods("onEnterBarrack", &UIMercenaryLackInfoWindow::onEnterBarrack);
        methods("onEnterDrawShop", &UIMercenaryLackInfoWindow::onEnterDrawShop);
    }

private:
    void onEnterBarrack()
    {
        gameUI().openBarracksWindow();
        onClose();
    }

    void onEnterDrawShop()
    {
        gameUI().openShopWindow(eShopTab::Mercenary);
        onClose();
    }
};
// The class sits in an unnamed namespace, so other sources cannot name it; it is made available by
// this registration.
REGISTER_COMPONENT(UIMercenaryLackInfoWindow);

/// Sells more room in the barracks.
class UIMercenarySlotExpandWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_curMercenarySlot", m_curMercenarySlot)("m_nextMercenarySlot", m_nextMercenarySlot);
        fields("m_expandButton", m_expandButton);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onExpand", &UIMercenarySlotExpandWindow::onExpand);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        using enum GameSettingRow::eType;
        UIGameWindow::initialize(data);
        const auto res = tryRequest(Req_GetMercenarySlot{});
        // Without an answer the texts and the price stay as they were, and the window remains
        // open.
        if (!res)
            return;
        // The setting is the number of slots that one purchase adds: with 50 slots now and a
        // setting of 10, the two texts read 50 and 60.
        const int addedSlots = tables().getGameSettingValueInt(MercenarySlotExpanded);
        m_curMercenarySlot.setText(std::to_string(res->maxMercenarySlot));
        m_nextMercenarySlot.setText(std::to_string(res->maxMercenarySlot + addedSlots));
        m_expandButton->setCurrencyType(eCurrency::Gem);
        // The first value is the gems held, taken from the same answer as the slots; the second is
        // the price from the settings.
        m_expandButton->setCurrencyValue(res->gem, tables().getGameSettingValueInt(MercenarySlotExpandGem));
    }

private:
    void onExpand()
    {
        // The request carries neither an amount nor a price. What is announced below comes from
        // its answer and not from the numbers shown in initialize(). If it fails, nothing is sent
        // and the window stays open.
        const auto res = tryRequest(Req_ExpandMercenarySlot{});
        if (!res)
            return;
        // The listeners receive new totals, not differences, so they replace their numbers and do
        // not add to them.
        sendMessage(eUIMessage::ExpandMercenarySlot, res->mercenaryCount, res->maxMercenarySlot);
        sendMessage(eUIMessage::UpdateCurrency, eCurrency::Gem, res->gem);
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->gem);
        onClose();
    }

    TextSelector m_curMercenarySlot, m_nextMercenarySlot;
    Ref<UICurrencyButton> m_expandButton;
};
REGISTER_COMPONENT(UIMercenarySlotExpandWindow);

/// A dropdown of the attack types, which reports the choice to its template's listeners.
class UIMercenarySort : public Component {
public:
    /// Its listeners are bound in the screen's template.
    using ValueChangedEvent = Event<eMercenarySort>;

    void describe(Fields& fields) override { fields("m_sort", m_sort)("m_valueChangedEvent", m_valueChangedEvent); }
    void expose(Methods& methods) override { methods("onSortValueChanged", &UIMercenarySort::onSortValueChanged); }

protected:
    void onCreate() override
    {
        // The options keep the order of enumValues(), because onSortValueChanged() looks up the
        // chosen position in that same list. Leaving one out, adding one in front or sorting them
        // by text would report the wrong type.
        std::vector<std::string> options;
        for (const eMercenarySort sortType : enumValues<eMercenarySort>())
            options.push_back(StringHelper::get(sortType));
        m_sort->setOptions(std::move(options));
    }

private:
    // The index is a position and not the enum's own number: 2 reports the third value, whatever
    // number that value has.
    void onSortValueChanged(int index) { m_valueChangedEvent.invoke(enumValues<eMercenarySort>()[index]); }

    Ref<Dropdown> m_sort;
    ValueChangedEvent m_valueChangedEvent;
};
REGISTER_COMPONENT(UIMercenarySort);

} // namespace

} // namespace orefall
