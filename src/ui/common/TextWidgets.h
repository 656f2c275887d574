#pragma once

#include "framework/resources/Pool.h"
#include "framework/text/Language.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class RectNode;
}

namespace orefall {

/// Gives the label of its node a text of the string table, when it is first shown. In templates: `text: code`.
class UIApplyDBString : public Component {
public:
    void describe(Fields& fields) override;

    void applyDBString();
    void updateLanguage() { applyDBString(); }
    const std::string& stringCode() const { return m_stringCode; }

protected:
    void onCreate() override { applyDBString(); }

private:
    std::string m_stringCode;
    bool m_isUpper = false;
    /// Without a code it leaves the label to the game's code, instead of reporting an error.
    bool m_isOptional = false;
};

/// A pooled object whose fixed texts follow a change of language, the next time it is shown.
class UITextPoolObject : public PoolObject {
public:
    void setLanguage();
    void updateLanguageCallback();

protected:
    void onCreate() override { m_lang = LanguageHelper::language(); }
    void onEnable() override { setLanguage(); }

private:
    eLanguage m_lang = eLanguage::None;
};

/// Writes a booster's multiple, such as "5x", on the label, which its picture leaves out; hides it for another item.
void showBoostMultiple(TextSelector& multiple, int itemId);

/// The words that rise from an upgraded thing.
class UILevelUpEffect : public UITextPoolObject {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onEndAnimationEvent", &UILevelUpEffect::onEndAnimationEvent); }
    void onEndAnimationEvent() { Dispose(); }

protected:
    void onLateUpdate() override;

private:
    /// The plate with the arrow and the words, which the clip raises.
    Ref<RectNode> m_words;
};

} // namespace orefall
