#pragma once

#include "engine/Engine.h"
#include "foundation/events/ActionData.h"
#include "foundation/screens/EScreenState.h"
#include "foundation/vocabulary/EGameAction.h"
#include "monetization/shop/EInAppPurchaseItem.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Shop
{
/// A small button that slides in while an offer is active and counts down to its end; in story and free-play levels
/// only. The panel is a child of the component's object, which stays active.
class UISpecialOfferTopTimerPanel : public Component
{
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { CheckTimer(false); }

protected:
    virtual bool IsActive() const = 0;
    virtual DateTime GetAlarmTime() const = 0;
    virtual void ShowOffer() = 0;
    virtual void OnGameEventHandler(EGameAction action, const ActionData& data) = 0;

    void ShowPanel(bool animated);
    void HidePanel(bool animated);

    EInAppPurchaseItem _purchaseItem = EInAppPurchaseItem::NONE;
    float _animDelay = 1;
    bool _canShow = false;

private:
    void OnButtonClick();
    void CheckTimer(bool animated);
    void MoveTo(bool animated, bool showPosition, Action callback);

    Ref<GameObject> _rootObject;
    Vec2 _showPosition{0};
    Vec2 _hidePosition{0};
    float _animSpeed = 0.5f;
    Ref<Button> _button;
    Ref<BaseUITimerText> _timerText;
    bool _lastPositionIsShow = true;
    Tween _slide;
};

class UISpecialOffer1TopTimerPanel : public UISpecialOfferTopTimerPanel
{
public:
    void Start() override;

protected:
    bool IsActive() const override;
    DateTime GetAlarmTime() const override;
    void ShowOffer() override;
    void OnGameEventHandler(EGameAction action, const ActionData& data) override;

private:
    void CheckActive();
};

/// Also offers the kit after a quiet minute, and gives way to the free-hints panel and to the shop's tip.
class UISpecialOfferStarterKitTopTimerPanel : public UISpecialOfferTopTimerPanel
{
public:
    void Start() override;

protected:
    bool IsActive() const override;
    DateTime GetAlarmTime() const override;
    void ShowOffer() override;
    void OnGameEventHandler(EGameAction action, const ActionData& data) override;

private:
    void CheckActive();
    void OnLevelEnd();
    void OnGameAction();
    Task DelayedCheck();
    void OnChangeEasyProgressState(Screens::EScreenState screenState);
    void OnShopChestsBubble(bool shown);

    TaskHandle _delayedCheck;
    DateTime _delayShowDateTime;
};
} // namespace VELKO::Shop
