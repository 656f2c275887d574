#include "ui/tutorial/UIQuestGuide.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/tables/QuestTables.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Projection.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIWindow.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/colony/ColonyBars.h"
#include "ui/colony/UIColonyScene.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/SmallWidgets.h"
#include "ui/tutorial/HintPlaces.h"
#include "ui/tutorial/UIQuestGuideHelper.h"
#include "ui/tutorial/UITutorialHelper.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace orefall {

namespace {

/// The processor time of the calling thread, which the machine's other work does not stretch.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;

    static time_point now()
    {
        timespec spec{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spec);
        return time_point(std::chrono::seconds(spec.tv_sec) + std::chrono::nanoseconds(spec.tv_nsec));
    }
};

/// What placing the marks' arrows, hints and beacons has taken since it was last taken, in seconds.
double placingSeconds = 0;

/// Counts the processor time of its own life as placing, which measures what placing costs a frame.
struct TimedPlacing {
    ThreadClock::time_point start = ThreadClock::now();
    ~TimedPlacing() { placingSeconds += std::chrono::duration<double>(ThreadClock::now() - start).count(); }
};

Ptr<const QuestTypeRow> getQuestTypeRow(int questId)
{
    return getRow<QuestTypeRow>(getRow<QuestRow>(questId)->m_questTypeId);
}

/// Where a canvas comes in the drawing, from the back.
std::ptrdiff_t drawnAt(const Node& node)
{
    const std::vector<Canvas*> canvases = Canvas::inOrder();
    return std::ranges::find(canvases, Canvas::above(node)) - canvases.begin();
}

} // namespace

bool isUnderAnotherWindow(const Node& node)
{
    if (GameUIHelper::isNullInstance())
        return false;
    const Ref<UIWindow> current = gameUI().getCurrentWindow();
    return current && current->node().isActive() && !node.isBelowOrSame(current->node())
        && drawnAt(current->node()) >= drawnAt(node);
}

void UIQuestGuideArrowBase::describe(Fields& fields)
{
    PoolObject::describe(fields);
    fields("m_canvasGroup", m_canvasGroup)("m_fadeTime", m_fadeTime);
}

void UIQuestGuideArrowBase::show(float showTime, Callback callback)
{
    m_callback = std::move(callback);
    m_coolTime = TimeHelper::getCoolTime(showTime);
    stopAllRoutines();
    if (node().isActive())
        startRoutine(coShow());
}

void UIQuestGuideArrowBase::pushRestore()
{
    PoolObject::pushRestore();
    m_canvasGroup->setAlpha(1);
    m_coolTime = 0;
    if (const Callback callback = std::exchange(m_callback, {}))
        callback();
}

void UIQuestGuideArrowBase::onEnable()
{
    if (m_coolTime != 0)
        startRoutine(coShow());
}

Routine UIQuestGuideArrowBase::coShow()
{
    while (TimeHelper::isCoolTime(m_coolTime))
        co_await seconds(1);
    co_await CoroutineHelper::coChangeValue(m_canvasGroup->alpha(), 0, ChangeType::timeType(m_fadeTime),
                                            [this](float alpha, bool) { m_canvasGroup->setAlpha(alpha); });
    Dispose();
}

REGISTER_COMPONENT(UIQuestGuideArrowImage);

void UIQuestGuideArrowDialog::describe(Fields& fields)
{
    UIQuestGuideArrowBase::describe(fields);
    fields("m_text", m_text)("m_bubble", m_bubble);
}

void UIQuestGuideArrowDialog::setDesc(int descId)
{
    if (m_naturalSize == Vec2(0))
        m_naturalSize = m_bubble->size();
    m_bubble->setSize(m_naturalSize);
    m_text.setText(StringHelper::get(descId));
    m_fittedSizes.clear();
    const Ref<Label> label = m_text.label();
    if (!label)
        return;
    // The bubble's edge around the text, a line's height, and the text's width on one line, all at the full size.
    constexpr float lineSpacing = 1.2f, slack = 4;
    const Vec2 padding = m_naturalSize - label->rect().localRect().size();
    const Vec2 bubble = Vec2(label->preferredSize(0).value_or(0) + slack, label->fontSize() * lineSpacing) + padding;
    if (bubble.x < m_naturalSize.x)
        m_fittedSizes.push_back(bubble);
}

