#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"
#include "foundation/scroll/ScrollPaginator.h"

namespace VELKO::Rewards
{
class ChestController;
class UIWeeklyPhrases;
} // namespace VELKO::Rewards

namespace VELKO::Screens
{
class ExtraWordsDictionaryUI;

/// Bit flags.
VELKO_ENUM(EExtraWordsPage, int, NONE = 0, EXTRA = 2, DICTIONARY_EXTRA = 4, DICTIONARY_LEVEL = 8, WEEKLY_PHRASES = 16,
           ALL = -1);

constexpr EExtraWordsPage operator|(EExtraWordsPage a, EExtraWordsPage b)
{
    return static_cast<EExtraWordsPage>(ToInt(a) | ToInt(b));
}

/// The paged popup with the extra-words chest, the dictionary of found words and the weekly phrase.
class UIExtraWordsScreen : public IResourcesPopupScreen<UIExtraWordsScreen>
{
public:
    void Show(bool animated = true, bool force = false) override;
    void Show(EExtraWordsPage firstPage, EExtraWordsPage pages, bool animated = true, bool force = false);

    /// The claim button is shared by the chest's page and the weekly phrase's.
    void ShowRewardButton(bool animated);
    void HideRewardButton(bool animated);
    bool IsActiveRewardButton() const { return _isActiveRewardButton; }
    /// Brings the chest's page up to date, and offers the claim button when the chest is full and that page is open.
    void CheckExtraWords();

    /// Raised by every click of the claim button.
    Event<> OnGetRewardClick;

    void Start() override;

private:
    void BindScreen(Fields& fields) override;
    void OnCloseClick() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

    bool HasPage(EExtraWordsPage page) const { return (ToInt(_pages) & ToInt(page)) != 0; }
    void CheckPages();
    void CheckWordsDictionary(bool dictionaryExtra, bool dictionaryLevel);
    void CheckWeeklyPhrase();
    bool HasNewPhraseLetter() const;
    void OpenFirstPage();
    void MoveRewardPanel(Vec2 position, bool animated);
    void InitializeReward(bool open);
    void OnRewardButtonClick();
    void OnClaimRewardClick();

    Ref<ScrollPaginator> _scrollPaginator;
    Ref<ScrollPaginatorPage> _extraWordsPage;
    Ref<Text> _countExtraWordsText;
    Ref<Image> _progressBarImage;
    Ref<Rewards::ChestController> _chestController;
    Ref<GameObject> _noFullExtraGO;
    Ref<GameObject> _fullExtraGO;
    Ref<CanvasGroup> _rewardCanvasGroup;
    Ref<Button> _rewardButton;
    Ref<Animator> _rewardButtonAnimator;
    Vec2 _rewardHidePosition{0};
    Vec2 _rewardShowPosition{0};
    Ref<ScrollPaginatorPage> _dictionaryPage;
    Ref<ExtraWordsDictionaryUI> _wordsDictionary;
    Ref<ScrollPaginatorPage> _weeklyPhrasePage;
    Ref<Rewards::UIWeeklyPhrases> _uiWeeklyPhrases;
    /// Names what the screen was opened for: the finds, or the meanings of the level's words alone.
    Ref<Text> _title;

    EExtraWordsPage _pages = EExtraWordsPage::ALL;
    EExtraWordsPage _firstPage = EExtraWordsPage::EXTRA;
    std::vector<std::u16string> _words;
    bool _fullExtraWords = false;
    bool _isActiveRewardButton = false;
    Tween _rewardMove;
};

/// The chest's page.
class UIExtraWordPage : public ScrollPaginatorPage
{
public:
    void OnOpen() override;
    void OnClose() override;
    void Bind(Fields& fields) override;

private:
    Ref<UIExtraWordsScreen> _extraWordScreen;
};
} // namespace VELKO::Screens
