/*
 * Implements the field visitor and the codecs for basic types, vectors, colours and curves. One
 * describe function serves both directions: with a source set, each field takes its member from
 * the map, and without one, each field appends its value to the written map. Bad data is reported
 * through Value::fail on the value concerned.
 */
#include "engine/core/Fields.h"

#include "engine/core/Assets.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

namespace {

constexpr const char* axisNames[] = {"x", "y", "z", "w"};

template <class Vector>
void readVector(const Value& value, Vector& vector, ReadContext& context)
{
    if (value.isList() && std::ssize(value.asList()) != Vector::length())
        value.fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) {
        // A map is read by axis name, and an axis it lacks keeps its present value. A list is read
        // by position. A single number goes to every axis, so 2 becomes (2, 2, 2) in a Vec3.
        const Value* part = value.isMap() ? value.find(axisNames[i]) : value.isList() ? &value.asList()[i] : &value;
        if (part)
            Codec<float>::read(*part, vector[i], context);
    }
}

template <class Vector>
Value writeVector(const Vector& vector)
{
    Value::Map parts;
    for (int i = 0; i < Vector::length(); ++i)
        parts.push_back({axisNames[i], toValue(vector[i])});
    return Value(std::move(parts));
}

} // namespace

// There is no return after the call, so this relies on fail throwing. The same holds for
// resolveCall.
Object* ReadContext::resolveObject(const Value& name, Filter, const std::type_info&)
{
    name.fail("only a template can refer to a node");
}

ReadContext::Call ReadContext::resolveCall(const Value& call)
{
    call.fail("only a template can bind a method");
}

void Fields::read(const Value& source, ReadContext& context, void* record, Describe describe)
{
    const Value::Map& members = source.asMap();
    Fields fields;
    fields.m_source = &source;
    fields.m_context = &context;
    // One flag for each member of the source, set by take when a field claims it.
    fields.m_taken.resize(members.size());
    describe(record, fields);

    // Runs after describe, since only then is it known which members were claimed. The record is
    // therefore already filled when an unknown field is refused.
    for (std::size_t i = 0; i < members.size() && context.refusesUnknownFields(); ++i) {
        if (!fields.m_taken[i])
            members[i].value.fail(fmt::format("there is no field '{}'", members[i].key));
    }
}

Value Fields::write(void* record, Describe describe)
{
    // No source is set, which is what switches the fields to writing. Those whose codec has no
    // write, such as Ref, are left out.
    Fields fields;
    describe(record, fields);
    return Value(std::move(fields.m_written));
}

const Value* Fields::take(std::string_view name)
{
    if (!m_source)
        return nullptr;
    const Value::Map& members = m_source->asMap();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key == name) {
            // Marked here and not in the codec call, so that a field read by hand counts as
            // claimed too. Only the first member of a given name is found and marked.
            m_taken[i] = true;
            return &members[i].value;
        }
    }
    return nullptr;
}

void Fields::put(std::string_view name, Value value)
{
    m_written.push_back({std::string(name), std::move(value)});
}

int readEnumerator(const Value& value, const EnumInfo& info)
{
    // Text with anything but digits and minus signs must be an enumerator's name. Text such as "3"
    // falls through and is read as a number, which need not belong to an enumerator.
    if (value.isText() && value.asText().find_first_not_of("-0123456789") != std::string::npos) {
        if (const std::optional<int> known = info.valueOf(value.asText()))
            return *known;
        value.fail(fmt::format("{} has no '{}'", info.typeName(), value.asText()));
    }
    // The int codec ignores its context, so the choice of mode has no effect here.
    ReadContext context(ReadContext::eUnknownFields::Ignore);
    return readAs<int>(value, context);
}

// clang-format off
void Codec<bool>::read(const Value& value, bool& field, ReadContext&) { field = value.asBool(); }
void Codec<std::int64_t>::read(const Value& value, std::int64_t& field, ReadContext&) { field = value.asInt(); }
void Codec<double>::read(const Value& value, double& field, ReadContext&) { field = value.asReal(); }
void Codec<Value>::read(const Value& value, Value& field, ReadContext&) { field = value; }
void Codec<Vec2>::read(const Value& value, Vec2& field, ReadContext& context) { readVector(value, field, context); }
void Codec<Vec3>::read(const Value& value, Vec3& field, ReadContext& context) { readVector(value, field, context); }
void Codec<Vec4>::read(const Value& value, Vec4& field, ReadContext& context) { readVector(value, field, context); }