REGISTER_COMPONENT(UIQuestGuideArrowDialog);

void UIQuestGuideBeacon::describe(Fields& fields)
{
    fields("m_mark", m_mark)("m_coveredEnds", m_coveredEnds);
}

std::optional<Rect> UIQuestGuideBeacon::uncovered() const
{
    const auto area = node().findInParents<SafeArea>();
    if (!area)
        return std::nullopt;
    Rect screen = area->rect().screenRect();
    const float covered = m_coveredEnds * screen.height() / area->rect().height();
    screen.min.y += covered;
    screen.max.y -= covered;
    return screen;
}

bool UIQuestGuideBeacon::isWhollyInSight(const SafeArea& area) const
{
    // The whole of what marks the control: a halo half under a bar would mark half a button. At rest, as its pulse
    // would have the mark come and go at an edge.
    const auto toArea = [&](const Node& from, Vec2 at) {
        return Vec2(area.node().worldToLocal(from.localToWorld(Vec3(at, 0))));
    };
    const Vec2 middle = toArea(node(), {0, 0});
    Rect seen{middle, middle};
    const Ref<Node> halo = node().parent() ? node().parent()->findChild("Halo") : nullptr;
    if (halo && halo->parent()) {
        const Rect extent = RectNode::of(*halo).localRect();
        for (const Vec2& corner : {extent.min, extent.max}) {
            const Vec2 at = toArea(*halo->parent(), Vec2(halo->localPosition()) + corner);
            seen = {glm::min(seen.min, at), glm::max(seen.max, at)};
        }
    }
    const Rect screen = area.rect().localRect();
    if (seen.min.x < screen.min.x || seen.min.y < screen.min.y || seen.max.x > screen.max.x
        || seen.max.y > screen.max.y)
        return false;
    // What the colony screen holds over its list, where the list is on it, and only where it is: the quest strip takes
    // the left of the top, not its whole width.
    const auto scene = node().findInParents<UIColonyScene>();
    for (const Ref<Node>& cover : scene ? scene->coversOfList() : std::vector<Ref<Node>>()) {
        const Rect pixels = RectNode::of(*cover).screenRect();
        const std::optional<Vec2> low = area.rect().screenToLocal(pixels.min),
                                  high = area.rect().screenToLocal(pixels.max);
        if (low && high && seen.overlaps(Rect{glm::min(*low, *high), glm::max(*low, *high)}))
            return false;
    }
    return true;
}

void UIQuestGuideBeacon::expose(Methods& methods)
{
    methods("onTap", &UIQuestGuideBeacon::onTap);
}

void UIQuestGuideBeacon::onLateUpdate()
{
    const auto area = node().findInParents<SafeArea>();
    if (!area)
        return;
    m_isMarking = !isWhollyInSight(*area);
    // One pointer at a time: an arrow, a tapping hand and the tutorial come first, and the first beacon of those
    // that mark; none shows under a window.
    const bool isPointerShown = UIClickHand::outCount() > 0 || UIQuestGuideArrowImage::shownCount() > 0
                             || (!UITutorialHelper::isInactive() && UITutorialHelper::instance()->isRunning());
    if (s_shownFrame != Time::frame()) {
        s_shownFrame = Time::frame();
        s_shown = nullptr;
    }
    const bool isShown = m_isMarking && !isPointerShown && !s_shown && !isUnderAnotherWindow(node());
    if (isShown)
        s_shown = this;
    m_mark->setActive(isShown);
    if (!m_mark->isActive()) {
        m_inward.reset();
        return;
    }
    const bool isAtTop = area->node().worldToLocal(node().position()).y > 0;
    m_mark->setLocalEulerAngles({0, 0, isAtTop ? 180.0f : 0.0f});
    place(*area, isAtTop);
}

