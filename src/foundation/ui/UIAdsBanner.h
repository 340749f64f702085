#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// The base of what makes room for the ad banner while it shows.
class UIAdsBannerListener : public Component
{
public:
    void OnCreate() override;
    void OnEnable() override;

protected:
    void OnBannerShow(bool show);
    /// Called when the banner has come or gone; `height` is the banner's, in canvas units.
    virtual void CalculateSize(bool show, float height) = 0;

    bool _bannerShow = false;

private:
    /// What was applied is what is taken back, even if the window has changed since.
    float _appliedHeight = 0;
};

/// A spacer as high as the banner. With the field addSize its object grows by that height instead of appearing.
class UIAdsBannerView : public UIAdsBannerListener
{
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    void CalculateSize(bool show, float height) override;

private:
    bool _addSize = false;
};

/// Raises the lower edge of its stretched object above the banner.
class UIAdsBannerInset : public UIAdsBannerListener
{
protected:
    void CalculateSize(bool show, float height) override;
};

/// Lifts its object above the banner.
class UIAdsBannerOffset : public UIAdsBannerListener
{
public:
    void ForceShow() { OnBannerShow(true); }
    void ForceHide() { OnBannerShow(false); }

protected:
    void CalculateSize(bool show, float height) override;
};
} // namespace VELKO
