#pragma once

#include "data/enums/Quest.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/Framework.h"
#include "framework/resources/Pool.h"
#include "framework/ui/TextSelector.h"
#include "ui/tutorial/HintPlaces.h"

namespace orefall {

class LocalQuest;

/// Whether the window on top of the stack is another than the one that the node is in, drawn over it: a box or a window
/// opened over the node's window, or any window over the screen. A pointer there would point at what the player cannot
/// reach.
bool isUnderAnotherWindow(const Node& node);

/// A pooled piece of an arrow that stays for a time, fades and gives itself back.
class UIQuestGuideArrowBase : public PoolObject {
public:
    using Callback = std::function<void()>;

    void describe(Fields& fields) override;
    /// Calls back when it goes back to its pool, also when that takes it back early.
    void show(float showTime, Callback callback);
    void pushRestore() override;

protected:
    void onEnable() override;

private:
    Routine coShow();

    Ref<CanvasGroup> m_canvasGroup;
    float m_fadeTime = 0.3f;
    std::int64_t m_coolTime = 0; ///< 0 in the pool.
    Callback m_callback;
};

/// The bouncing arrow. It points down from above its node's origin, and rises a little as it bounces.
class UIQuestGuideArrowImage : public UIQuestGuideArrowBase {
public:
    /// Its extent, bounce included, from its node's origin, in the units of its canvas.
    static constexpr float halfWidth = 38, nearEnd = -8, farEnd = 86;

    /// How many are out of their pool just now.
    static int shownCount() { return s_shownCount; }

protected:
    void onEnable() override
    {
        UIQuestGuideArrowBase::onEnable();
        ++s_shownCount;
    }
    void onDisable() override { --s_shownCount; }

private:
    static inline int s_shownCount = 0;
};

/// A hint's bubble.
class UIQuestGuideArrowDialog : public UIQuestGuideArrowBase {
public:
    void describe(Fields& fields) override;
    void setDesc(int descId);
    RectNode& bubble() const { return *m_bubble; }
    /// Its template's, which a narrower place may change.
    Vec2 naturalSize() const { return m_naturalSize; }
    /// Around its text on one line, where that is narrower than the template's.
    const std::vector<Vec2>& fittedSizes() const { return m_fittedSizes; }

private:
    TextSelector m_text;
    Ref<RectNode> m_bubble;
    Vec2 m_naturalSize{0};
    std::vector<Vec2> m_fittedSizes;
};

/// While its node is scrolled out of sight, shows a mark at that end of the screen, pointing the way; a tap on the
/// mark glides the colony to the node.
class UIQuestGuideBeacon : public Component {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    /// The part of the screen, in pixels, that the bars at its ends leave to the colony.
    std::optional<Rect> uncovered() const;
    /// Whether its node is out of sight, under a bar or off the screen, so that it points the way: with the mark,
    /// unless another pointer shows, which goes first.
    bool isMarking() const { return m_isMarking && node().isActive(); }
    /// The mark, which shows while it is marking and no hand shows.
    Ref<Node> mark() const { return m_mark; }

private:
    void onLateUpdate() override;
    void onDisable() override { m_isMarking = false; }
    /// Whether the whole of the control's halo shows on the screen, under none of what stays over the colony.
    bool isWhollyInSight(const SafeArea& area) const;
    /// Stands the mark at the screen's edge on the right, just clear of what stays over the colony there, and further
    /// in where it would stand on a text.
    void place(const SafeArea& area, bool isAtTop);
    void onTap();