void UIQuestGuideBeacon::place(const SafeArea& area, bool isAtTop)
{
    const TimedPlacing timed;
    constexpr float inset = 50, gap = 8, step = 16;
    constexpr int steps = 8;
    const RectNode& areaRect = area.rect();
    const Rect local = areaRect.localRect();
    const auto toLocal = [&](const Rect& screen) -> std::optional<Rect> {
        const std::optional<Vec2> low = areaRect.screenToLocal(screen.min), high = areaRect.screenToLocal(screen.max);
        if (!low || !high)
            return std::nullopt;
        return Rect{glm::min(*low, *high), glm::max(*low, *high)};
    };
    // Clear of the rows' buttons, at the right.
    const Vec2 half = RectNode::of(*m_mark).localRect().size() / 2.0f;
    const float x = local.max.x - inset;
    // Past what covers the colony at that end in its column, such as a bar, a boost and the countdown above it.
    const float end = isAtTop ? local.max.y : local.min.y, inward = isAtTop ? -1.0f : 1.0f;
    float clear = 0;
    const auto scene = node().findInParents<UIColonyScene>();
    for (const Ref<Node>& cover : scene ? scene->coversOfList() : std::vector<Ref<Node>>()) {
        for (const Ref<Graphic>& part : cover->findAllInChildren<Graphic>()) {
            const std::optional<Rect> seen = part->isVisible() ? toLocal(part->rect().screenRect()) : std::nullopt;
            if (!seen || seen->max.x < x - half.x || seen->min.x > x + half.x)
                continue;
            const float reach = isAtTop ? end - seen->min.y : seen->max.y - end;
            if (reach < local.height() / 2)
                clear = std::max(clear, reach);
        }
    }
    std::vector<Rect> texts;
    for (const Rect& text : HintPlaces::textsAround(*m_mark)) {
        if (const std::optional<Rect> seen = toLocal(text))
            texts.push_back(*seen);
    }
    const auto markAt = [&](float in) {
        const Vec2 middle(x, end + inward * in);
        return Rect{middle - half, middle + half};
    };
    const auto isOnText = [&](float in) { return HintPlaces::covered(markAt(in), texts) > 0; };
    // It stays where it stands for as long as that leaves the texts readable, so as not to wander with the colony.
    const float nearest = clear + gap + half.y;
    if (!m_inward || *m_inward < nearest || isOnText(*m_inward)) {
        m_inward = nearest;
        for (int i = 0; i <= steps; ++i) {
            if (!isOnText(nearest + i * step)) {
                m_inward = nearest + i * step;
                break;
            }
        }
    }
    const Vec2 middle = markAt(*m_inward).center();
    m_mark->setPosition(area.node().localToWorld(Vec3(middle, 0)));
}

void UIQuestGuideBeacon::onTap()
{
    // To the middle of what the bars leave to the colony.
    const std::optional<Rect> seen = uncovered();
    if (seen)
        postMsg<SnapCameraPositionToScreenHeightMsg>(RectNode::of(node()).screenRect().center().y, seen->center().y);
}

REGISTER_COMPONENT(UIQuestGuideBeacon);

REGISTER_COMPONENT(UIQuestGuideArrow);

double UIQuestGuideArrow::takePlacingSeconds()
{
    return std::exchange(placingSeconds, 0.0);
}

void UIQuestGuideArrow::describe(Fields& fields)
{
    fields("m_dialogObject", m_dialogObject)("m_arrowImageObject", m_arrowImageObject);
    fields("m_side", m_side)("m_isHintBeside", m_isHintBeside)("m_hintAbove", m_hintAbove);
}

void UIQuestGuideArrow::setActive(bool isActive, int questId, int descIndex)
{
    node().setActive(isActive);
    m_descIndex = descIndex;
    if (!isActive) {
        pushAll();
        return;
    }
    if (UIQuestGuideHelper::instance()->isShownGuide(questId, descIndex))
        return;

    const auto row = getQuestTypeRow(questId);
    if (!m_arrowImage)
        popArrowImage(row->m_arrowShowTime);
    if (m_dialog)
        m_dialog->Dispose();
    if (descIndex >= 0 && row->getDescId(descIndex) > 0)
        popDialog(row->m_descShowTime, row->getDescId(descIndex));
    UIQuestGuideHelper::instance()->addShowGuide(questId, descIndex);
}

void UIQuestGuideArrow::onLateUpdate()
{
    const auto beacon = node().findInChildren<UIQuestGuideBeacon>();
    const bool isInSight = (!beacon || !beacon->isMarking()) && !isUnderAnotherWindow(node());
    if (isInSight != m_isInSight)
        setInSight(isInSight);
    // A template may keep the arrow out of sight, leaving only the halo.
    if (m_isInSight && ((m_arrowImage && m_arrowImageObject->isActive()) || m_dialog))
        place();
}

