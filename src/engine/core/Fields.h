#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <any>
#include <array>
#include <functional>
#include <limits>

namespace engine {

class Fields;

/// What reading needs beyond the data itself. This base reads plain records; templates extend it.
class ReadContext {
public:
    /// Stored data may hold members that no field claims; in a hand-written asset they are mistakes.
    enum class eUnknownFields { Ignore, Refuse };
    using Filter = Object* (*)(Object*);
    using Call = std::function<void(const std::any& argument)>;

    explicit ReadContext(eUnknownFields unknownFields) : m_unknownFields(unknownFields) {}
    virtual ~ReadContext() = default;

    bool refusesUnknownFields() const { return m_unknownFields == eUnknownFields::Refuse; }

    /// The node that `name` stands for, or the first of its components that passes `filter`.
    virtual Object* resolveObject(const Value& name, Filter filter, const std::type_info& wanted);
    /// The method that `call` names, bound to its component.
    virtual Call resolveCall(const Value& call);
    /// Told of each `Ref` field that the data leaves out.
    virtual void noteUnbound(const Value& /*record*/, std::string_view /*field*/) {}

    /// `build()`, run once for all copies of a template: for meshes, clips and other things that are costly to read.
    template <class T, class Build>
    Ptr<T> shared(const Value& source, Build build)
    {
        std::any* slot = sharedSlot(source);
        if (!slot)
            return build();
        if (!slot->has_value())
            *slot = Ptr<T>(build());
        return std::any_cast<Ptr<T>>(*slot);
    }

protected:
    virtual std::any* sharedSlot(const Value& /*source*/) { return nullptr; }

private:
    eUnknownFields m_unknownFields;
};

/// How a type is read from a `Value` and, if it can be saved, written to one. Specialise it for a new kind of field:
/// `static void read(const Value&, T&, ReadContext&)` and `static Value write(const T&)`.
template <class T>
struct Codec;

/// A class that lists its fields: `void describe(Fields& fields) { fields("m_level", m_level)("m_name", m_name); }`
template <class T>
concept Described = requires(T& record, Fields& fields) { record.describe(fields); };

/// An asset that a field names by its path: `static Ptr<T> find(std::string_view path)` gives it, or none.
template <class T>
concept NamedAsset = requires(std::string_view path) {
    { T::find(path) } -> std::convertible_to<Ptr<const T>>;
};

/// Visits a class's field list, either to fill the fields from a `Value` or to write them to one.
class Fields {
public:
    using Describe = void (*)(void* record, Fields& fields);

    /// A field that the data leaves out keeps its value. A template must bind every `Ref` field, if only to `~`.
    template <class T>
    Fields& operator()(std::string_view name, T& field)
    {
        if constexpr (requires { Codec<T>::isReference; }) {
            if (m_source && !m_source->find(name))
                m_context->noteUnbound(*m_source, name);
        }
        return optional(name, field);
    }

    /// A `Ref` field that the code can do without.
    template <class T>
    Fields& optional(std::string_view name, T& field)
    {
        if (m_source) {
            if (const Value* value = take(name))
                Codec<T>::read(*value, field, *m_context);
        } else if constexpr (requires { Codec<T>::write(field); }) {
            put(name, Codec<T>::write(field));
        }
        return *this;
    }

    bool isReading() const { return m_source != nullptr; }
    /// For a field that is read by hand: its data, or null when it is left out or nothing is being read.
    const Value* take(std::string_view name);
    /// Only while reading.
    ReadContext& context() const { return *m_context; }

    static void read(const Value& source, ReadContext& context, void* record, Describe describe);
    static Value write(void* record, Describe describe);

private:
    void put(std::string_view name, Value value);

    const Value* m_source = nullptr;
    ReadContext* m_context = nullptr;
    std::vector<bool> m_taken;
    Value::Map m_written;
};

template <class T>
Value toValue(const T& object)
{
    return Codec<T>::write(object);
}

/// Throws `DataError`; `object` may be partly filled by then.
template <class T>
void fromValue(const Value& value, T& object, ReadContext::eUnknownFields unknownFields)
{
    ReadContext context(unknownFields);
    Codec<T>::read(value, object, context);
}

template <class T>
T readAs(const Value& value, ReadContext& context)
{
    T object{};
    Codec<T>::read(value, object, context);
    return object;
}

#define ENGINE_DECLARE_CODEC(Type)                                                                                     \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void read(const Value& value, Type& field, ReadContext& context);                                       \
        static Value write(const Type& field);                                                                         \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(std::int64_t);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Value);
