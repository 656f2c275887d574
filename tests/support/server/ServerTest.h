#pragma once

#include "server/GameLocalProtocol.h"
#include "server/Requests.h"
#include "support/model/ModelTest.h"

namespace orefall {

/// The small game with all its rules, reached through requests.
class ServerTest : public ModelTest {
protected:
    using eError = eLocalProtocolError;

    void startService(Node& node) override;

    /// The answer to a request that must succeed.
    template <class Req>
    static Ptr<const typename Req::Answer> succeed(const Req& req)
    {
        const auto res = request(req);
        EXPECT_EQ(enumName(static_cast<eError>(res->error())), "None") << typeName(typeid(Req));
        return res;
    }

    template <class Req>
    static eError errorOf(const Req& req)
    {
        return static_cast<eError>(request(req)->error());
    }

    static void setCurrency(eCurrency currencyType, const BigInteger& amount);
};

} // namespace orefall