void UIQuestGuideArrow::setInSight(bool isInSight)
{
    m_isInSight = isInSight;
    if (const Ref<Node> halo = node().findChild("Halo"))
        halo->setActive(isInSight);
    if (m_arrowImage) {
        m_arrowImage->node().setActive(isInSight);
        if (isInSight)
            m_arrowImage->show(m_arrowSeconds, bound([this] { m_arrowImage = nullptr; }));
    }
    if (m_dialog) {
        m_dialog->node().setActive(isInSight);
        if (isInSight)
            m_dialog->show(m_dialogSeconds, bound([this] { m_dialog = nullptr; }));
    }
    // Placed anew where it comes back into sight.
    m_lastRequest = {};
}

void UIQuestGuideArrow::place()
{
    const TimedPlacing timed;
    const RectNode& own = RectNode::of(node());
    // As `RectNode::screenToLocal` finds each point, from one matrix.
    const Canvas* canvas = Canvas::above(node());
    const std::optional<Mat4> toScreen =
        canvas ? std::optional(canvas->worldToScreen() * node().worldMatrix()) : std::nullopt;
    const auto toLocal = [&](const Rect& screen) -> std::optional<Rect> {
        if (!toScreen)
            return std::nullopt;
        const std::optional<Vec2> low = unproject(*toScreen, screen.min), high = unproject(*toScreen, screen.max);
        if (!low || !high)
            return std::nullopt;
        return Rect{glm::min(*low, *high), glm::max(*low, *high)};
    };
    const auto allToLocal = [&](const std::vector<Rect>& screen) {
        std::vector<Rect> local;
        for (const Rect& rect : screen) {
            if (const std::optional<Rect> seen = toLocal(rect))
                local.push_back(*seen);
        }
        return local;
    };
    std::vector<Rect> screenRiding, screenSigns;
    std::vector<Rect> texts = allToLocal(HintPlaces::textsAround(node(), &screenRiding));
    const std::vector<Rect> riding = allToLocal(screenRiding);
    std::vector<Rect> faces = allToLocal(HintPlaces::facesAround(node(), screenSigns));
    // On a control that moves with the colony, the bars are in the way as well as the screen's edge.
    const auto beacon = node().findInChildren<UIQuestGuideBeacon>();
    const Rect seen = HintPlaces::areaAround(node());
    const std::optional<Rect> area = toLocal(beacon ? intersection(beacon->uncovered().value_or(seen), seen) : seen);
    if (!area)
        return;
    const std::optional<Vec2> bubble = m_dialog ? std::optional(m_dialog->naturalSize()) : std::nullopt;
    const std::vector<std::optional<Rect>> rooms = hintRooms(seen);
    HintPlaces::Request request{.control = own.localRect(),
                                .bubble = bubble,
                                .area = *area,
                                .texts = HintPlaces::withLetterRoom(std::move(texts)),
                                .side = m_side,
                                .isHintBeside = m_isHintBeside,
                                .hintArea = rooms.front(),
                                .faces = std::move(faces),
                                .signs = allToLocal(screenSigns),
                                // In a window the buttons stand close, and a bubble on one reads as its; the colony's
                                // ride on its rows, which pass under the bubble.
                                .isBubbleShading = node().findInParents<UIWindow>() != nullptr,
                                .fittedBubbles = m_dialog ? m_dialog->fittedSizes() : std::vector<Vec2>()};
    // A label on a ship passes by, and a hint that moved aside for each would jump about; one that stays, as on a ship
    // at its dock, is moved away from.
    constexpr double restingSeconds = 0.25;
    const float onRiding =
        HintPlaces::covered(m_place.arrow, riding) + (m_dialog ? HintPlaces::covered(m_place.bubble, riding) : 0);
    const double now = Time::unscaledNow();
    m_ridingSince = onRiding > 0 ? m_ridingSince.value_or(now) : std::optional<double>();
    // Most frames find the screen as it was; and where it changed, a place that still leaves the texts readable is
    // kept, as a hint that moves is hard to read.
    const bool isRidingResting = m_ridingSince && now - *m_ridingSince >= restingSeconds;
    const bool isSameHint = request.control == m_lastRequest.control && request.bubble == m_lastRequest.bubble;
    HintPlaces::Request kept = request;
    kept.withArrow = !m_isArrowLeftOut;
    kept.hintArea = m_room < rooms.size() ? rooms[m_room] : rooms.back();
    kept.texts.insert(kept.texts.end(), riding.begin(), riding.end());
    // A sign that came into sight under it, as the pluses of a window's slots as the window fades in, moves it. One
    // that came in a room further than the first, while the screen around it was still settling, as in the frame in
    // which the colony is laid out, looks again for a nearer one.
    constexpr double settlingSeconds = 0.3;
    const bool isSettled = m_room == 0 || now - m_firstPlacedAt >= settlingSeconds;
    const bool isKept = isSameHint && !isRidingResting && isSettled
                     && ((HintPlaces::fits(kept, m_place) && HintPlaces::signsCovered(kept, m_place) <= m_placeSigns)
                         || isLeastHiddenKept(request, kept.texts));
    // A text that stays came under it; one on a ship, which would push it along as it goes, is looked past anew.
    const bool isMadeWay = !isKept && isSameHint && !isRidingResting && isSettled && onRiding == 0
                        && request != m_lastRequest && makeWay(kept, rooms);
    if (request != m_lastRequest && (isKept || isMadeWay)) {
        m_lastRequest = std::move(request);
    } else if (request != m_lastRequest || isRidingResting) {
        HintPlaces::Request withRiding = request;
        withRiding.texts.insert(withRiding.texts.end(), riding.begin(), riding.end());
        // The ships go to and fro across the colony, and bob as they go: one that came to stay under the hint goes on
        // slowly, as to its dock, and would come under it again further along its way, which the hint keeps off where
        // it can.
        constexpr float bob = 12;
        for (const Rect& label : isRidingResting ? riding : std::vector<Rect>())
            withRiding.signs.push_back(
                {{request.area.min.x, label.min.y - bob}, {request.area.max.x, label.max.y + bob}});
        // The first room, nearest first, with a place that leaves the texts readable; else the widest. Before the
        // last, only a place that fits counts, which takes less to look for.
        m_unfittingRooms.resize(rooms.size());
        for (m_room = 0; m_room < rooms.size(); ++m_room) {
            withRiding.hintArea = rooms[m_room];
            const bool isFittingOnly = m_room + 1 < rooms.size();
            std::optional<HintPlaces::Request> within =
                isFittingOnly ? std::optional(HintPlaces::withinReach(withRiding)) : std::nullopt;
            if (within && within == m_unfittingRooms[m_room])
                continue;
            const std::optional<HintPlaces::Request> chosenIn = choosePlace(withRiding, isFittingOnly);
            if (!chosenIn) {
                m_unfittingRooms[m_room] = std::move(within);
                continue;
            }
            m_placeSigns = HintPlaces::signsCovered(*chosenIn, m_place);
            if (HintPlaces::fits(*chosenIn, m_place))
                break;
        }
        m_isNothingFitting = m_room >= rooms.size();
        m_textsNear = textsNear(withRiding.texts);
        m_lastRequest = std::move(request);
        m_ridingSince.reset();
        // The screen settles from the hint's first place on; after that, a place in a further room that still fits is
        // kept as a near one is, as looking again whenever the screen changed would find the same far place at a
        // frame's cost.
        if (!isSameHint)
            m_firstPlacedAt = now;
    }
    // Its image only, so that its time still runs out.
    if (m_arrowImage) {
        for (const Ref<Node>& part : m_arrowImage->node().children())
            part->setActive(!m_isArrowLeftOut);
    }
    const HintPlaces::Place& chosen = m_place;
    m_arrowImageObject->setLocalPosition({chosen.pointer, 0});
    // The arrow's image points down from above.
    m_arrowImageObject->setLocalEulerAngles({0, 0, glm::degrees(std::atan2(-chosen.outward.x, chosen.outward.y))});
    m_dialogObject->setLocalPosition({chosen.hint, 0});
    if (m_dialog)
        m_dialog->bubble().setSize(chosen.bubble.size());
}