ENGINE_DECLARE_CODEC(Vec2);  // [x, y], {x: , y: } or one number for all; saved as the map
ENGINE_DECLARE_CODEC(Vec3);  // likewise
ENGINE_DECLARE_CODEC(Vec4);  // likewise
ENGINE_DECLARE_CODEC(Color); // a theme colour's name or "#rrggbb[aa]", then optionally an alpha: "black 0.6"
ENGINE_DECLARE_CODEC(Curve); // [[time, value], ...] or [[time, value, inTangent, outTangent], ...]

int readEnumerator(const Value& value, const EnumInfo& info);

/// Read by name or number, written by number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void read(const Value& value, E& field, ReadContext&)
    {
        if constexpr (NamedEnum<E>)
            field = static_cast<E>(readEnumerator(value, enumInfo(E{})));
        else
            field = static_cast<E>(value.asInt());
    }
    static Value write(E field) { return Value(static_cast<std::int64_t>(field)); }
};

template <Described T>
struct Codec<T> {
    static void read(const Value& value, T& field, ReadContext& context)
    {
        Fields::read(value, context, &field, visit);
    }
    static Value write(const T& field) { return Fields::write(const_cast<T*>(&field), visit); }

private:
    static void visit(void* record, Fields& fields) { static_cast<T*>(record)->describe(fields); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void read(const Value& value, std::vector<T>& field, ReadContext& context)
    {
        field.clear();
        for (const Value& item : value.asList())
            field.push_back(readAs<T>(item, context));
    }
    static Value write(const std::vector<T>& field)
        requires requires(const T& item) { Codec<T>::write(item); }
    {
        Value::List items;
        items.reserve(field.size());
        for (const T& item : field)
            items.push_back(Codec<T>::write(item));
        return Value(std::move(items));
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void read(const Value& value, std::array<T, Size>& field, ReadContext& context)
    {
        if (value.asList().size() != Size)
            value.fail("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i)
            Codec<T>::read(value.asList()[i], field[i], context);
    }
    static Value write(const std::array<T, Size>& field)
        requires requires(const T& item) { Codec<T>::write(item); }
    {
        return toValue(std::vector<T>(field.begin(), field.end()));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(const Value& value, std::optional<T>& field, ReadContext& context)
    {
        field = value.isNull() ? std::nullopt : std::optional(readAs<T>(value, context));
    }
    static Value write(const std::optional<T>& field)
        requires requires(const T& item) { Codec<T>::write(item); }
    {
        return field ? Codec<T>::write(*field) : Value();
    }
};

/// An empty pointer is null. A record is nested, and read into the object that is there, if any; an asset is a path.
template <class T>
struct Codec<Ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static void read(const Value& value, Ptr<T>& field, ReadContext& context)
    {
        if (value.isNull()) {
            field = nullptr;
        } else if constexpr (NamedAsset<Plain>) {
            field = Plain::find(value.asText());
            if (!field)
                value.fail("there is no " + typeName(typeid(T)) + " '" + value.asText() + "'");
        } else if constexpr (std::is_const_v<T> || !std::is_default_constructible_v<T>) {
            value.fail("a " + typeName(typeid(T)) + " cannot be given here");
        } else {
            if (!field)
                field = makePtr<T>();
            Codec<T>::read(value, *field, context);
        }
    }
    static Value write(const Ptr<T>& field)
        requires requires(const Plain& item) { Codec<Plain>::write(item); }
    {
        return field ? Codec<Plain>::write(*field) : Value();
    }
};

/// A node of the same template, or a component on one, by the node's name.
template <class T>
struct Codec<Ref<T>> {
    static constexpr bool isReference = true;

    static void read(const Value& value, Ref<T>& field, ReadContext& context)
    {
        const auto filter = [](Object* object) -> Object* { return dynamic_cast<T*>(object); };
        field = value.isNull() ? nullptr : static_cast<T*>(context.resolveObject(value, filter, typeid(T)));
    }
};

} // namespace engine
