#pragma once

#include "data/enums/Unit.h"
#include "framework/ui/TextSelector.h"
#include "ui/common/UIGameWindow.h"

namespace engine {
class Image;
}

namespace orefall {

/// What the explanation of an attack is opened with; all texts are finished.
struct UIAttackInfoWindowData : UIGameWindowData {
    int iconId = 0;
    std::string Infoname, type, desc;
};

/// Explains a mercenary's normal attack or its skill.
class UIAttackInfoWindow : public UIGameWindow {
public:
    static void createAttackRangeType(eAttackRangeType attackRangeType, const std::string& attackPower);
    static void createSkill(int skillId);

    void describe(Fields& fields) override;
    void initialize(const Ptr<UIWidgetData>& data) override;
    void onAnimationOpenEndEvent() override;

private:
    static void create(int iconId, std::string name, std::string_view typeCode, std::string desc);

    Ref<Image> m_icon;
    TextSelector m_name, m_type, m_desc;
    Ref<Node> m_close;
};

} // namespace orefall
