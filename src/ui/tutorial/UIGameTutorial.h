#pragma once

#include "data/enums/Resource.h"
#include "ui/tutorial/UITutorialTrigger.h"

namespace orefall {

class UIColonyScrollTransportHubItem;

/// A step of the first start. Its row says whether it makes the next step's trigger, or a screen does.
class UIGameTutorialTrigger : public UITutorialTrigger {
public:
    /// Makes a screen's button that step's trigger, with a hand on it. A hidden one registers when it is shown. The
    /// advice takes the overlay's place for `preferredAnchor` where it stays within the screen there, else for
    /// `descriptionAnchor`: a screen picks them to leave its own title in view.
    static void attach(Node& button, eTutorialId id, eAnchor descriptionAnchor = eAnchor::LT,
                       std::optional<eAnchor> preferredAnchor = std::nullopt);

    /// Times that the template gives hold over the row's.
    void setDatasFromTable();
    void createManuallyNextStep(eTutorialId id) override;
};

/// The overlay of the first start: from the colony into the first battle, and back. A step may have a picture.
class UIGameTutorialHelper : public DerivedSingleton<UIGameTutorialHelper, UITutorialHelper> {
public:
    static int getFirstTransformHubItemId();
    /// The colony screen's row of the first hub.
    static Ref<UIColonyScrollTransportHubItem> getFirstTransformHubItem();
    /// A step template under the parent, not stretched, with position, scale and rotation reset.
    static Ref<UIGameTutorialTrigger> loadTrigger(Ref<Node> parent, eResource resourceId);

    void describe(Fields& fields) override;
    void initialize() override;
    void createFirstTrigger() override;
    void createTrigger(eTutorialId tutorialId) override;
    static void createStartOccupation();

    void onNext() override;
    void onSkip() override { skip(); }

private:
    struct DescriptionSprite {
        Ref<Image> image;
        float fadeTime = 0.5f;
        RoutineHandle coFade;

        void describe(Fields& fields);
    };

    void setActiveChilds(bool isActive) override;
    void createContent(UITutorialTrigger& trigger) override;
    void endDescriptionTyping() override { m_nextArrow->setActive(true); }
    void skip() override;
    void setComplete(eTutorialId curId) override;
    /// Replaces a running fade, whose callback then never comes.
    void fadePicture(float alpha, std::function<void()> callback = {});

    DescriptionSprite m_descriptionSprite;
    Ref<Node> m_nextArrow;
};

} // namespace orefall
