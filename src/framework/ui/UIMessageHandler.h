#pragma once

#include "framework/messages/MessageBus.h"

namespace CorvaneHelper {

/// The bus of the interface. A send without data delivers empty `Args`.
using UIHelperMsg = MessageBus;
using UIComponentCallback = MessageBus::Handler;

/// Turns a handler with typed parameters into a callback of the bus. The parameters take the message's values in order,
/// and one of the wrong type throws. A handler may leave out the last values, take one that is not always sent as a
/// `std::optional`, or take them all as `const Args&`.
class UIMessageHandler {
public:
    /// The callback does nothing once `owner` is gone. `handler` is a lambda or a method of the owner.
    template <class Owner, class Handler>
    static UIComponentCallback bind(Owner& owner, Handler handler)
    {
        return owner.bound(unpacking(asFunction(owner, std::move(handler))));
    }

private:
    template <class Owner, class Lambda>
    static auto asFunction(Owner&, Lambda lambda)
    {
        return std::function(std::move(lambda));
    }
    template <class Owner, class Class, class Result, class... Parameters>
    static std::function<void(Parameters...)> asFunction(Owner& owner, Result (Class::*method)(Parameters...))
    {
        return std::bind_front(method, &dynamic_cast<Class&>(owner));
    }

    template <class Result, class... Parameters>
    static UIComponentCallback unpacking(std::function<Result(Parameters...)> handler)
    {
        return [handler = std::move(handler)]([[maybe_unused]] const Args& data) {
            [&]<int... Index>(std::integer_sequence<int, Index...>) {
                handler(read(data, Index, std::type_identity<std::remove_cvref_t<Parameters>>())...);
            }(std::make_integer_sequence<int, sizeof...(Parameters)>());
        };
    }

    template <class T>
    static T read(const Args& data, int index, std::type_identity<T>)
    {
        return data.get<T>(index);
    }
    template <class T>
    static std::optional<T> read(const Args& data, int index, std::type_identity<std::optional<T>>)
    {
        return index < data.size() ? std::optional(data.get<T>(index)) : std::nullopt;
    }
    static const Args& read(const Args& data, int, std::type_identity<Args>) { return data; }
};

} // namespace CorvaneHelper
