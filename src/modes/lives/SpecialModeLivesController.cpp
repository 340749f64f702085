/*
 * Keeps the stock of lives in the stored preferences, with cached copies of the count and of the
 * time the next life is due. No timer runs here: UpdateLiveTime compares the clock with the stored
 * time and credits in one go what has fallen due. Loading, spending, granting and asking for lives
 * lead to that call, so the count catches up when it is used.
 */
#include "modes/lives/SpecialModeLivesController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "foundation/timers/StoredTime.h"
#include "monetization/shop/UIShopScreen.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Modes
{
using namespace App;

namespace
{
constexpr DateTime NonePending = DateTime::MinValue();
}

int SpecialModeLivesController::MaxLives()
{
    return RemoteConfigValues::special_levels_live_max();
}

int SpecialModeLivesController::LivesTimeOut()
{
    return RemoteConfigValues::special_levels_live_timeout();
}

int SpecialModeLivesController::Lives()
{
    if (!_lives)
    {
        _lives = PlayerPrefsManager::GetInt(EPlayerPrefsKey::special_lives, MaxLives(), EPrefsScope::Language);
        // The cache is filled before this call, because UpdateLiveTime reads Lives() itself and
        // would otherwise recurse without end.
        UpdateLiveTime();
    }
    return *_lives;
}

void SpecialModeLivesController::SetLives(int value)
{
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::special_lives, value, EPrefsScope::Language);
    // Storing comes first, so a listener reads the new count. An empty cache differs from any
    // number, so the first set after ForgetCache is announced too.
    if (std::exchange(_lives, value) != value)
        onChangeLivesCount(value);
}

DateTime SpecialModeLivesController::NextLiveTime()
{
    // The marker for no pending life also stands for not loaded yet, so the preference is read
    // again while nothing is pending.
    if (_nextLiveTime == NonePending)
        _nextLiveTime =
            PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::special_lives_time, NonePending, EPrefsScope::Language);
    return _nextLiveTime;
}

void SpecialModeLivesController::SetNextLiveTime(DateTime value)
{
    _nextLiveTime = value;
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::special_lives_time, value, EPrefsScope::Language);
}

void SpecialModeLivesController::UpdateLiveTime()
{
    const int maxLives = MaxLives();
    const int lives = Lives();
    if (lives >= maxLives)
        return SetNextLiveTime(NonePending);

    const std::int64_t period = LivesTimeOut() * TimeSpan::Second;
    // Without a positive period there is nothing to wait for: the stock is filled, and the
    // divisions below never see zero.
    if (period <= 0)
    {
        SetNextLiveTime(NonePending);
        return SetLives(maxLives);
    }

    const DateTime now = Clock::UtcNow();
    if (NextLiveTime() == NonePending)
        return SetNextLiveTime(now + TimeSpan::FromMilliseconds(period));
    const DateTime due = StoredTime::End(NextLiveTime(), now + TimeSpan::FromMilliseconds(period), "special_lives_time",
                                         [](DateTime time) { SetNextLiveTime(time); });
    if (now < due)
        return;

    // The first life was due at the stored time itself.
    const std::int64_t overdue = (now - due).TotalMilliseconds();
    // With 1 life, a maximum of 5, a period of 600 s and 1500 s overdue, 1 + 2 + 1 gives 4 lives;
    // 300 s of the running period are used up, so the next is due in 300 s.
    const std::int64_t earned = std::max<std::int64_t>(lives + overdue / period + 1, 1);
    const int refilled = static_cast<int>(std::min<std::int64_t>(earned, maxLives));

    // Listeners read both values and may refill in turn, so the time moves before they hear of the count.
    SetNextLiveTime(refilled < maxLives ? now + TimeSpan::FromMilliseconds(period - overdue % period) : NonePending);
    SetLives(refilled);
}

void SpecialModeLivesController::RestoreAllLives()
{
    if (Lives() < MaxLives())
        SetLives(MaxLives());
    UpdateLiveTime();
    Services::AnalyticsController::TrackSpecialModeLifeAllRestore();
    onResetLivesCount(Lives());
}

void SpecialModeLivesController::IncLife(int count, bool canOverride)
{
    int lives = Lives() + count;
    if (!canOverride)
    {
        // Without canOverride a full or overfull stock stays as it is, and 4 lives plus 3 stop at
        // a maximum of 5.
        if (Lives() >= MaxLives())
            return;
        lives = std::min(std::max(lives, count), MaxLives());
    }
    SetLives(lives);
    UpdateLiveTime();
}

void SpecialModeLivesController::DecLife()
{
    if (Lives() <= 0)
        return;
    SetLives(Lives() - 1);
    // Falling below the maximum starts the wait; a wait already running keeps its time.
    UpdateLiveTime();
}

bool SpecialModeLivesController::HasLives()
{
    UpdateLiveTime();
    return Lives() > 0;
}

bool SpecialModeLivesController::CanLoadLevel(bool showShop, Action buyCallback)
{
    if (HasLives())
        return true;
    if (!showShop)
        return false;

    Shop::UIShopScreen::Instance()->Show(Shop::EShopPage::SpecialLives);
    Shop::UIShopScreen::Instance()->OnHide(
        [buyCallback = std::move(buyCallback)]() mutable
        {
            // The shop keeps its callback, and a later visit must not open the level again.
            const Action retry = std::exchange(buyCallback, nullptr);
            if (HasLives())
                Invoke(retry);
        });
    return false;
}

void SpecialModeLivesController::ForgetCache()
{
    _lives.reset();
    _nextLiveTime = NonePending;
}
} // namespace VELKO::Modes
