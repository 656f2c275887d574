/*
 * Shows the player's collection as titled panels of entries, with a count, a gauge and one button
 * that claims the gems for new entries. UICatalogWindow requests the collected sets when it is
 * initialized, keeps them in m_catalogs and hands them down: a panel is made for each type, an
 * item for each table row, and the item is told whether it is collected. Pressing an item asks for
 * the info window, which passes the id and type on to UIObjectInfoCatalog for a name and a pooled
 * model. Claiming changes the members held in m_catalogs, and the button's look is then worked out
 * from them again.
 */
#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/tables/UnitTables.h"
#include "engine/ui/Layout.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/common/Cards.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/KitWidgets.h"
#include "ui/common/SmallWidgets.h"
#include "ui/mercenary/MercenaryActions.h"
#include "world/planet/entities/FighterModels.h"

namespace orefall {

namespace {

/// One entry of the catalog: grey and deaf until it is collected.
class UICatalogScrollItem : public UIScrollItem {
public:
    void describe(Fields& fields) override { fields("m_parentitem", m_parentitem)("m_button", m_button); }

    // Must run before the item can be pressed, since onClick reads the id and type back from the
    // m_catalogItem made here.
    void setEntry(const CatalogRow& catalogRow, bool isCollected)
    {
        m_catalogItem = UICatalogItem::create(m_parentitem, catalogRow.m_catalogType, catalogRow.m_objectId);
        // Takes the opposite of the flag that the button gets: for a missing entry this is true
        // and the button's is false.
        m_catalogItem->checkAcquired(!isCollected);
        m_button->setInteractable(isCollected);
    }

    void onClick() override { gameUI().openCatalogInfoWindow(m_catalogItem->objectId(), m_catalogItem->objectType()); }

private:
    Ref<Node> m_parentitem;
    Ref<UIInteractableButton> m_button;
    Ref<UICatalogItem> m_catalogItem;
};
REGISTER_COMPONENT(UICatalogScrollItem);

/// The entries of one type under their title, which stands also while the table lists none of that type.
class UIObjectCatalogScrollView : public UIScrollView {
public:
    void describe(Fields& fields) override
    {
        UIScrollView::describe(fields);
        fields("m_title", m_title)("m_pannelRect", m_pannelRect);
    }

    // Meant for one call on a fresh panel: it appends items, and growPanel adds to whatever height
    // the panel already has, so a second call would count the first items again.
    void setCatalog(eCatalog catalog, const LocalCatalogs& objectCatalogs)
    {
        m_title.setText(StringHelper::getCatalogTitle(catalog));
        m_title.setColor(StringHelper::getCatalogTitleColor(catalog));
        // Walks the table and not the collected set, so entries the player has yet to meet get an
        // item too.
        for (const auto& row : getTable<CatalogTable>().sortById(catalog))
            addItem<UICatalogScrollItem>()->setEntry(*row, objectCatalogs.isExistMember(row->m_objectId));
        growPanel();
    }

private:
    /// By a cell's height for each row of entries. The grid's spacing between rows is not counted, so a template
    /// keeps its rows apart inside its cells.
    void growPanel()
    {
        const Ref<GridLayout> grid = content()->find<GridLayout>();
        const int columns = grid->columnCount();
        // Rounds up, so a part-filled last row gets its full height: 7 entries in 3 columns give 7
        // / 3 = 2, plus 1 for the remainder, so 3 rows; 6 entries give exactly 2. No entries give
        // 0 rows and leave the height as it was. The column count must not be zero, as it is the
        // divisor.
        const int rows = itemCount() / columns + (itemCount() % columns > 0 ? 1 : 0);
        Layout::flush();
        // The rows come on top of the height that the template already has. With cells 100 high, 3
        // rows make a panel of 80 into one of 380.
        m_pannelRect->setHeight(m_pannelRect->height() + grid->cellSize().y * static_cast<float>(rows));
    }

    TextSelector m_title;
    Ref<RectNode> m_pannelRect;
};
REGISTER_COMPONENT(UIObjectCatalogScrollView);

/// The panels of the catalog, one for each type, in the order of the types.
class UICatalogScrollView : public UIComponent {
public:
    using Catalogs = std::vector<std::pair<eCatalog, Ptr<LocalCatalogs>>>;

    void describe(Fields& fields) override { fields("m_catalogViewParent", m_catalogViewParent); }

