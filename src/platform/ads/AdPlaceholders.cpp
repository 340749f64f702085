/*
 * Draws the state of AdStandIn by polling it: each refresh compares what should be visible with
 * two objects that are created when first needed, then kept and switched on or off. Taps go the
 * other way, as calls on _ads, and their effect becomes visible with a later refresh.
 */
#include "platform/ads/AdPlaceholders.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/ads/AdStandIn.h"

namespace VELKO
{

namespace
{
// 50 density-independent pixels at 160 to the inch make 0.3125 inches, which is 150 pixels at 480
// dpi.
constexpr float BannerHeightInches = 50.0f / 160;

// Surviving scene changes keeps the stored reference and the click handlers valid.
GameObject* CreateLasting(std::string_view path)
{
    GameObject* object = Instantiate(path);
    DontDestroyOnLoad(object);
    return object;
}

template <class T>
T& Part(const GameObject* root, std::string_view name)
{
    return *Ref(PartOf<T>(root->Find(name)));
}
} // namespace

void AdPlaceholders::Refresh()
{
    RefreshFullScreen();
    RefreshBanner();
}

void AdPlaceholders::RefreshFullScreen()
{
    const std::optional<AdStandIn::Showing>& showing = _ads.CurrentShowing();
    if (showing && !_fullScreen)
    {
        _fullScreen = CreateLasting("Platform/Ad");
        // Handlers are added only on creation; adding them on each refresh would make one tap
        // count many times.
        Part<Button>(_fullScreen, "Picture").onClick.Add(_fullScreen, [this] { _ads.Click(); });
        Part<Button>(_fullScreen, "Close").onClick.Add(_fullScreen, [this] { _ads.RequestClose(); });
    }
    if (!_fullScreen)
        return;

    _fullScreen->SetActive(showing.has_value());
    if (!showing)
        return;

    Input::SetExclusiveRoot(_fullScreen);
    Text& countdown = Part<Text>(_fullScreen, "Countdown");
    countdown.SetTerm(showing->isRewarded ? "AdPlaceholder/RewardCountdown" : "AdPlaceholder/Countdown");
    // Rounding up shows 3 with 2.1 seconds left, and 0 only once the time is up.
    countdown.SetParameter("seconds", static_cast<int>(std::ceil(showing->secondsLeft)));
    // The range runs backwards so that the bar fills: with 1 of 3 seconds left it stands at two
    // thirds.
    Part<Image>(_fullScreen, "Progress").SetFillAmount(InverseLerp(showing->seconds, 0, showing->secondsLeft));
}

void AdPlaceholders::RefreshBanner()
{
    if (_ads.IsBannerShown() && !_banner)
    {
        _banner = CreateLasting("Platform/AdBanner");
        Part<Button>(_banner, "Strip").onClick.Add(_banner, [this] { _ads.ClickBanner(); });
    }
    if (!_banner)
        return;

    _banner->SetActive(_ads.IsBannerShown());
    if (!_ads.IsBannerShown())
        return;

    Image& strip = Part<Image>(_banner, "Strip");
    strip.SetColor(_ads.BannerBackground());
    // Dividing by the canvas scale turns pixels into canvas units: 150 pixels at scale 2 are 75
    // units. Doing so on each refresh follows changes of window size.
    strip.Owner()->SetSizeDelta(
        {0, Screen::Dpi() * BannerHeightInches / _banner->GetComponent<Canvas>()->ScaleFactor()});
}

} // namespace VELKO
