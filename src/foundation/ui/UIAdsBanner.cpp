/*
 * Fits interface objects to the ad banner as it comes and goes. The base listens to AdsManager,
 * drops repeated notices, converts the banner's height to canvas units and hands it to
 * CalculateSize, where each subclass changes its own object.
 */
#include "foundation/ui/UIAdsBanner.h"

#include "foundation/scaling/ScreenTool.h"
#include "monetization/ads/AdsManager.h"

namespace VELKO
{
using Ads::AdsManager;

REGISTER_COMPONENT(UIAdsBannerView);
REGISTER_COMPONENT(UIAdsBannerInset);
REGISTER_COMPONENT(UIAdsBannerOffset);

void UIAdsBannerListener::OnCreate()
{
    AdsManager::onBannerShow.Add(this, &UIAdsBannerListener::OnBannerShow);
}

void UIAdsBannerListener::OnEnable()
{
    OnBannerShow(AdsManager::IsShowBanner());
}

void UIAdsBannerListener::OnBannerShow(bool show)
{
    // The subclasses add and subtract the height, so a repeated notice must not reach them. The
    // state is stored before CalculateSize, because activating an object there can bring OnEnable
    // back here.
    if (std::exchange(_bannerShow, show) == show)
        return;
    // A banner of 100 on a screen 540 wide and a canvas 1080 wide becomes 200 units. Hiding skips
    // this and reuses the stored height.
    if (const Canvas* canvas = Canvas::RootOf(Owner()); canvas && show)
        _appliedHeight =
            AdsManager::GetBannerHeight() * canvas->Owner()->Size().x / static_cast<float>(ScreenTool::width());
    CalculateSize(show, _appliedHeight);
}

void UIAdsBannerView::Bind(Fields& fields)
{
    fields.Optional("addSize", _addSize);
}

// A spacer remembers the opposite of the present state, so its first OnEnable counts as a change
// and reaches CalculateSize.
void UIAdsBannerView::OnCreate()
{
    UIAdsBannerListener::OnCreate();
    // A spacer starts active, so that it is created at all; enabling then sizes it or takes it away.
    if (!_addSize)
        _bannerShow = !AdsManager::IsShowBanner();
}

void UIAdsBannerView::CalculateSize(bool show, float height)
{
    if (show || _addSize)
    {
        // With addSize, a height of 50 and a banner of 200 give 250 on show and 50 again on hide.
        // Without it the height is simply 200.
        const auto resized = [&](Vec2 size)
        { return Vec2(size.x, _addSize ? size.y + (show ? height : -height) : height); };
        // An object with a LayoutElement is sized through its minimum and preferred sizes, others
        // directly.
        if (auto* element = GetComponent<LayoutElement>())
        {
            element->SetMinSize(resized(element->MinSize()));
            element->SetPreferredSize(resized(element->PreferredSize()));
        }
        else
            Owner()->SetSizeDelta(resized(Owner()->SizeDelta()));
    }
    if (!_addSize)
        Owner()->SetActive(show);
}

void UIAdsBannerInset::CalculateSize(bool show, float height)
{
    // Only the lower offset moves, so the upper edge stays in place.
    Owner()->SetOffsets(Owner()->OffsetMin() + Vec2(0, show ? height : -height), Owner()->OffsetMax());
}

void UIAdsBannerOffset::CalculateSize(bool show, float height)
{
    const Canvas* canvas = Canvas::RootOf(Owner());
    Log::Info("CalculateSize: {}/{}", AdsManager::GetBannerHeight(), canvas ? canvas->ScaleFactor() : 1);
    const Vec2 position = Owner()->AnchoredPosition();
    Owner()->SetAnchoredPosition({position.x, show ? height : position.y - height});
}
} // namespace VELKO
