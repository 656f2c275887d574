#pragma once

#include "framework/Framework.h"

#include <any>
#include <concepts>
#include <vector>

// The two ends of a request, and the handler between them:
//
//     struct Res_SellShip : Res_LocalData { int gold = 0; };
//     struct Req_SellShip : Request<eLocalProtocol::SellShip, Res_SellShip> { int shipId = 0; };
//
//     struct LocalProtocolSellShip : LocalDataProtocol {
//         Res_SellShip answer(const Req_SellShip& req);    // may `return refuse(eLocalProtocolError::...)`
//     };
//
//     service.addProtocol<LocalProtocolSellShip>(true);
//     service.request(Req_SellShip{.shipId = 3}, [](const Res_SellShip& res) { ... });
//
// A request or answer that has a `describe` is traced with its fields.

namespace CorvaneHelper {

/// The base of requests and answers.
struct LocalDataPacket {};

/// The base of every request. Derive from `Request`.
struct Req_LocalData : LocalDataPacket {};

/// Ties a request to its protocol id and its answer. Requests stay aggregates, so they can be filled by field name.
template <auto Protocol, class Res>
struct Request : Req_LocalData {
    using Answer = Res;
    static constexpr int pid = static_cast<int>(Protocol);
};

/// The base of every answer. Test `isSuccess` before reading its other fields.
class Res_LocalData : public LocalDataPacket {
public:
    using ErrorArgs = std::vector<std::any>;

    Res_LocalData() = default;
    Res_LocalData(const Res_LocalData&) = default;
    Res_LocalData(Res_LocalData&&) = default;
    Res_LocalData& operator=(const Res_LocalData&) = default;
    Res_LocalData& operator=(Res_LocalData&&) = default;
    virtual ~Res_LocalData() = default;

    template <class Res>
    static Res createError(int error, ErrorArgs args = {})
    {
        Res res;
        res.Res_LocalData::m_error = error;
        res.Res_LocalData::m_errorArgs = std::move(args);
        return res;
    }

    bool isSuccess() const { return m_error == 0; }
    int error() const { return m_error; }
    const ErrorArgs& errorArgs() const { return m_errorArgs; }

private:
    int m_error = 0;
    ErrorArgs m_errorArgs;
};

/// An error code on its way to become whichever answer the handler returns.
struct Refusal {
    int error = 0;
    Res_LocalData::ErrorArgs args;

    template <std::derived_from<Res_LocalData> Res>
    operator Res() const
    {
        return Res_LocalData::createError<Res>(error, args);
    }
};

/// The base of request handlers, which keep no state. Each has one public `Res answer(const Req&)`; one that leaves
/// some requests unanswered returns `std::optional<Res>`.
class LocalDataProtocol {
protected:
    template <class Error>
    static Refusal refuse(Error error, Res_LocalData::ErrorArgs args = {})
    {
        return {static_cast<int>(error), std::move(args)};
    }
};

} // namespace CorvaneHelper