    Ref<Node> m_mark;
    /// How much the bars take of the top, and of the bottom, at their highest: the hint stays clear of it.
    float m_coveredEnds = 220;
    bool m_isMarking = false;
    /// The beacon that shows in this frame: one at a time, where a quest marks the controls of several rows.
    static inline std::int64_t s_shownFrame = -1;
    static inline const UIQuestGuideBeacon* s_shown = nullptr;
    /// How far in from its end of the screen the mark stands, in the units of the safe area; none before it is placed.
    std::optional<float> m_inward;
};

/// Marks a control for as long as it is active. The first time for each hint of a quest, it also shows a bouncing arrow
/// and the hint's text for a few seconds, where they leave the other texts of the screen readable. Its template is
/// "Kit/QuestArrow".
class UIQuestGuideArrow : public Component {
public:
    void describe(Fields& fields) override;
    /// `descIndex` is one of the hints of the quest's type; -1 for none.
    void setActive(bool isActive, int questId, int descIndex);
    /// The hint that it was last shown with.
    int descIndex() const { return m_descIndex; }
    /// How long placing the arrows, hints and beacons of every mark has taken since the last call, in seconds; the call
    /// starts the count again. What placing costs a frame is measured by it.
    static double takePlacingSeconds();

protected:
    void onLateUpdate() override;
    void onDestroy() override { pushAll(); }

private:
    void popArrowImage(float showTime);
    void popDialog(float showTime, int descId);
    void pushAll();
    /// Hides the halo, the arrow and the hint while the control is out of sight, and gives the arrow and the hint
    /// their whole time again when it comes back.
    void setInSight(bool isInSight);
    /// Puts the arrow on the side of the control, and the hint at the place beside it, that cover the least text.
    void place();
    /// Chooses `m_place` for the request, with the arrow or with the halo alone; returns the request as it was met.
    /// `isFittingOnly` looks only for a place that leaves the texts readable, and returns none where there is none.
    std::optional<HintPlaces::Request> choosePlace(const HintPlaces::Request& request, bool isFittingOnly);
    /// Moves the bubble of the kept place just past a text that came under it, where that leaves the texts readable, in
    /// its room or a further one of `rooms`.
    bool makeWay(HintPlaces::Request kept, const std::vector<std::optional<Rect>>& rooms);
    /// How many of the texts the place covers, and how many stand around it.
    struct TextsNear {
        int under = 0, around = 0;
        bool operator==(const TextsNear&) const = default;
    };
    TextsNear textsNear(const std::vector<Rect>& texts) const;
    /// Whether a place that hides a text, chosen where none fitted, still stands for the request, whose texts are
    /// `texts`.
    bool isLeastHiddenKept(const HintPlaces::Request& request, const std::vector<Rect>& texts) const;
    /// Where the hint may stand, in the order to try, in its own space: for a button on the bars at the bottom, the
    /// rooms above them; none, for anywhere in the area, otherwise.
    std::vector<std::optional<Rect>> hintRooms(const Rect& seen) const;

    Ref<Node> m_dialogObject, m_arrowImageObject;
    Ref<UIQuestGuideArrowDialog> m_dialog;
    Ref<UIQuestGuideArrowImage> m_arrowImage;
    /// Where the template would have them first: above the control (1) or below it (-1), and the hint beside the
    /// arrow rather than beyond it.
    int m_side = 1;
    bool m_isHintBeside = false;
    /// How high, in the units of the safe area, the bars at the bottom of the screen reach, above which the hint of a
    /// control in them stands; 0 for none.
    float m_hintAbove = 0;
    int m_descIndex = -1;
    bool m_isInSight = true;
    bool m_isArrowLeftOut = false;
    float m_arrowSeconds = 0, m_dialogSeconds = 0;
    HintPlaces::Request m_lastRequest;
    HintPlaces::Place m_place;
    /// Which of the rooms that `hintRooms` gives the place was chosen in.
    std::size_t m_room = 0;
    /// For each room before the last, what of the request within its reach was when no place there fitted: while that
    /// stands, none does, and the room is not searched again.
    std::vector<std::optional<HintPlaces::Request>> m_unfittingRooms;
    /// When the hint was first placed, since it came or came back into sight.
    double m_firstPlacedAt = 0;
    /// How much of the signs on controls the place covered when it was chosen.
    float m_placeSigns = 0;
    /// Whether no room had a place that fitted when it was chosen, and the texts then under and around it.
    bool m_isNothingFitting = false;
    TextsNear m_textsNear;
    /// Since when the place has covered a label that rides on a ship or a dock.
    std::optional<double> m_ridingSince;
};

/// Shows its arrow while the current quest is unfinished and of one of its types. Its template is "Kit/QuestGuide".
/// A subclass with a further condition overrides `refresh`; one that serves the arrows of a list, `setActive` too.
class UIQuestGuide : public Component {
public:
    struct Data {
        eQuest questType = eQuest::None;
        int descIndex = -1;

        void describe(Fields& fields) { fields("questType", questType)("descIndex", descIndex); }
    };

    void describe(Fields& fields) override;
    const std::vector<Data>& datas() const { return m_datas; }

    void checkActive();
    void checkActive(const LocalQuest& quest);

protected:
    void onCreate() override;
    void onFirstFrame() override { checkActive(); }
    void onDestroy() override;

    virtual void setActive(bool isActive, int questId);
    /// The quest is unfinished, and of one of this guide's types.
    virtual void refresh(const LocalQuest& quest);

private:
    const Data* findData(eQuest questType) const;

    std::vector<Data> m_datas;
    Ref<UIQuestGuideArrow> m_guideArrow;
};

} // namespace orefall
