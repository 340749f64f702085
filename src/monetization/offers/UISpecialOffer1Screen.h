#pragma once

#include "monetization/offers/UIBaseSpecialOfferScreen.h"

namespace VELKO::Shop
{
/// An offer that stays active for some hours after it was first shown. Its times are local.
class UISpecialOffer1Screen : public UIBaseSpecialOfferScreen<UISpecialOffer1Screen>
{
public:
    /// Of the last activation.
    static DateTime LastTime();
    static void SetLastTime(DateTime time);
    /// When the present or last window began. A new player starts with the window and the rest after it just over.
    static DateTime ActiveTime();
    static void SetActiveTime(DateTime time);
    /// When that window ends.
    static DateTime PauseTime();
    static bool IsActive();
    static bool IsActivated() { return ActiveTime() > DateTime::MinValue(); }
    static void Activate();
    /// After three calendar days away, arms the offer for the second start of a level.
    static bool CheckShow();
    /// The armed offer's level start has come.
    static bool IsDue() { return _isArmed && _levelStartsLeft == 0; }
    /// Shows the armed offer once its level start has come; true when it did. The level asks when nothing greets the
    /// player, or once a greeting has ended, so that the offer never stacks with a dialogue or a popup.
    static bool ShowIfDue();

    /// Shows the item that the remote configuration names.
    void Show(bool animated = true, bool force = false) override;
    void Show(EInAppPurchaseItem itemId);

protected:
    void OnBeforeShow() override;
    void OnGameEventHandler(EGameAction action, const ActionData& data) override;

private:
    static inline DateTime _lastTime;
    static inline DateTime _activeTime;
    static inline bool _isArmed = false;
    /// Before the armed offer is due.
    static inline int _levelStartsLeft = 0;
};
} // namespace VELKO::Shop
