#pragma once

#include "monetization/offers/UIBaseSpecialOfferScreen.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Shop
{
/// A timed offer for a player who is low on coins. Its times are local.
class UISpecialOfferStarterKitScreen : public UIBaseSpecialOfferScreen<UISpecialOfferStarterKitScreen>
{
public:
    /// Of the last activation. A new player starts one interval after it.
    static DateTime LastTime();
    static void SetLastTime(DateTime time);
    /// When the window ends.
    static DateTime AlarmTime();
    static bool IsActive() { return AlarmTime() > Clock::Now(); }
    static bool CanShow();
    static bool NeedShow();
    static void Activate();

    /// Shows the item that the remote configuration names.
    void Show(bool animated = true, bool force = false) override;
    void Show(EInAppPurchaseItem itemId, bool animated = true, bool force = false);

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnGameEventHandler(EGameAction action, const ActionData& data) override;

private:
    static inline DateTime _lastTime;

    Ref<BaseUITimerText> _timerText;
    /// The pill behind the countdown, shown only while there is time to count.
    Ref<GameObject> _timerPanel;
};
} // namespace VELKO::Shop
