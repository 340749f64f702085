/*
 * Grants rewards kind by kind: each goes to the manager that keeps it, and bundles and maps are
 * walked through that same single-kind method. The count travels by reference, so after a refusal
 * the caller finds 0 or less in it. For a bundle, the low-coins rule may first cut the coins, and
 * the bundle remembers the reduced number for its own reports.
 */
#include "rewards/granting/RewardsController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "board/hints/CasperHintManager.h"
#include "board/inventory/InventoryController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "story/comics/ComicsController.h"

namespace VELKO::Rewards
{
using namespace App;

namespace
{
/// For the kinds that need a positive count. False when nobody keeps this one.
bool AddCounted(EInventoryItem kind, int& count, bool updateCoins, ERewardsReason reason)
{
    using enum EInventoryItem;
    // A kind that falls through to the default makes AddReward log an error and clear the count; a
    // new kind therefore needs a case here or a branch there.
    switch (kind)
    {
    case COINS:
        ApplicationController::PlayerDataManager()->ChangeCoinsCount(count, updateCoins, false, false, reason);
        return true;
    case LETTER_NEXT:
    case LETTER_NEXT_ALL_CELLS:
    case LETTER_RANDOM:
    case LETTER_RANDOM_ALL_CELLS:
    case LETTER_SELECT:
    case LETTERS_OF_WORDS:
    case WORD_NEXT:
    case WORD_RANDOM:
    case WORD_SELECT:
    case DAILY_SPIN: Board::InventoryController::Instance()->Increment(kind, count); return true;
    case LETTER_NEXT_DISCOUNT:
        PlayerPrefsManager::IncInt(EPlayerPrefsKey::hint_next_letter_discount_seconds, count, EPrefsScope::Global);
        return true;
    case CASPER_HINT: Board::CasperHintManager::AddCasperHint(count); return true;
    default: return false;
    }
}
} // namespace

bool RewardsController::AddReward(EInventoryItem kind, int& count, bool updateCoins, ERewardsReason reason)
{
    // These kinds come first because they accept counts that the last branch refuses. A comics
    // item ignores the count, and a special life with 3 adds three lives while 0 or less restores
    // all of them.
    if (kind == EInventoryItem::COMICS_ITEM)
        Story::ComicsController::Instance()->AddComicsItem();
    else if (kind == EInventoryItem::SPECIAL_LIFE && count > 0)
        Modes::SpecialModeLivesController::IncLife(count, true);
    else if (kind == EInventoryItem::SPECIAL_LIFE)
        Modes::SpecialModeLivesController::RestoreAllLives();
    else if (count <= 0 || !AddCounted(kind, count, updateCoins, reason))
    {
        Log::Error("RewardsController -> AddReward -> {0} - {1}", kind, count);
        // A refused positive count becomes 0, whereas a negative one stays as it was.
        count = std::min(count, 0);
        return false;
    }
    Log::Info("RewardsController -> AddReward ->  {0} - {1}", kind, count);
    return true;
}

std::optional<RewardMap> RewardsController::AddReward(const RewardPtr& bundle, ERewardsReason reason, bool updateCoins,
                                                      bool checkLow, bool applyReward)
{
    if (!bundle)
    {
        Log::Error("RewardsController -> AddReward");
        return std::nullopt;
    }
    if (bundle->RewardItems.empty())
    {
        Log::Error("RewardsController -> AddReward -> {0}", bundle->RewardId());
        return std::nullopt;
    }

    // Reset before the loop, or a cut from an earlier grant would still show after one that paid
    // in full. This also happens without `applyReward`, so a preview overwrites the value too.
    bundle->RealCoins = 0;
    RewardMap granted;
    for (const RewardItem& item : bundle->RewardItems)
    {
        const EInventoryItem kind = item.EntityType();
        // A copy, since the rule and the grant may change it while the row, which other readers
        // share, must keep its written count.
        int count = item.EntityCount();
        if (checkLow)
            CheckLow(*bundle, kind, count);
        // Items at zero or less are passed over, so the restoring of all lives is not reached from
        // a bundle. The second test reads the count again after the grant. Two entries of one
        // kind, 5 and 3, are returned as 8.
        if (count > 0 && (!applyReward || (AddReward(kind, count, updateCoins, reason) && count > 0)))
            granted[kind] += count;
    }
    return granted;
}

bool RewardsController::AddRewards(const RewardMap& rewards, bool updateCoins, ERewardsReason reason)
{
    bool anyGranted = false;
    for (auto [kind, count] : rewards)
        if (count > 0 && AddReward(kind, count, updateCoins, reason) && count > 0)
            anyGranted = true;
    return anyGranted;
}

void RewardsController::CheckLow(RewardModel& bundle, EInventoryItem kind, int& count)
{
    if (kind != EInventoryItem::COINS || count <= 0)
        return;
    const int threshold = RemoteConfigValues::chests_condition_low();
    // A threshold of 0 or less turns the rule off, and a player who holds exactly the threshold
    // still gets the full amount.
    if (threshold <= 0 || ApplicationController::PlayerDataManager()->CoinsCount() <= threshold)
        return;

    const int full = count;
    // Integer division rounds in the player's favour: 101 coins become 101 - 50 = 51, and a single
    // coin stays 1.
    count -= full / 2;
    bundle.RealCoins = count;
    Log::Info("RewardsController -> CheckLowCoins full:{} low:{}", full, count);
}
} // namespace VELKO::Rewards
