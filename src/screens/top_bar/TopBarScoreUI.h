#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelEnums.h"
#include "screens/top_bar/ITopBarValueUI.h"

namespace VELKO::Screens
{

/// Reads <ScoreImage type="Special_Zoo" sprite="…"/> records: what stars look like in each kind of location.
struct ScoreImages
{
    void Bind(Fields& fields);
    /// A kind without an icon leaves the image as it is.
    void Apply(Levels::ELocationType locationType, Image* image) const;

    std::map<Levels::ELocationType, Sprite> sprites;
};

/// The stars counter; free play has none. Its template is "TopBar/Score".
class TopBarScoreUI : public ITopBarValueUI
{
public:
    int PlayerValueCount() const override;
    void Show(Levels::ELocationType locationType) override;

    void Bind(Fields& fields) override;

private:
    Ref<Image> _scoreImage;
    ScoreImages _scoreImages;
};

} // namespace VELKO::Screens
