#include "ui/tutorial/UIQuestGuide.h"

#include "app/services/GamePoolHelper.h"
#include "data/tables/QuestTables.h"
#include "engine/ui/Canvas.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/TextSelector.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/tutorial/UIQuestGuideHelper.h"

namespace orefall {

namespace {

Ptr<const QuestTypeRow> getQuestTypeRow(int questId)
{
    return getRow<QuestTypeRow>(getRow<QuestRow>(questId)->m_questTypeId);
}

} // namespace

/// A pooled piece of an arrow that stays for a time, fades and gives itself back.
class UIQuestGuideArrowBase : public PoolObject {
public:
    using Callback = std::function<void()>;

    void describe(Fields& fields) override
    {
        PoolObject::describe(fields);
        fields("m_canvasGroup", m_canvasGroup)("m_fadeTime", m_fadeTime);
    }

    /// Calls back when it goes back to its pool, also when that takes it back early.
    void show(float showTime, Callback callback)
    {
        m_callback = std::move(callback);
        m_coolTime = TimeHelper::getCoolTime(showTime);
        stopAllRoutines();
        if (node().isActive())
            startRoutine(coShow());
    }

    void pushRestore() override
    {
        PoolObject::pushRestore();
        m_canvasGroup->setAlpha(1);
        m_coolTime = 0;
        if (const Callback callback = std::exchange(m_callback, {}))
            callback();
    }

private:
    void onEnable() override
    {
        if (m_coolTime != 0)
            startRoutine(coShow());
    }

    Routine coShow()
    {
        while (TimeHelper::isCoolTime(m_coolTime))
            co_await seconds(1);
        co_await CoroutineHelper::coChangeValue(m_canvasGroup->alpha(), 0, ChangeType::timeType(m_fadeTime),
                                                [this](float alpha, bool) { m_canvasGroup->setAlpha(alpha); });
        Dispose();
    }

    Ref<CanvasGroup> m_canvasGroup;
    float m_fadeTime = 0.3f;
    std::int64_t m_coolTime = 0; ///< 0 in the pool.
    Callback m_callback;
};

/// The bouncing arrow.
class UIQuestGuideArrowImage : public UIQuestGuideArrowBase {};
REGISTER_COMPONENT(UIQuestGuideArrowImage);

/// A hint's bubble, which moves aside as far as it must to stay on the screen.
class UIQuestGuideArrowDialog : public UIQuestGuideArrowBase {
public:
    void describe(Fields& fields) override
    {
        UIQuestGuideArrowBase::describe(fields);
        fields("m_text", m_text)("m_bubble", m_bubble);
    }

    void setDesc(int descId) { m_text.setText(StringHelper::get(descId)); }

private:
    void onLateUpdate() override
    {
        constexpr float margin = 12;
        const Canvas* canvas = Canvas::above(node());
        if (!canvas)
            return;
        const float x = canvas->node().worldToLocal(node().position()).x;
        const float limit = std::max(0.0f, (canvas->rect().width() - m_bubble->width()) / 2 - margin);
        m_bubble->setAnchoredPosition({std::clamp(x, -limit, limit) - x, 0});
    }

    TextSelector m_text;
    Ref<RectNode> m_bubble;
};
REGISTER_COMPONENT(UIQuestGuideArrowDialog);

/// While its node is scrolled out of sight, shows a mark at that end of the screen, pointing the way.
class UIQuestGuideBeacon : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("m_mark", m_mark)("m_hint", m_hint)("m_coveredEnds", m_coveredEnds);
    }

private:
    void onLateUpdate() override
    {
        constexpr float inset = 50;
        const auto area = node().findInParents<SafeArea>();
        if (!area)
            return;
        Vec3 point = area->node().worldToLocal(node().position());
        const float limit = area->rect().height() / 2 - m_coveredEnds;
        placeHint(point.y, limit);
        m_mark->setActive(std::abs(point.y) > limit);
        m_mark->setLocalEulerAngles({0, 0, point.y > 0 ? 180 : 0});
        point.x = area->rect().width() / 2 - inset; // clear of the rows' buttons
        point.y = std::copysign(limit - inset, point.y);
        m_mark->setPosition(area->node().localToWorld(point));
    }

    /// The hint hangs below the control, and goes above it where the bottom bars would cover it there. The control
    /// is at `controlY` from the middle of the safe area.
    void placeHint(float controlY, float limit)
    {
        constexpr float hintHeight = 80;
        if (!m_hint)
            return;
        RectNode& hint = RectNode::of(*m_hint);
        if (!m_hintBelow)
            m_hintBelow = hint.anchoredPosition();
        const float controlHeight = RectNode::of(*node().parent()).height();
        const bool isCovered = controlY - controlHeight / 2 + m_hintBelow->y - hintHeight / 2 < -limit;
        // Above, it keeps clear of the name at the row's edge as well.
        constexpr float rise = 24;
        hint.setAnchoredPosition(isCovered ? Vec2{m_hintBelow->x, controlHeight - m_hintBelow->y + rise}
                                           : *m_hintBelow);
    }

    Ref<Node> m_mark, m_hint;
    /// How much the bars take of the top, and of the bottom.
    float m_coveredEnds = 220;
    std::optional<Vec2> m_hintBelow;
};
REGISTER_COMPONENT(UIQuestGuideBeacon);

REGISTER_COMPONENT(UIQuestGuideArrow);

void UIQuestGuideArrow::describe(Fields& fields)
{
    fields("m_dialogObject", m_dialogObject)("m_arrowImageObject", m_arrowImageObject);
}

void UIQuestGuideArrow::setActive(bool isActive, int questId, int descIndex)
{
    node().setActive(isActive);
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

void UIQuestGuideArrow::popArrowImage(float showTime)
{
    const auto show = [=, this](Ref<UIQuestGuideArrowImage> image) {
        m_arrowImage = image;
        image->node().resetLocalPose();
        image->show(showTime, bound([this] { m_arrowImage = nullptr; }));
    };
    GamePoolHelper::instance()->pop<UIQuestGuideArrowImage>(eResource::UIQuestGuideArrowImage, m_arrowImageObject,
                                                            bound(show));
}

void UIQuestGuideArrow::popDialog(float showTime, int descId)
{
    const auto show = [=, this](Ref<UIQuestGuideArrowDialog> dialog) {
        m_dialog = dialog;
        dialog->setDesc(descId);
        dialog->show(showTime, bound([this] { m_dialog = nullptr; }));
    };
    GamePoolHelper::instance()->pop<UIQuestGuideArrowDialog>(eResource::UIQuestGuideArrowDialog, m_dialogObject,
                                                             bound(show));
}

void UIQuestGuideArrow::pushAll()
{
    if (PoolHelper::isNullInstance())
        return;
    for (const Ref<UIQuestGuideArrowBase>& piece : {m_dialog, m_arrowImage}) {
        if (piece)
            piece->Dispose();
    }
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