    // Can be called again: the old panels are destroyed first and the new ones are built from
    // nothing. The exchange empties m_objectCatalog before the loop, so it never holds a destroyed
    // panel while the new ones are added.
    void initialize(const Catalogs& catalogs)
    {
        for (const Ref<UIObjectCatalogScrollView>& panel : std::exchange(m_objectCatalog, {}))
            panel->node().destroy();
        for (const auto& [catalog, objectCatalogs] : catalogs) {
            m_objectCatalog.push_back(GameResourceHelper::instance()->instantiate<UIObjectCatalogScrollView>(
                eResource::UICatalogPannel, m_catalogViewParent));
            m_objectCatalog.back()->setCatalog(catalog, *objectCatalogs);
        }
    }

private:
    Ref<Node> m_catalogViewParent;
    std::vector<Ref<UIObjectCatalogScrollView>> m_objectCatalog;
};
REGISTER_COMPONENT(UICatalogScrollView);

/// The book of everything that the player has met, where each new entry is worth gems.
class UICatalogWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_collectedCount", m_collectedCount)("m_scrollView", m_scrollView);
        fields("m_rewardGauge", m_rewardGauge)("m_claimButton", m_claimButton);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onGetAllRewardValue", &UICatalogWindow::onGetAllRewardValue);
    }

    // A refused request leaves the window before the panels, the count and the claim button are
    // filled, and m_catalogs stays empty on a first opening.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto res = tryRequest(Req_GetCatalogs{});
        if (!res)
            return;
        // The map sorts by the value of eCatalog, so the panels follow the enum's order and not
        // the order of these lines. Moving a line here changes nothing on screen.
        m_catalogs = {{eCatalog::Mercenary, res->mercenaryCatalogs},
                      {eCatalog::TransportShip, res->transportShipCatalogs},
                      {eCatalog::Doctor, res->doctorCatalogs},
                      {eCatalog::LastBossAlien, res->lastBossAlienCatalogs},
                      {eCatalog::Alien, res->alineCatalogs}};
        m_scrollView->initialize({m_catalogs.begin(), m_catalogs.end()});
        int collectedCount = 0;
        for (const auto& [catalog, collected] : m_catalogs)
            collectedCount += collected->memberCount();
        setCollectedCount(collectedCount);
        showClaimable();
    }

private:
    // Sets the text and the gauge from the same two numbers, so they can't disagree: 12 collected
    // of 80 rows gives the ratio of 12 to 80 and a gauge at 12 out of 80. The total is taken from
    // the whole catalog table.
    void setCollectedCount(int count)
    {
        const int total = static_cast<int>(getRows<CatalogRow>().size());
        m_collectedCount.setText(StringHelper::toRatio(count, total));
        m_rewardGauge->setValue(static_cast<float>(count), static_cast<float>(total));
    }

    /// The counters hear of the gems once, with the last total: each claim alone would start the count again from
    /// wherever the last one had taken it, and the amount beside the counter would miss what that count had shown.
    void onGetAllRewardValue()
    {
        Ptr<LocalBigMoneyItem> gem;
        for (const auto& [catalog, collected] : m_catalogs) {
            for (const auto& row : getTable<CatalogTable>().sortById(catalog)) {
                // Entries the player lacks are passed over before a claim is tried, which also
                // means that findMember below is asked only for a member that exists.
                if (!collected->isExistMember(row->m_objectId))
                    continue;
                // A claim that yields nothing leaves both the last total and the member's mark
                // alone. If three claims return 110, nothing and 130, gem ends as 130 and two
                // members lose their mark.
                if (auto paid = claimNewCatalogReward(catalog, row->m_objectId)) {
                    gem = std::move(paid);
                    collected->findMember(row->m_objectId)->setNew(false);
                }
            }
        }
        if (gem)
            showCatalogReward(gem);
        // Has to follow the loop, because it reads the isNew marks that the loop has just cleared.
        // It also runs when no claim paid.
        showClaimable();
    }

    /// Grey once nothing is left to claim. It still takes presses, which then claim nothing.
    void showClaimable()
    {
        // One new member in one type is enough. With no members at all the result is false, so an
        // empty collection shows a grey button.
        const bool hasNew = std::ranges::any_of(m_catalogs, [](const auto& entry) {
            return std::ranges::any_of(*entry.second, [](const auto& member) { return member->isNew(); });
        });
        m_claimButton->setInteractable(hasNew, true);
    }

    TextSelector m_collectedCount;
    Ref<UICatalogScrollView> m_scrollView;
    Ref<UIGauge> m_rewardGauge;
    Ref<UIInteractableButton> m_claimButton;
    std::map<eCatalog, Ptr<LocalCatalogs>> m_catalogs;
};
REGISTER_COMPONENT(UICatalogWindow);

