#include "ui/common/TextWidgets.h"

#include "data/tables/ItemTables.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "framework/text/StringHelper.h"
#include "ui/common/UIGameToastMsg.h"

#include <filesystem>
#include <locale>

namespace orefall {

REGISTER_COMPONENT(UIApplyDBString);
REGISTER_COMPONENT(UITextPoolObject);
REGISTER_COMPONENT(UILevelUpEffect);
REGISTER_SHORTHAND(text, "UIApplyDBString", "m_stringCode");

namespace {

std::string toUpper(const std::string& text)
{
    static const std::locale unicode("C.UTF-8");
    // A path is the standard library's one converter between the encodings that is not deprecated.
    std::u32string letters = std::filesystem::path(std::u8string(text.begin(), text.end())).u32string();
    for (char32_t& letter : letters)
        letter = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(letter), unicode));
    const std::u8string upper = std::filesystem::path(letters).u8string();
    return {upper.begin(), upper.end()};
}

} // namespace

void UIApplyDBString::describe(Fields& fields)
{
    fields("m_stringCode", m_stringCode)("m_isUpper", m_isUpper)("m_isOptional", m_isOptional);
}

void UIApplyDBString::applyDBString()
{
    const Ref<Label> label = node().find<Label>();
    if (!Logx::check(static_cast<bool>(label), "{0} has no label", node().name()))
        return;
    if (m_stringCode.empty()) {
        Logx::check(m_isOptional, "{0} string code is null", node().name());
        return;
    }
    const std::string text = StringHelper::get(m_stringCode);
    label->setText(m_isUpper ? toUpper(text) : text);
}

void UITextPoolObject::setLanguage()
{
    if (std::exchange(m_lang, LanguageHelper::language()) != LanguageHelper::language())
        updateLanguageCallback();
}

void UITextPoolObject::updateLanguageCallback()
{
    for (const Ref<UIApplyDBString>& text : node().findAllInChildren<UIApplyDBString>(Node::eSearch::HiddenToo))
        text->updateLanguage();
}

void UILevelUpEffect::describe(Fields& fields)
{
    fields("m_words", m_words);
}

/// A held upgrade button sends up one of these for each level, from the window's title towards the toast that a level
/// may bring, such as "Quest complete!", which stands just above the window. One that meets a toast on its canvas stops
/// short of it, on the side it came from, and fades there.
void UILevelUpEffect::onLateUpdate()
{
    constexpr float gap = 6;
    const RectNode* canvas = RectNode::on(*node().parent());
    if (!m_words || !canvas || canvas->localRect().height() <= 0)
        return;
    const float pixelsPerUnit = canvas->screenRect().height() / canvas->localRect().height();
    for (const Ref<Node>& sibling : node().parent()->children()) {
        const Ref<UIGameToastMsg> toast = sibling->isActive() ? sibling->find<UIGameToastMsg>() : nullptr;
        const std::optional<Rect> plate = toast ? toast->plateOnScreen() : std::nullopt;
        const Rect words = m_words->screenRect();
        if (!plate || !words.overlaps({plate->min - gap * pixelsPerUnit, plate->max + gap * pixelsPerUnit}))
            continue;
        const float shift = words.center().y < plate->center().y ? plate->min.y - gap * pixelsPerUnit - words.max.y
                                                                 : plate->max.y + gap * pixelsPerUnit - words.min.y;
        node().setLocalPosition(node().localPosition() + Vec3(0, shift / pixelsPerUnit, 0));
    }
}

void showBoostMultiple(TextSelector& multiple, int itemId)
{
    const bool isBoost = getRow<ItemRow>(itemId)->isType(eItem::Boost);
    multiple.setActive(isBoost);
    if (isBoost)
        multiple.setText(StringHelper::toMultiple(getRow<BoostRow>(itemId)->m_multiple));
}

} // namespace orefall
