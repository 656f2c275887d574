#include "ui/common/UIGameHud.h"

#include "app/services/GameResourceHelper.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIGameHud);

void UIGameHud::initialize(Ref<Node> positionObject)
{
    initialize(positionObject, UIHelper::instance()->canvasGroup().getFirstCanvas().canvas(), Camera::main(), false);
}

Ref<Node> UIGameHud::createRoot(Ref<Node> parent, eResource resourceId)
{
    const Ref<Node> root = GameResourceHelper::instance()->instantiate(resourceId, parent);
    UIHelper::setParent(parent, root, SetParentOption::notFullAndReset());
    return root;
}

} // namespace orefall
