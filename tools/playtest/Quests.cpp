// Bringing up any quest of the chain, and going where its guide leads.

#include "data/tables/ColonyTables.h"
#include "data/tables/QuestTables.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"
#include "framework/text/Language.h"
#include "platform/Device.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "server/GameLocalProtocol.h"
#include "server/Requests.h"
#include "server/handlers/QuestHandlers.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/common/GameUIHelper.h"
#include "ui/tutorial/UIQuestGuide.h"

using namespace engine;
using namespace orefall;

namespace playtest {
namespace {

const Command language("language NAME", "Before the first frame: the game starts in that language, such as De",
                       [](Player&, Words& words) {
                           const eLanguage chosen = readEnum<eLanguage>(words);
                           platform::Device::preferences().set(PlayerPrefsKey::Language, toInt(chosen));
                       });

/// The colony's first dock still to build, unless one is built and its planet is still to win.
Ptr<LocalTransportHub> findDockToWin(int colonyId)
{
    Ptr<LocalTransportHub> first;
    for (const int hubId : getTable<TransportHubTable>().findRowIdsByColony(colonyId)) {
        const auto hub = GameLocalProtocol::findTransportHub(hubId);
        if (hub && hub->isBuilded() && !hub->isOccupied())
            return nullptr;
        if (hub && !hub->isBuilded() && !first)
            first = hub;
    }
    return first;
}

/// Whether the chain has a quest to build the hub's dock, which its occupation then follows.
bool isDockBuiltByQuest(int transportHubId)
{
    return std::ranges::any_of(getTable<QuestTable>().rows(), [&](const auto& row) {
        return row->m_typeArg == transportHubId
            && getRow<QuestTypeRow>(row->m_questTypeId)->m_type == eQuest::BuildDock;
    });
}

/// Fires the colony's cannon at every step still to come, and claims their rewards, as a player would have.
void purifyToTheEnd(int colonyId)
{
    const auto& steps = getTable<PurificationTable>();
    const auto answer = tryRequest(Req_GetPurification{.colonyId = colonyId});
    if (!answer || !answer->purification)
        throw Failure(fmt::format("the save has no purification of the colony {}", colonyId));
    LocalPurification& purification = *answer->purification;
    const auto last = steps.findRow(colonyId, steps.getLastStep(colonyId));
    if (purification.purificationMineral() < last->m_needMineral)
        purification.purificationMineral() = last->m_needMineral;
    while (const auto shot = tryRequest(Req_FirePurificationCannon{.colonyId = colonyId})) {
        const auto row = steps.findRow(colonyId, shot->curFirePurificationStep);
        tryRequest(Req_ClaimPurificationReward{.rewardItemId = row->m_rewardItemId,
                                               .rewardItemCount = row->m_rewardItemCount,
                                               .purificationStep = row->m_purificationStep});
    }
    if (!purification.isLastPurificationStep())
        throw Failure(fmt::format("the colony {} cannot be purified to the end", colonyId));
}

const Command quest(
    "quest ID",
    "Makes that row of the quest table the current quest, counted from the save as a claim would start it; fails where "
    "the save has it done already",
    [](Player& player, Words& words) {
        const int questId = static_cast<int>(words.number());
        const auto row = tryGetRow<QuestRow>(questId);
        if (!row)
            throw Failure(fmt::format("the quest table has no row {}", questId));
        if (LocalDataHelper::isNullInstance())
            throw Failure("the game has not started yet");
        const auto typeRow = getRow<QuestTypeRow>(row->m_questTypeId);
        LocalDataHelper::instance()->withOneSave([&] {
            // In the chain an occupation follows the quest to build its dock, where it has one, which a save from
            // before it lacks, and so does a quest to win one, for which the colony's first dock still to build is
            // built. The later occupations leave their dock to build.
            Ptr<LocalTransportHub> hub;
            if (typeRow->m_type == eQuest::Occupation && isDockBuiltByQuest(row->m_typeArg))
                hub = GameLocalProtocol::findTransportHub(row->m_typeArg);
            if (typeRow->m_type == eQuest::VictoryOccupation)
                hub = findDockToWin(tryRequest(Req_GetPlayingColony{})->playingColonyId);
            if (hub && !hub->isBuilded()
                && !tryRequest(Req_SetTransportHubStatus{.transportHubId = hub->id(),
                                                         .status = eTransportHubStatus::BuildCompleted}))
                throw Failure("the dock of the occupation cannot be built");
            // In the chain an exploration follows the first colony's purification to its end, which opens the
            // station base's way to it, and which a save from before it lacks.
            if (typeRow->m_type == eQuest::Exploration)
                purifyToTheEnd(getTable<ColonyTable>().firstRowId());
            const int start = LocalProtocolReceiveQuestReward::getQuestCurrentValue(typeRow->m_type, row->m_typeArg);
            // Its guide would show nothing: what it asks for is done on this save.
            if (start >= row->m_questValue)
                throw Failure(fmt::format("quest {} is done on this save already, at {} of {}", questId, start,
                                          row->m_questValue));
            GameLocalProtocol::getQuest()->initialize(row, typeRow, start);
        });
        gameUI().sendMessage(eUIMessage::UpdateQuest);
        player.step();
    });

/// Drags the colony, as a player would, while a control that moves with it is under a bar or off the screen.
void bringIntoSight(Player& player, const UIQuestGuideArrow& mark)
{
    constexpr int strokes = 8;
    constexpr float longest = 400;
    const auto beacon = mark.node().findInChildren<UIQuestGuideBeacon>();
    for (int i = 0; i < strokes && beacon && beacon->isMarking(); ++i) {
        const Vec2 middle = Screen::size() / 2.0f;
        const float height = RectNode::of(const_cast<Node&>(mark.node())).screenRect().center().y;
        dragAt(player, middle, middle + Vec2(0, std::clamp(middle.y - height, -longest, longest)));
        player.wait(0.5);
    }
}

/// Long enough for a window to open and for a hint to find its place.
constexpr double settleSeconds = 1.2;

std::string describeFaults(const std::vector<std::pair<std::string, std::string>>& faults)
{
    std::string told;
    for (const auto& [fault, text] : faults)
        told += "\n  " + fault + ' ' + text;
    return told;
}

/// How far the current quest has come; none without one.
std::optional<std::pair<int, int>> questProgress()
{
    const auto answer = tryRequest(Req_GetQuest{});
    if (!answer || answer->quest->questId() == 0)
        return std::nullopt;
    return std::pair(answer->quest->questId(), answer->quest->curValue());
}

/// Whether a guide in the window carries on a quest of one of these types. The way to the next colony does not: it
/// serves a quest of the colony beyond, which the screen below has already led into that window.
bool isGuidedIn(const Node& window, const std::set<eQuest>& types)
{
    static const engine::ComponentType* const nextColony = engine::ComponentType::find("UINextColonyQuestGuide");
    return std::ranges::any_of(window.findAllInChildren<UIQuestGuide>(), [&](const Ref<UIQuestGuide>& guide) {
        return !(nextColony && nextColony->isInstance(*guide))
            && std::ranges::any_of(guide->datas(),
                                   [&](const UIQuestGuide::Data& data) { return types.contains(data.questType); });
    });
}

/// The window with a control that moves a quest of the type, if any: wherever the way leads into it, it must mark that
/// control, whatever guides the window has, and a last hint in a window on the way to it leads on into it.
std::string_view windowMoving(eQuest type)
{
    switch (type) {
    case eQuest::GetMercenary:
    case eQuest::GetSpecificMercenary: return "UIMercenaryDrawWindow";
    case eQuest::GetBoosterItem: return "UIBoosterDrawWindow";
    case eQuest::Occupation:
    case eQuest::VictoryOccupation: return "UIOccupationWindow";
    case eQuest::VictoryDefense: return "UIDefenseWindow";
    case eQuest::SynthesisMercenary: return "UIMercenarySynthesisWindow";
    case eQuest::ClearWormHole: return "UIWormHoleBattleWindow";
    default: return {};
    }
}

/// Whether a control in the window moves a quest of one of these types.
bool isMovedIn(const Node& window, const std::set<eQuest>& types)
{
    return std::ranges::any_of(types, [&](eQuest quest) {
        const engine::ComponentType* const type = engine::ComponentType::find(windowMoving(quest));
        return type && std::ranges::any_of(window.components(), [&](const auto& component) {
                   return type->isInstance(*component);
               });
    });
}

/// Whether a guide in the window marks a control that the window hides for now, such as the button to research an
/// ability whose research waits for another's: the window shows why the way stops there.
bool isHeldBackIn(const Node& window)
{
    return std::ranges::any_of(
        window.findAllInChildren<UIQuestGuideArrow>(Node::eSearch::HiddenToo),
        [](const Ref<UIQuestGuideArrow>& arrow) { return arrow->node().isActiveSelf() && !arrow->node().isActive(); });
}

const Command follow(
    "follow [STEPS]",
    "Taps what the current quest's halo marks, screen after screen, up to the control of its last hint or until "
    "nothing is marked, and on in the windows that this leads into while the quest has not moved; any window on the "
    "way with a guide for the quest, or with a control that moves it, must mark something in sight, and at each step "
    "no hint may hide a text. Fails "
    "where the quest is done or, for a type with guides, where nothing is marked at the start",
    [](Player& player, Words& words) {
        const int steps = static_cast<int>(words.numberOr(6));
        const auto answer = tryRequest(Req_GetQuest{});
        if (!answer || answer->quest->questId() == 0)
            return;
        const Ptr<LocalQuest> current = answer->quest;
        const auto typeRow = getRow<QuestTypeRow>(getRow<QuestRow>(current->questId())->m_questTypeId);
        const int hints = static_cast<int>(typeRow->m_descIds.size());
        if (current->isClear())
            throw Failure(fmt::format("quest {} is done already, so that no guide shows", current->questId()));
        // Past the last hint, the window that the way goes on in, where something must be marked at each step; and a
        // window that a tap on the way has just opened, where something must be marked when it opens.
        // And the window where the last tap stayed, whose guides must go on marking unless they wait for something.
        Ref<Node> tapped, opened, entered, stayed;
        // What a tap that closed its window on the way led back to, the window beneath or the screen, where something
        // must be marked.
        std::string back;
        for (int step = 0; step < steps; ++step) {
            std::vector<Ref<UIQuestGuideArrow>> marks;
            player.waitFor([&] { return !(marks = shownMarks(true)).empty(); }, 3);
            if (const Ref<Node> window = opened ? opened : entered; marks.empty() && window)
                throw Failure(fmt::format("at step {}, the quest leads into {}, where nothing is marked", step + 1,
                                          window->path()));
            if (marks.empty() && !back.empty())
                throw Failure(
                    fmt::format("at step {}, the quest leads back to {}, where nothing is marked", step + 1, back));
            entered = nullptr;
            back.clear();
            if (marks.empty() && stayed && !isHeldBackIn(*stayed))
                throw Failure(fmt::format("at step {}, a tap in {} leaves nothing marked", step + 1, stayed->path()));
            stayed = nullptr;
            if (marks.empty() && step == 0 && typeRow->m_isQuestGuide)
                throw Failure(fmt::format("quest {} ({}) has guides, but nothing is marked for it", current->questId(),
                                          enumName(current->questType())));
            if (marks.empty())
                return;
            player.wait(settleSeconds);
            if (const auto faults = hintFaults(true, true, false); !faults.empty())
                throw Failure("at step " + std::to_string(step + 1)
                              + ", the hints are wrong:" + describeFaults(faults));
            marks = shownMarks(true);
            if (marks.empty())
                return;
            const Ref<UIQuestGuideArrow> mark = marks.front();
            const Ref<Node> control = mark->node().parent();
            // The last hint's control finishes the quest, unless it is on the screen below all windows, or in a window
            // on the way to one whose control moves the quest, and opens the window where the quest is finished; the
            // one tapped before led nowhere. In a window past the last hint, a mark without a hint of its own is a
            // step on the way.
            const Ref<Node> before = topWindow();
            const bool isLastHint = mark->descIndex() >= hints - 1;
            const bool isMoverAhead =
                before && !windowMoving(current->questType()).empty() && !isMovedIn(*before, {current->questType()});
            if ((isLastHint && before && !isMoverAhead) || control == tapped || !control)
                return;
            if (control->findInParents<ScrollRect>())
                scrollIntoView(player, control);
            bringIntoSight(player, *mark);
            const std::optional<Vec2> point = Target::screenPoint(*control);
            if (!point || !isReachedAt(*control, *point))
                throw Failure(fmt::format("at step {}, the quest marks {}, which a finger cannot reach", step + 1,
                                          control->path()));
            // This quest and the others that this control leads on.
            std::set<eQuest> kin{current->questType()};
            if (const auto guide = control->findInChildren<UIQuestGuide>()) {
                for (const UIQuestGuide::Data& data : guide->datas())
                    kin.insert(data.questType);
            }
            const auto progress = questProgress();
            const std::vector<Ref<Node>> shownBefore = shownWindows();
            const bool isInWindow = before != nullptr;
            tapAt(player, *point);
            tapped = control;
            player.wait(settleSeconds);
            // A tap that moved the quest has done what it asks. Otherwise, where the window that any tap opens has
            // guides for the quest, or for the others that the control leads on, or a control that moves one of them,
            // something in it must be marked. Past the last hint, a window without either ends the way. Before it, a
            // step in the window that marks nothing more ends it too, where a guide there waits, such as for an ability
            // whose research waits for another.
            if (questProgress() != progress)
                return;
            const Ref<Node> after = topWindow();
            // On the way to the window that moves the quest, a tap may close its window and lead on from what lies
            // beneath, such as the battle reports' Go, which moves the colony to the invaded sector.
            const std::vector<Ref<Node>> shownAfter = shownWindows();
            // The window is gone once it is destroyed.
            const bool isClosed = isInWindow && (!before || std::ranges::find(shownAfter, before) == shownAfter.end());
            if (isClosed && isMoverAhead && (!after || std::ranges::find(shownBefore, after) != shownBefore.end())) {
                back = after ? after->path() : "the screen";
                opened = entered = nullptr;
                continue;
            }
            if (after == before) {
                if (before && (isGuidedIn(*before, kin) || isMovedIn(*before, kin)))
                    stayed = before;
                continue;
            }
            if (after && (isGuidedIn(*after, kin) || isMovedIn(*after, kin)))
                (isLastHint || opened ? opened : entered) = after;
            else if (isLastHint || opened)
                return;
        }
    });

} // namespace
} // namespace playtest