std::optional<HintPlaces::Request> UIQuestGuideArrow::choosePlace(const HintPlaces::Request& request,
                                                                  bool isFittingOnly)
{
    // Where no place leaves the texts readable with the arrow, the halo alone marks the control; and so it does where
    // the bubble finds a clearer place at the halo without the arrow.
    HintPlaces::Request alone = request;
    alone.withArrow = false;
    if (const std::optional<HintPlaces::Place> withArrow = HintPlaces::chooseFitting(request)) {
        m_place = *withArrow;
        m_isArrowLeftOut = false;
        const float signs = HintPlaces::signsCovered(request, m_place);
        if (!m_dialog || signs == 0)
            return request;
        const std::optional<HintPlaces::Place> atHalo = HintPlaces::chooseFitting(alone);
        if (!atHalo || HintPlaces::signsCovered(alone, *atHalo) >= signs)
            return request;
        m_place = *atHalo;
        m_isArrowLeftOut = true;
        return alone;
    }
    if (const std::optional<HintPlaces::Place> atHalo = HintPlaces::chooseFitting(alone)) {
        m_place = *atHalo;
        m_isArrowLeftOut = true;
        return alone;
    }
    if (isFittingOnly)
        return std::nullopt;
    // Nothing fits, as the two searches above have just found: the place that hides the least, with the arrow unless
    // the arrow itself is in the way.
    m_place = HintPlaces::chooseLeastHidden(request);
    m_isArrowLeftOut = HintPlaces::isArrowInTheWay(request, m_place);
    if (!m_isArrowLeftOut)
        return request;
    m_place = HintPlaces::chooseLeastHidden(alone);
    return alone;
}

