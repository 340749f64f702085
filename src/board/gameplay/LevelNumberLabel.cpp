/*
 * Labels a level of a Simple location as location index, dash, level index, such as "3-7", and
 * otherwise leaves the Text untouched.
 */
#include "board/gameplay/LevelNumberLabel.h"

#include "levels/screen/CurrentPlay.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(LevelNumberLabel);

void LevelNumberLabel::OnCreate()
{
    const Levels::LevelItem* level = Levels::CurrentPlay::Level();
    if (level && level->LocationType() == Levels::ELocationType::Simple)
        GetComponent<Text>()->SetText(fmt::format("{}-{}", level->LocationIndex, level->LevelIndex));
}
} // namespace VELKO::Board
