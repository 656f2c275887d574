#include "ui/battle/UINormalPlanetScene.h"

namespace orefall {

REGISTER_COMPONENT(UINormalPlanetScene);

void UINormalPlanetScene::describe(Fields& fields)
{
    UIGameScene::describe(fields);
    fields("m_bg", m_bg);
}

} // namespace orefall