bool UIQuestGuideArrow::makeWay(HintPlaces::Request kept, const std::vector<std::optional<Rect>>& rooms)
{
    // A text that came under the bubble, as the colony drifts after a drag, is most often only a little way in, and a
    // move just past it keeps the hint where the reader has found it, also where that takes it out of its room into a
    // wider one: a hint that jumped to a nearer place for each text that comes up would be hard to follow.
    if (!m_dialog)
        return false;
    for (std::size_t room = std::min(m_room, rooms.size() - 1); room < rooms.size(); ++room) {
        kept.hintArea = rooms[room];
        if (const std::optional<HintPlaces::Place> moved = HintPlaces::slipFitting(kept, m_place)) {
            m_place = *moved;
            m_room = room;
            m_placeSigns = HintPlaces::signsCovered(kept, m_place);
            m_isNothingFitting = false;
            m_textsNear = textsNear(kept.texts);
            return true;
        }
    }
    return false;
}

UIQuestGuideArrow::TextsNear UIQuestGuideArrow::textsNear(const std::vector<Rect>& texts) const
{
    // Around the place, as far again as the bubble's size: a text further off changes nothing that a search nearby
    // would find.
    Rect around = m_place.bubble;
    if (!m_isArrowLeftOut)
        around = {glm::min(around.min, m_place.arrow.min), glm::max(around.max, m_place.arrow.max)};
    around = {around.min - m_place.bubble.size(), around.max + m_place.bubble.size()};
    TextsNear near;
    for (const Rect& text : texts) {
        near.under += HintPlaces::covered(m_place.bubble, {text}) > 0
                   || (!m_isArrowLeftOut && HintPlaces::covered(m_place.arrow, {text}) > 0);
        near.around += text.overlaps(around);
    }
    return near;
}

bool UIQuestGuideArrow::isLeastHiddenKept(const HintPlaces::Request& request, const std::vector<Rect>& texts) const
{
    // Where no place leaves the texts readable, the one that hides the least stays until what it was chosen against
    // has moved enough to matter: its hint, where it may stand, or the texts under it or around it, as one that came
    // under it or left. Looking again each time a text moves a little finds the same place, or one that hides as much,
    // at a frame's cost.
    return m_isNothingFitting && request.control == m_lastRequest.control && request.bubble == m_lastRequest.bubble
        && request.area == m_lastRequest.area && request.hintArea == m_lastRequest.hintArea
        && textsNear(texts) == m_textsNear;
}

