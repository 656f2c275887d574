/*
 * Shows the player's profile and lets the player change the portrait. The profile window loads the
 * data and opens the picker with the current portrait's id. Items and picker talk through
 * messages: a pressed item announces its id, every item updates its highlight from that, and the
 * picker remembers the id. On confirmation the picker sends the request and then announces the
 * change, which the profile window receives to redraw its portrait.
 */
#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/tables/GameTable.h"
#include "data/tables/SystemTables.h"
#include "engine/ui/Image.h"
#include "server/Requests.h"
#include "server/protocols/PlayerProtocols.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

namespace {

// Goes from the portrait's id to its table row and from there to the icon, so the id must have a
// row in the thumbnail table.
void showThumbnail(Ref<Image> image, int playerThumbnailId)
{
    GameResourceHelper::instance()->setSprite(image, getRow<PlayerThumbnailRow>(playerThumbnailId)->m_iconId);
}

} // namespace

/// What the choice of a portrait is opened with.
struct UIChangePlayerThumbnailWindowData : UIGameWindowData {
    // Each item compares its own id with this one to decide whether to show the mark of the
    // portrait in use.
    int currentPlayerThumbnailId = 0;
};

/// The player's portrait, core planet and number of mercenaries.
class UIPlayerInfoWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_playerThumbnail", m_playerThumbnail)("m_currentPlanetName", m_currentPlanetName);
        fields("m_mercenaryCount", m_mercenaryCount);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onPlayerThumbnail", &UIPlayerInfoWindow::onPlayerThumbnail);
    }

    // If the request fails, the window stays open with its widgets unfilled and
    // m_playerThumbnailId at 0.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto res = tryRequest(Req_GetPlayerInfo{});
        if (!res)
            return;
        setPlayerThumbnail(res->playerThumbnailId);
        m_currentPlanetName.setText(StringHelper::getCorePlanetName(res->colonyId));
        // The total is the number of rows in the mercenary table, so it grows with the table. With
        // a count of 12 and 40 rows the text is made from 12 and 40.
        m_mercenaryCount.setText(StringHelper::toRatio(res->mercenaryCount, getTable(eTable::Mercenary).rowCount()));
    }

private:
    // The same method serves the first display and later changes, so a new portrait appears
    // without requesting the player's info again.
    void initMessage() override
    {
        registMessage(eUIMessage::ChangePlayerThumbnail, &UIPlayerInfoWindow::setPlayerThumbnail);
    }

    // The id is kept besides being drawn, because onPlayerThumbnail passes it to the picker.
    void setPlayerThumbnail(int id)
    {
        m_playerThumbnailId = id;
        showThumbnail(m_playerThumbnail, id);
    }

    void onPlayerThumbnail()
    {
        const auto data = GameUIHelper::makeWindowData<UIChangePlayerThumbnailWindowData>(
            eResource::UIChangePlayerThumbnailWindow, UIWindowData::eInactiveCurrent::None);
        data->currentPlayerThumbnailId = m_playerThumbnailId;
        gameUI().openGameWindow(data);
    }

    Ref<Image> m_playerThumbnail;
    TextSelector m_currentPlanetName, m_mercenaryCount;
    int m_playerThumbnailId = 0;
};

/// One portrait to pick.
class UIChangePlayerThumbnailItem : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_select", m_select)("m_playerThumbnail", m_playerThumbnail)("m_current", m_current);
    }

    void expose(Methods& methods) override { methods("onSelect", &UIChangePlayerThumbnailItem::onSelect); }

    // No item starts highlighted, not even the current one: m_current marks the portrait in use,
    // m_select the one just pressed.
    void initialize(int id, int currentId)
    {
        m_playerThumbnailId = id;
        showThumbnail(m_playerThumbnail, id);
        m_select->setActive(false);
        m_current->setActive(id == currentId);
        // All items listen to the same message, which keeps the highlight on one at a time. With
        // items 1, 2 and 3, pressing 2 sends 2: item 2 turns its highlight on, 1 and 3 turn theirs
        // off.
        registMessage(eUIMessage::SelectPlayerThumbnailItem,
                      [this](int selectedId) { m_select->setActive(selectedId == m_playerThumbnailId); });
    }

private:
    // Changes nothing directly; the pressed item gets its highlight through the message like the
    // others.
    void onSelect() { sendMessage(eUIMessage::SelectPlayerThumbnailItem, m_playerThumbnailId); }

    Ref<Node> m_select, m_current;
    Ref<Image> m_playerThumbnail;
    int m_playerThumbnailId = 0;
};

/// Every portrait, of which the player picks one and confirms.
class UIChangePlayerThumbnailWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_itemParent", m_itemParent);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onOk", &UIChangePlayerThumbnailWindow::onOk);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        // The items are created in the order of getSortIds, which is thus the order in which they
        // are added to the parent.
        for (const int id : getTable(eTable::PlayerThumbnail).getSortIds()) {
            GameResourceHelper::instance()
                ->instantiate<UIChangePlayerThumbnailItem>(eResource::UIChangePlayerThumbnailItem, m_itemParent)
                ->initialize(id, dataAs<UIChangePlayerThumbnailWindowData>()->currentPlayerThumbnailId);
        }
    }

private:
    void initMessage() override
    {
        // Each press overwrites the last, so only the latest choice counts when the player
        // confirms.
        registMessage(eUIMessage::SelectPlayerThumbnailItem, [this](int id) { m_selectedId = id; });
    }

    // Confirming without a choice just closes the window. A failed request returns early, so the
    // window stays open with the choice kept, and no change is announced.
    void onOk()
    {
        if (m_selectedId != 0) {
            if (!tryRequest(Req_SetPlayerThumbnail{.playerThumbnailId = m_selectedId}))
                return;
            // Sent only once the request has succeeded, so the profile window never shows a
            // portrait that was refused.
            sendMessage(eUIMessage::ChangePlayerThumbnail, m_selectedId);
        }
        onClose();
    }

    Ref<Node> m_itemParent;
    // 0 means nothing pressed yet, so no portrait may use 0 as its id. It isn't preset to the
    // current portrait.
    int m_selectedId = 0;
};

REGISTER_COMPONENT(UIPlayerInfoWindow);
REGISTER_COMPONENT(UIChangePlayerThumbnailItem);
REGISTER_COMPONENT(UIChangePlayerThumbnailWindow);

} // namespace orefall
