/*
 * Sells chests for coins and opens a bought one in a popup. Each view turns its table entry into a
 * RewardModel, which its ChestController shows and Deliver later hands to UIChestOpenScreen. While
 * a chest is opening, the _opening flag makes IsBusy refuse further purchases in the base class;
 * it falls when the popup reports the finish or the page becomes visible again.
 */
#include "monetization/shop/UICoinsChestsContainer.h"

#include "app/localization/LocalizationManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/tutorial/TutorialData.h"
#include "foundation/ui/ButtonFeedback.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "services/analytics/AnalyticsController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Shop
{
using namespace App;
using namespace Rewards;
using Story::NarrativeController;

REGISTER_COMPONENT(UICoinsChestItem);
REGISTER_COMPONENT(UICoinsChestsContainer);

void UICoinsChestItem::Initialize(const std::string& id, const CoinsItemModel& chest)
{
    UICoinsItem::Initialize(id, chest);
    _rewardItem = std::make_shared<RewardModel>(id, id, chest.Style, chest.RewardCounts);
    _titleText->SetText(LocalizationManager::GetLocalization("ShopChests_Chest_" + EnumName(chest.Style)));
    _chestController->Initialize(EChestState::CLOSE, _rewardItem, false);
}

void UICoinsChestItem::SetStateAnimator(bool state)
{
    _chestController->SetChestState(state ? EChestState::IDLE : EChestState::CLOSE);
}

void UICoinsChestItem::OpenChest(Action onOpen, Action onFinish)
{
    _chestController->Open(std::move(onOpen), std::move(onFinish));
}

void UICoinsChestItem::Bind(Fields& fields)
{
    UICoinsItem::Bind(fields);
    fields.Required("infoButton", _infoButton);
    fields.Required("chest", _chestController);
}

void UICoinsChestItem::OnCreate()
{
    UICoinsItem::OnCreate();
    _infoButton->onClick.Add(this, &UICoinsChestItem::OnInfoButtonClick);
}

// Looks up the one inventory item that explains the style and reports its count. An unlisted style
// or a missing item gives an empty map, on which OnInfoButtonClick does nothing.
OrderedMap<std::string, std::string> UICoinsChestItem::GetInfoData(EChestStyle style) const
{
    constexpr int SecondsPerHour = 3600;
    static const std::map<EChestStyle, EInventoryItem> Contents = {
        {EChestStyle::ROCKET, EInventoryItem::WORD_SELECT},
        {EChestStyle::MAGICAL, EInventoryItem::LETTERS_OF_WORDS},
        {EChestStyle::WINNER, EInventoryItem::LETTER_NEXT_DISCOUNT}};
    if (!Contents.contains(style))
        return {};

    const auto count = Item().CountOf(Contents.at(style));
    if (!count)
    {
        Log::Error("UICoinsChestItem -> GetInfoData -> the chest '{}' holds no '{}'", Item().Id, Contents.at(style));
        return {};
    }
    if (style != EChestStyle::WINNER)
        return {{"COUNT", std::to_string(*count)}};
    // The winner chest's count is in seconds and is cut down to whole hours: 7200 gives "2" and
    // 5400 gives "1".
    return {{"COUNT", std::to_string(*count / SecondsPerHour)},
            {"DISCOUNT", fmt::format("{}", RemoteConfigValues::hint_letter_next_discount())}};
}

void UICoinsChestItem::OnInfoButtonClick()
{
    const auto data = GetInfoData(Item().Style);
    if (data.empty())
        return;
    ButtonFeedback::Light(EScreenId::Shop, EButtonId::Info);
    NarrativeController::ShowChestInfo(Item().Style, data);
}

std::string UICoinsChestsContainer::RemoteTable() const
{
    return RemoteConfigValues::shop_chests_items();
}

void UICoinsChestsContainer::Deliver(UICoinsItem& view)
{
    _opening = true;
    const auto popup = UIChestOpenScreen::Instance()->Load();
    // The views below this container have to be UICoinsChestItem, as the reference cast throws
    // std::bad_cast for another kind.
    popup->Show(dynamic_cast<UICoinsChestItem&>(view).Reward(), ERewardsReason::APP_SHOP_ITEM, true, false);
    // The callback keeps its own copy of the item, so it does not depend on the view still holding
    // the same chest when it runs.
    popup->OnChestOpen(
        [chest = view.Item()]
        {
            Services::AnalyticsController::TrackChestOpening(EScreenId::Shop, chest.Id, EAnalyticsFlags::AppMetrica);
            CheckTutorial(chest.RewardCounts);
        });
    popup->OnOpenFinish(Guarded(this, [this] { _opening = false; }));
    popup->OnHide(nullptr);
}

// Becoming visible clears the flag even when no finish was reported; otherwise the page would go
// on refusing clicks.
void UICoinsChestsContainer::OnSetPageVisibleHandler(bool visible)
{
    if (visible)
        _opening = false;
    UICoinsItemsContainer::OnSetPageVisibleHandler(visible);
}

void UICoinsChestsContainer::CheckTutorial(const RewardMap& rewards)
{
    // At most one hint is started per chest, for the first match in the map's order. The step is
    // asked for only after the kind matches, so a chest without that reward leaves the step alone.
    for (const auto& [kind, count] : rewards)
    {
        if (kind == EInventoryItem::WORD_SELECT && TutorialData::TakeTutorialStep(ETutorialStep::Hint_WordSelect))
            return NarrativeController::ShowHintWordSelect();
        if (kind == EInventoryItem::LETTERS_OF_WORDS &&
            TutorialData::TakeTutorialStep(ETutorialStep::Hint_LettersOfWords))
            return NarrativeController::ShowHintLettersOfWords();
    }
}
} // namespace VELKO::Shop
