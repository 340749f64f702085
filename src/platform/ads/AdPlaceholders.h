#pragma once

#include "engine/scene/GameObject.h"

namespace VELKO
{

class AdStandIn;

/// Shows the stand-in's full-screen ad and banner above the game, and passes taps on them back.
class AdPlaceholders
{
public:
    explicit AdPlaceholders(AdStandIn& ads) : _ads(ads) {}

    /// Called every frame from outside the game, whose own updates stand still under an ad.
    void Refresh();

private:
    void RefreshFullScreen();
    void RefreshBanner();

    AdStandIn& _ads;
    Ref<GameObject> _fullScreen;
    Ref<GameObject> _banner;
};

} // namespace VELKO
