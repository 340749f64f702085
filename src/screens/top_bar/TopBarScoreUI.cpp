/*
 * Shows the player's score in the top bar with an icon that depends on the location type. Bind
 * loads a table of sprites keyed by that type, and Show picks from it after the base class has
 * done its part.
 */
#include "screens/top_bar/TopBarScoreUI.h"

#include "app/root/ApplicationController.h"

namespace VELKO::Screens
{

using Levels::ELocationType;

REGISTER_COMPONENT(TopBarScoreUI);

void ScoreImages::Bind(Fields& fields)
{
    fields.ForEach("ScoreImage",
                   [this](Fields& record)
                   {
                       ELocationType type = ELocationType::None;
                       record.Required("type", type);
                       record.Required("sprite", sprites[type]);
                   });
}

void ScoreImages::Apply(ELocationType locationType, Image* image) const
{
    if (const auto found = sprites.find(locationType); found != sprites.end())
        image->SetSprite(found->second);
}

void TopBarScoreUI::Bind(Fields& fields)
{
    ITopBarValueUI::Bind(fields);
    fields.Required("scoreImage", _scoreImage);
    _scoreImages.Bind(fields);
}

int TopBarScoreUI::PlayerValueCount() const
{
    return App::ApplicationController::PlayerDataManager()->ScoreCount();
}

void TopBarScoreUI::Show(ELocationType locationType)
{
    ITopBarValueUI::Show(locationType);
    // None, which the bar passes when it has no level, leaves the object's active state as it was;
    // FreeGame switches it off and other types switch it on.
    if (locationType != ELocationType::None)
        Owner()->SetActive(locationType != ELocationType::FreeGame);
    _scoreImages.Apply(locationType, _scoreImage);
}

} // namespace VELKO::Screens
