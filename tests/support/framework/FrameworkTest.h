#pragma once

#include "framework/Framework.h"
#include "support/engine/EngineTest.h"

namespace CorvaneHelper {

/// An `EngineTest` with the framework's own services in place: routines, cool times, pools, resources, scenes and the
/// object bus. Sound is left to the test, which must say what its ids are.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    /// A component on a root node of its own.
    template <class T>
    static Ref<T> place()
    {
        return Node::create(typeName(typeid(T)))->add<T>();
    }

    /// The warnings since the last call, one to a line.
    std::string takeWarnings();

private:
    std::string m_warnings;
    int m_warningToken = 0;
};

} // namespace CorvaneHelper
