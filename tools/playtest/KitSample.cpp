// Opens windows directly, and fills the samples that show every part of the interface kit.

#include "app/services/GamePoolHelper.h"
#include "data/tables/UnitTables.h"
#include "engine/ui/RectNode.h"
#include "framework/time/DateTime.h"
#include "framework/ui/widgets/UIButtons.h"
#include "framework/ui/widgets/UIGauge.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "framework/ui/widgets/UITab.h"
#include "model/research/Laboratory.h"
#include "model/units/Barracks.h"
#include "playtest/Player.h"
#include "server/Requests.h"
#include "server/protocols/CurrencyProtocols.h"
#include "ui/common/Buttons.h"
#include "ui/common/Cards.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/KitWidgets.h"
#include "ui/common/UIGameToastMsg.h"

using namespace orefall;

namespace playtest {
namespace {

/// Fills whatever parts of the kit its template has, and earns and spends gems.
class KitSample : public UIGameSubCurrencyWindow {
public:
    // Ties the handler names that a template's controls refer to with the methods below. The base
    // class adds its own names first, so both sets are there; a handler left out here has no name
    // to be found by.
    void expose(Methods& methods) override
    {
        UIGameSubCurrencyWindow::expose(methods);
        methods("onClaim", &KitSample::onClaim)("onUpgrade", &KitSample::onUpgrade)("onAdvert", &KitSample::onAdvert);
        methods("onLockedStage", &KitSample::onLockedStage)("onRefund", &KitSample::onRefund);
        methods("onRestart", &KitSample::onRestart);
    }

    // Each loop runs over whatever widgets of its type the template holds, so a template with only
    // some of the kit's parts opens as well: an empty list just skips its loop.
    void open() override
    {
        UIGameSubCurrencyWindow::open();
        for (const Ref<UITab>& tabs : all<UITab>()) {
            tabs->initialize();
            tabs->setTab(1);
        }
        for (const Ref<UIStatRow>& row : all<UIStatRow>())
            row->setValue("1.25A", "+80");
        for (const Ref<UIGauge>& gauge : all<UIGauge>())
            gauge->setValue(62, 100);
        for (const Ref<UIModelStage>& stage : all<UIModelStage>())
            stage->show("Models/Units/Anvil");
        // Cells get item ids 1, 2, 3 and so on in the order they are found. The id is compared
        // before it goes up, so only the first cell, with id 1, shows as received.
        for (int itemId = 1; const Ref<UIItemCell>& cell : all<UIItemCell>()) {
            cell->setItem(itemId, BigMoney(250));
            cell->setReceived(itemId++ == 1);
        }
        // Every button asks for 100, and only one whose node is named "Dear" shows the price as
        // out of reach.
        for (const Ref<UICurrencyInteractableButton>& button : all<UICurrencyInteractableButton>()) {
            button->setNeedCurrency("100");
            button->setCurrencyAvaliable(button->node().name() != "Dear", true);
        }
        showCards("Cards", eResource::UIMercenaryItem);
        showCards("SmallCards", eResource::UIMercenaryItem_Small);
    }

private:
    template <class T>
    std::vector<Ref<T>> all() const
    {
        return node().findAllInChildren<T>();
    }

    // Gives the first match when several nodes share a name, and null when none has it; only nodes
    // with a RectNode are searched.
    Ref<Node> part(std::string_view name) const
    {
        for (const Ref<RectNode>& rect : all<RectNode>()) {
            if (rect->node().name() == name)
                return &rect->node();
        }
        return nullptr;
    }

    // Puts one card on each child of the named row; without such a row the loop never starts.
    // Children 0, 1, 2 and 3 take table rows 0, 9, 18 and 27, so a row with n children needs more
    // than (n - 1) * 9 table rows. The third card shows as dead and the fourth as recovering.
    void showCards(std::string_view rowName, eResource size) const
    {
        const Ref<Node> row = part(rowName);
        for (int i = 0; row && i < row->childCount(); ++i) {
            const int id = getRows<MercenaryRow>().at(static_cast<std::size_t>(i) * 9)->m_id;
            const auto mercenary = LocalMercenary::create(id, makePtr<LocalLaboratory>());
            UIMercenaryItem::pop(&row->child(i), mercenary, size, [i](Ref<UIMercenaryItem> card) {
                card->setDead(i == 2);
                card->setActiveRecoveryEffect(i == 3);
            });
        }
    }

    void onClaim()
    {
        const auto res = request(Req_AddCurrency{.currencyType = eCurrency::Gem, .addValue = 300});
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->currency, part("Claim"));
    }

    // Spending can fail, so the result is tested before the currency display and the effects are
    // touched. The button's completion is called on both paths, with false after a failure.
    void onUpgrade(UIAutoHoldButton::Completion done)
    {
        const auto res = tryRequest(Req_UseCurrency{.currencyType = eCurrency::Gem, .useValue = 100});
        if (res) {
            postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->currency);
            GamePoolHelper::instance()->popLevelUpEffect(part("Upgrade"));
            GamePoolHelper::instance()->popSkillLevelUpEffect(part("Gauge"));
        }
        done(res != nullptr);
    }

    // The cooldown is given as a moment, three seconds from now in ticks, not as a length of time.
    // Only the first AdButton found gets it, and the template must hold one.
    void onAdvert() { all<AdButton>().front()->setCoolTime(DateTime::now().addSeconds(3).ticks()); }
    void onRestart() { gameUI().openRestartWindow(true); }
    void onLockedStage() { UIGameToastMsg::createLockStage(2); }
    void onRefund() { UISynthesisReturnCurrencyToastMsg::createSynthesisReturnToast(40, 1); }
};

REGISTER_COMPONENT(KitSample);

} // namespace
} // namespace playtest
