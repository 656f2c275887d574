/*
 * Replaces `$name` and `$(arithmetic)` in template values by the parameters of a scope.
 * `substitute` copies lists and maps recursively and passes texts that contain a `$` to
 * `substituteText`, which consumes the text from the front and lets `Arithmetic` eat its part of
 * the same view. Names are looked up from the inner scope outwards.
 */
#include "engine/scene/TemplateScope.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::string_view takeName(std::string_view& text)
{
    std::size_t length = 0;
    // The cast is needed because `isalnum` is undefined for negative values, which a plain `char`
    // can have in non-ASCII text.
    while (length < text.size() && (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_'))
        ++length;
    const std::string_view name = text.substr(0, length);
    text.remove_prefix(length);
    return name;
}

/// Evaluates the arithmetic at the front of a text, consuming it.
struct Arithmetic {
    std::string_view& rest;
    const TemplateScope& scope;
    const Value& source;

    bool accept(char symbol)
    {
        // Spaces are consumed even when the symbol then does not match, so the callers need not
        // skip them.
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        if (!rest.starts_with(symbol))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    double sum()
    {
        // Works from left to right, so 7 - 2 - 1 is 4. `product` takes its operators first, which
        // makes 2 + 3 * 4 equal 14.
        for (double value = product();;) {
            if (accept('+'))
                value += product();
            else if (accept('-'))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        for (double value = factor();;) {
            if (accept('*'))
                value *= factor();
            else if (accept('/'))
                value /= factor();
            else if (accept('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor()
    {
        if (accept('-'))
            return -factor();
        if (accept('(')) {
            const double value = sum();
            if (!accept(')'))
                source.fail("the arithmetic lacks a closing bracket");
            return value;
        }
        accept('$');
        double number = 0;
        // What does not begin with a letter must be a number, so a parameter whose name starts
        // with an underscore cannot be used in arithmetic.
        if (!rest.empty() && !std::isalpha(static_cast<unsigned char>(rest.front()))) {
            const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
            if (error != std::errc())
                source.fail(fmt::format("expected a number at '{}'", rest));
            rest = {end, rest.end()};
            return number;
        }
        const std::string_view name = takeName(rest);
        // These three names hide parameters of the same name. They apply to the next factor alone:
        // `floor(7 / 2)` is 3, but `floor 7 / 2` is 3.5. Angles are in degrees.
        if (name == "sin")
            return std::sin(glm::radians(factor()));
        if (name == "cos")
            return std::cos(glm::radians(factor()));
        if (name == "floor")
            return std::floor(factor());
        return scope.lookUp(name, source).asReal();
    }
};

} // namespace

const Value& TemplateScope::lookUp(std::string_view name, const Value& user) const
{
    if (const Value* value = m_values.find(name))
        return *value;
    // The outermost scope reports the failure, at the value that used the name.
    if (!m_outer)
        user.fail(fmt::format("there is no parameter '{}'", name));
    return m_outer->lookUp(name, user);
}

Value TemplateScope::substitute(const Value& value) const
{
    if (value.isText() && value.asText().find('$') != std::string::npos)
        return substituteText(value);
    if (!value.isList() && !value.isMap())
        return value;

    Value result = value.isList() ? Value(Value::List()) : Value(Value::Map());
    result.setLocation(value.location());
    if (value.isList()) {
        for (const Value& item : value.asList())
            result.asList().push_back(substitute(item));
    } else {
        // Keys are copied as they are; a `$` in a key has no effect.
        for (const auto& [key, member] : value.asMap())
            result.asMap().push_back({key, substitute(member)});
    }
    return result;
}

Value TemplateScope::substituteText(const Value& value) const
{
    std::string text;
    for (std::string_view rest = value.asText(); !rest.empty();) {
        // `$$` stands for one plain `$`: one character is added and two are consumed.
        const bool isEscaped = rest.starts_with("$$");
        if (isEscaped || !rest.starts_with('$')) {
            text += rest.front();
            rest.remove_prefix(isEscaped ? 2 : 1);
            continue;
        }
        rest.remove_prefix(1);
        if (rest.starts_with('(')) {
            // `factor` stops after the closing bracket, whereas `sum` would go on into the text
            // behind it. "$(2 + 3)m" thus becomes "5m".
            text += fmt::format("{:.9g}", Arithmetic{rest, *this, value}.factor());
            continue;
        }
        // For "$size" the name has 4 characters and the text 5, so the text is nothing but the
        // parameter, which is returned whole and keeps its type, be it a list or a map. In "$size
        // px" it is added as text.
        const std::string_view name = takeName(rest);
        const Value& parameter = lookUp(name, value);
        // It keeps the place where it was written, which is where a mistake in it must be mended.
        if (name.size() + 1 == value.asText().size())
            return parameter;
        // A null parameter adds nothing. The added text is not searched for further `$` signs.
        text += parameter.isNull() ? "" : parameter.asText();
    }
    Value result(std::move(text));
    result.setLocation(value.location());
    return result;
}

} // namespace engine