Value Codec<bool>::write(const bool& field) { return Value(field); }
Value Codec<int>::write(const int& field) { return Value(std::int64_t{field}); }
Value Codec<std::int64_t>::write(const std::int64_t& field) { return Value(field); }
Value Codec<double>::write(const double& field) { return Value(field); }
Value Codec<std::string>::write(const std::string& field) { return Value(field); }
Value Codec<Value>::write(const Value& field) { return field; }
Value Codec<Vec2>::write(const Vec2& field) { return writeVector(field); }
Value Codec<Vec3>::write(const Vec3& field) { return writeVector(field); }
Value Codec<Vec4>::write(const Vec4& field) { return writeVector(field); }
// clang-format on

void Codec<int>::read(const Value& value, int& field, ReadContext&)
{
    const std::int64_t number = value.asInt();
    if (!std::in_range<int>(number))
        value.fail(fmt::format("{} does not fit in 32 bits", number));
    field = static_cast<int>(number);
}

void Codec<float>::read(const Value& value, float& field, ReadContext&)
{
    const double number = value.asReal();
    // Tested after narrowing: 1e39 is finite as a double but not as a float.
    if (!std::isfinite(static_cast<float>(number)))
        value.fail(fmt::format("{} is too large", number));
    field = static_cast<float>(number);
}

Value Codec<float>::write(const float& field)
{
    // Through its shortest text, so that 0.1f is saved as 0.1.
    const std::string text = fmt::to_string(field);
    // Widening 0.1f directly would give about 0.100000001, whereas parsing "0.1" gives the double
    // nearest to 0.1.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return Value(number);
}

void Codec<std::string>::read(const Value& value, std::string& field, ReadContext&)
{
    field = value.isNull() ? "" : value.asText();
}

void Codec<Color>::read(const Value& value, Color& field, ReadContext& context)
{
    // In YAML an unquoted # after a space starts a comment, which leaves the value null. Hence the
    // hint about quotes.
    if (value.isNull())
        value.fail("expected a colour; one that starts with # needs quotes");
    const std::string& text = value.asText();
    const std::size_t space = text.find(' ');
    // Without a space the count is npos and the whole text is the colour. "black 0.6" is split
    // into "black" and the alpha "0.6".
    const std::optional<Color> color = Theme::color(std::string_view(text).substr(0, space));
    if (!color)
        value.fail(fmt::format("there is no colour '{}'", text));
    field = *color;
    if (space != std::string::npos) {
        Value alpha(text.substr(space + 1));
        // Carries over the place of the original, so that a bad alpha is reported there. The
        // number replaces the colour's own alpha and is not multiplied with it.
        alpha.setLocation(value.location());
        field.a = readAs<float>(alpha, context);
    }
}

Value Codec<Color>::write(const Color& field)
{
    // Clamped first so that each component fits two hex digits: 0.5 becomes 127.5, rounds to 128
    // and is written as 80.
    const glm::ivec4 bytes(glm::round(glm::clamp(field.vec4(), 0.0f, 1.0f) * 255.0f));
    return Value(fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a));
}

void Codec<Curve>::read(const Value& value, Curve& field, ReadContext& context)
{
    const auto keys = readAs<std::vector<std::vector<float>>>(value, context);
    std::vector<Vec2> points;
    for (const auto& key : keys) {
        if (key.size() != 2 && key.size() != 4)
            value.fail("a curve's key is [time, value] or [time, value, inTangent, outTangent]");
        // Equal times pass; only a step backwards is refused.
        if (!points.empty() && key[0] < points.back().x)
            value.fail("a curve's keys must rise in time");
        points.emplace_back(key[0], key[1]);
    }
    // Sets up all keys from their points first. The loop then overwrites those given with explicit
    // tangents, so both forms can be mixed in one curve. It needs one key per point, in the same
    // order.
    field = Curve::through(points);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].size() == 4)
            field.keys[i] = {keys[i][0], keys[i][1], keys[i][2], keys[i][3]};
    }
}

Value Codec<Curve>::write(const Curve& field)
{
    std::vector<std::vector<float>> keys;
    // Tangents are always written, so reading the curve back restores them instead of deriving
    // them from the points.
    for (const Curve::Key& key : field.keys)
        keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return toValue(keys);
}

} // namespace engine
