#include "board/gameplay/LevelBackdrop.h"

#include "app/root/ApplicationController.h"
#include "levels/managers/LevelsManager.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(LevelBackdrop);

namespace
{
/// Locations without a picture of their own borrow those of the story's first ones in turn.
constexpr int BorrowedBackdrops = Levels::LocationItem::LastStoryLocationWithUpgrades;

Sprite BackdropOf(int locationIndex)
{
    return Sprite::Find(fmt::format("backdrops/level_{}", locationIndex));
}
} // namespace

void LevelBackdrop::OnCreate()
{
    const Levels::LevelsManager* levels = App::ApplicationController::CurrentLevelsManager();
    if (!levels || !levels->CurrentLevel())
        return;
    const int location = levels->CurrentLevel()->LocationIndex;
    const Sprite own = BackdropOf(location);
    GetComponent<Image>()->SetSprite(own ? own : BackdropOf(1 + location % BorrowedBackdrops));
}
} // namespace VELKO::Board