// Gives an empty name for an id without a row. The branch is chosen at compile time because the
// row types keep their names differently: MercenaryRow holds the text itself, the others an id to
// look up. An ordinary if would have to compile both accesses for each type.
template <class Row>
std::string nameOfRow(int id)
{
    const auto row = getRow<Row>(id);
    if constexpr (std::is_same_v<Row, MercenaryRow>)
        return row ? row->m_name : "";
    else
        return row ? StringHelper::get(row->m_nameId) : "";
}

// Types can share a table: a last boss is looked up among the aliens, and a doctor among the
// mercenaries. A new eCatalog value gets an empty name until it has a case here.
std::string nameOfEntry(int objectId, eCatalog catalog)
{
    switch (catalog) {
    case eCatalog::TransportShip: return nameOfRow<TransportShipRow>(objectId);
    case eCatalog::LastBossAlien:
    case eCatalog::Alien: return nameOfRow<AlienRow>(objectId);
    case eCatalog::Mercenary:
    case eCatalog::Doctor: return nameOfRow<MercenaryRow>(objectId);
    default: return "";
    }
}

/// The name and the model of a catalog entry.
class UIObjectInfoCatalog : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_objectTitle", m_objectTitle)("m_objectName", m_objectName)("m_stage", m_stage);
        fields("m_dragRotator", m_dragRotator);
    }

    // The pair of id and type must have a row in CatalogTable, whose model id is read without a
    // check. The name is more lenient and just comes out empty. The texts are set before the model
    // is asked for, so they don't depend on its arrival.
    void setObject(int objectId, eCatalog catalog)
    {
        const std::string name = nameOfEntry(objectId, catalog);
        m_objectTitle.setText(name);
        m_objectName.setText(name);
        m_objectName.setColor(StringHelper::getCatalogTitleColor(catalog));
        m_dragRotator->setEnabled(catalog != eCatalog::Doctor);
        GamePoolHelper::instance()->pop<CharacterModel>(getTable<CatalogTable>().getRow(catalog, objectId)->m_modelId,
                                                        bound([this](Ref<CharacterModel> model) { show(model); }));
    }

protected:
    void onDispose() override
    {
        // The member is emptied before the model is disposed of, so a second run finds nothing to
        // give back. UICatalogInfoWindow relies on this, as it disposes of this component both on
        // closing and on its own disposal.
        if (const Ref<CharacterModel> model = std::exchange(m_characterModel, nullptr))
            model->Dispose();
    }

private:
    void show(Ref<CharacterModel> model)
    {
        // Without a model the stage stays empty while the name remains.
        if (!model)
            return;
        // Kept so that onDispose can return it.
        m_characterModel = model;
        // A pooled one still wears the trim of whoever had it last.
        if (const auto mercenary = model.as<MercenaryModel>())
            mercenary->setGrade(eGrade::D);
        model->setTempLayer(windowModelLayer);
        m_stage->place(&model->node());
    }

    TextSelector m_objectTitle, m_objectName;
    Ref<UIModelStage> m_stage;
    Ref<UIDragRotator> m_dragRotator;
    Ref<CharacterModel> m_characterModel;
};
REGISTER_COMPONENT(UIObjectInfoCatalog);

/// Shows one collected entry of the catalog.
class UICatalogInfoWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_infoObject", m_infoObject);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto entry = dataAs<UICatalogInfoWindowData>();
        m_infoObject->setObject(entry->objectId, entry->catalog);
    }

    void onClose() override
    {
        m_infoObject->Dispose();
        UIGameWindow::onClose();
    }

protected:
    void onDispose() override
    {
        m_infoObject->Dispose();
        UIGameWindow::onDispose();
    }

private:
    Ref<UIObjectInfoCatalog> m_infoObject;
};
REGISTER_COMPONENT(UICatalogInfoWindow);

} // namespace

} // namespace orefall