std::vector<std::optional<Rect>> UIQuestGuideArrow::hintRooms(const Rect& seen) const
{
    const auto safeArea = node().findInParents<SafeArea>();
    const auto bar = node().findInParents<UIColonyMainBottom>();
    if (!safeArea || !bar || m_hintAbove <= 0)
        return {std::nullopt};
    const RectNode& own = RectNode::of(node());
    const Rect screen = safeArea->rect().screenRect();
    const float barsTop = screen.min.y + m_hintAbove * screen.height() / safeArea->rect().height();
    const float barTop = RectNode::of(bar->node()).screenRect().max.y;
    const std::optional<Vec2> low = own.screenToLocal(seen.min), high = own.screenToLocal(seen.max),
                              bars = own.screenToLocal({seen.min.x, barsTop}),
                              barOnly = own.screenToLocal({seen.min.x, barTop});
    if (!low || !high || !bars || !barOnly)
        return {std::nullopt};
    float bubbleHeight = m_dialog ? m_dialog->naturalSize().y : 0;
    for (const Vec2& fitted : m_dialog ? m_dialog->fittedSizes() : std::vector<Vec2>())
        bubbleHeight = std::min(bubbleHeight, fitted.y);
    const std::vector<Rect> rooms = HintPlaces::roomsAboveBars(Rect{glm::min(*low, *high), glm::max(*low, *high)},
                                                               bars->y, barOnly->y, bubbleHeight);
    return {rooms.begin(), rooms.end()};
}

void UIQuestGuideArrow::popArrowImage(float showTime)
{
    m_arrowSeconds = showTime;
    const auto show = [=, this](Ref<UIQuestGuideArrowImage> image) {
        m_arrowImage = image;
        image->node().resetLocalPose();
        image->node().setActive(m_isInSight);
        for (const Ref<Node>& part : image->node().children())
            part->setActive(true);
        image->show(showTime, bound([this] { m_arrowImage = nullptr; }));
    };
    GamePoolHelper::instance()->pop<UIQuestGuideArrowImage>(eResource::UIQuestGuideArrowImage, m_arrowImageObject,
                                                            bound(show));
}

void UIQuestGuideArrow::popDialog(float showTime, int descId)
{
    m_dialogSeconds = showTime;
    const auto show = [=, this](Ref<UIQuestGuideArrowDialog> dialog) {
        m_dialog = dialog;
        dialog->node().resetLocalPose();
        dialog->node().setActive(m_isInSight);
        dialog->setDesc(descId);
        dialog->show(showTime, bound([this] { m_dialog = nullptr; }));
        // Where it belongs from its first frame on.
        if (m_isInSight)
            place();
    };
    GamePoolHelper::instance()->pop<UIQuestGuideArrowDialog>(eResource::UIQuestGuideArrowDialog, m_dialogObject,
                                                             bound(show));
}

void UIQuestGuideArrow::pushAll()
{
    if (PoolHelper::isNullInstance())
        return;
    if (m_dialog)
        m_dialog->Dispose();
    if (m_arrowImage)
        m_arrowImage->Dispose();
}

REGISTER_COMPONENT(UIQuestGuide);

void UIQuestGuide::describe(Fields& fields)
{
    fields("m_datas", m_datas).optional("m_guideArrow", m_guideArrow);
}

void UIQuestGuide::onCreate()
{
    if (!UIQuestGuideHelper::isNullInstance())
        UIQuestGuideHelper::instance()->add(*this);
}

void UIQuestGuide::onDestroy()
{
    if (!UIQuestGuideHelper::isNullInstance())
        UIQuestGuideHelper::instance()->remove(*this);
}

void UIQuestGuide::checkActive()
{
    if (const auto res = tryRequest(Req_GetQuest{}))
        checkActive(*res->quest);
}

void UIQuestGuide::checkActive(const LocalQuest& quest)
{
    if (!UIQuestGuideHelper::isEnableQuestGuide(quest.questId()))
        return;
    if (quest.isClear() || !findData(quest.questType()))
        setActive(false, quest.questId());
    else
        refresh(quest);
}

void UIQuestGuide::refresh(const LocalQuest& quest)
{
    setActive(true, quest.questId());
}

void UIQuestGuide::setActive(bool isActive, int questId)
{
    if (!m_guideArrow)
        return;
    const Data* data = isActive ? findData(getQuestTypeRow(questId)->m_type) : nullptr;
    m_guideArrow->setActive(data != nullptr, questId, data ? data->descIndex : -1);
}

const UIQuestGuide::Data* UIQuestGuide::findData(eQuest questType) const
{
    const auto found = std::ranges::find(m_datas, questType, &Data::questType);
    return found != m_datas.end() ? &*found : nullptr;
}

} // namespace orefall
