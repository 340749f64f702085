/*
 * Runs the popup that gathers the extra words with their chest, the word dictionary and the weekly
 * phrase as pages of one paginator. Show stores the wanted pages and the first one. Before the
 * popup appears, CheckPages fills and activates the pages and OpenFirstPage picks one; once it is
 * shown, a page with news may be turned to. Opening the extra words page refreshes its progress,
 * which brings up the reward button when enough words are found, and a click on that button claims
 * the chest and clears the progress.
 */
#include "screens/extra_words/UIExtraWordsScreen.h"

#include "app/localization/LocalizationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "board/extra_words/UIExtraWordsProgressController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "puzzle/state/WordsSessionStateController.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "rewards/granting/RewardModel.h"
#include "rewards/weekly_phrases/UIWeeklyPhrases.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "screens/extra_words/ExtraWordsDictionaryUI.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Screens
{
using namespace App;
using namespace Rewards;
using Board::UIExtraWordsProgressController;
using Services::AnalyticsController;

REGISTER_COMPONENT(UIExtraWordsScreen);
REGISTER_COMPONENT(UIExtraWordPage);

namespace
{
/// The row of the current chest, else the remote fallback; null when the balance has neither.
std::shared_ptr<RewardModel> GetRewardItem()
{
    const auto balance = BalanceConfigs::Instance();
    if (auto reward = balance->GetReward(UIExtraWordsProgressController::ExtraRewardId(), true, false))
        return reward;
    auto fallback = balance->GetReward(RemoteConfigValues::extra_words_reward_id(), false, true);
    // Remembers the fallback for this language until the chest popup reports that opening has
    // finished, when OnClaimRewardClick deletes the key.
    if (fallback)
        PlayerPrefsManager::SetString(EPlayerPrefsKey::extra_words_reward_id, fallback->UID(), EPrefsScope::Language);
    else
        Log::Error("UIExtraWordsScreen -> no reward row for '{}'", UIExtraWordsProgressController::ExtraRewardId());
    return fallback;
}

/// Whether the screen has once turned by itself to a page with news.
bool HasShownNews()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::first_extra_word, false, EPrefsScope::Global);
}

void SetHasShownNews()
{
    // Set after the automatic page turn and also after a claim, so whichever comes first ends the
    // automatic turning.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::first_extra_word, true, EPrefsScope::Global);
}
} // namespace

void UIExtraWordsScreen::Show(bool animated, bool force)
{
    using enum EExtraWordsPage;
    // The level's own dictionary is left out of the default set, so the dictionary page lists
    // extra words only.
    Show(EXTRA, EXTRA | DICTIONARY_EXTRA | WEEKLY_PHRASES, animated, force);
}

void UIExtraWordsScreen::Show(EExtraWordsPage firstPage, EExtraWordsPage pages, bool animated, bool force)
{
    // A wrapper only stands for the screen, so the call goes on to the loaded one and the pages
    // are stored there, not here.
    if (IsResourcesWrapper())
        return Load()->Show(firstPage, pages, animated, force);
    // Both fields are set before the base Show, because OnBeforeShow reads them through CheckPages
    // and OpenFirstPage.
    _pages = pages;
    _firstPage = firstPage;
    IResourcesPopupScreen::Show(animated, force);
}

void UIExtraWordsScreen::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    SoundManager::PlaySound(ESound::popup_appear);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable, EScreenId::ExtraWords);
    AnalyticsController::TrackWindowShow(EScreenId::ExtraWords);

    // The paginator knows its open page by an index, which the new set of pages may give to another.
    for (ScrollPaginatorPage* page : _scrollPaginator->Pages())
        if (page->IsOpen())
            page->OnClose();
    // The pages are activated or deactivated first, so that the paginator then updates its pages
    // and anchors from the new set.
    CheckPages();
    _scrollPaginator->UpdatePages();
    _scrollPaginator->UpdateAnchors();
    // Put away without animation before a page opens. When the extra words page opens with full
    // progress, CheckExtraWords slides the button back in.
    HideRewardButton(false);
    OpenFirstPage();
}

void UIExtraWordsScreen::OnAfterShow()
{
    IResourcesPopupScreen::OnAfterShow();
    _scrollPaginator->SetIsActive(true);

    ScrollPaginatorPage* news = nullptr;
    // A new phrase letter takes precedence over dictionary words. Its flag is cleared here even if
    // no page is turned, and not earlier, since OpenFirstPage still needs it.
    if (HasNewPhraseLetter())
    {
        WeeklyPhrasesController::Instance()->SetHasNewLetter(false);
        news = _weeklyPhrasePage;
    }
    else if (_dictionaryPage->IsActive() && !_words.empty())
        news = _dictionaryPage;
    // This turn happens once. On later shows OpenFirstPage can start on the phrase page directly.
    if (news && !HasShownNews())
    {
        SetHasShownNews();
        _scrollPaginator->OpenPage(news, true);
    }
}

void UIExtraWordsScreen::OnCloseClick()
{
    // Clicks that come while the screen is not fully open are ignored, so closing is neither
    // started twice nor tracked twice.
    if (ScreenState() != EScreenState::OPEN)
        return;
    AnalyticsController::TrackButtonClick(EScreenId::ExtraWords, EButtonId::Close);
    _scrollPaginator->SetIsActive(false);
    IResourcesPopupScreen::OnCloseClick();
}

void UIExtraWordsScreen::OnBeforeHide()
{
    IResourcesPopupScreen::OnBeforeHide();
    if (!_showEvent)
        return;
    ApplicationController::PlayerDataManager()->UpdateExtraWordsProgress(true);
    SoundManager::PlaySound(ESound::popup_disappear);
}

void UIExtraWordsScreen::OnAfterHide()
{
    if (_showEvent)
    {
        // Tracking comes before the base call, so _showTime is read before the base class handles
        // the hide.
        AnalyticsController::TrackWindowHide(EScreenId::ExtraWords, _showTime);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    }
    IResourcesPopupScreen::OnAfterHide();
}

void UIExtraWordsScreen::CheckPages()
{
    using enum EExtraWordsPage;
    // The level title needs DICTIONARY_LEVEL to be the only page. Together with any other page the
    // general title is used.
    if (_title)
        _title->SetText(
            LocalizationManager::GetLocalization(_pages == DICTIONARY_LEVEL ? "LevelEndDictionary" : "ExtraTitle"));
    _extraWordsPage->SetActive(HasPage(EXTRA));
    if (HasPage(EXTRA))
    {
        CheckExtraWords();
        InitializeReward(false);
    }
    // Called even when neither dictionary is wanted: the word list is then empty, SetWords gives
    // false and the page is deactivated.
    CheckWordsDictionary(HasPage(DICTIONARY_EXTRA), HasPage(DICTIONARY_LEVEL));
    if (HasPage(WEEKLY_PHRASES))
        CheckWeeklyPhrase();
    else
        _weeklyPhrasePage->SetActive(false);
}

void UIExtraWordsScreen::CheckExtraWords()
{
    const int progress = ApplicationController::PlayerDataManager()->ExtraWordsProgress();
    const int need = UIExtraWordsProgressController::ExtraCountForReward();
    _fullExtraWords = progress >= need;
    _countExtraWordsText->SetText(fmt::format("{}/{}", progress, need));
    // The cast keeps the fraction, so 5 of 20 fills a quarter of the bar. The cap matters when
    // progress passes the need: 12 of 10 shows as "12/10" with a full bar.
    _progressBarImage->SetFillAmount(std::min(static_cast<float>(progress) / static_cast<float>(need), 1.f));
    _noFullExtraGO->SetActive(!_fullExtraWords);
    _fullExtraGO->SetActive(_fullExtraWords);
    // CheckPages also calls this while the page may be closed, and then the button must stay away.
    // UIExtraWordPage::OnOpen repeats the check once the page opens.
    if (_fullExtraWords && _extraWordsPage->IsOpen())
        ShowRewardButton(true);
}

void UIExtraWordsScreen::CheckWordsDictionary(bool dictionaryExtra, bool dictionaryLevel)
{
    _words.clear();
    if (dictionaryExtra)
    {
        const auto& found = ApplicationController::PlayerDataManager()->GetCurrentExtraWords();
        // Copied back to front, so the word stored last heads the list: A, B, C is shown as C, B,
        // A.
        _words.assign(found.rbegin(), found.rend());
    }
    const auto level = Words::SelectorLettersController::Instance();
    // The screen can also be shown without a running level, so both the level controller and its
    // session are checked before use.
    if (dictionaryLevel && level && level->WordsSessionStateController())
        level->WordsSessionStateController()->GetCompletedWords(_words, true, true, true);
    // The page depends on descriptions, not on words: if none of the words has one, the page is
    // hidden although _words is filled.
    _dictionaryPage->SetActive(_wordsDictionary->SetWords(LocalizationManager::CurrentLanguage(), _words));
}

void UIExtraWordsScreen::CheckWeeklyPhrase()
{
    const auto phrases = WeeklyPhrasesController::Instance();
    // An expired phrase is replaced before the page is judged, so the test below looks at the new
    // one if there is one.
    if (!phrases->IsActive() || WeeklyPhrasesController::IsTimeIsUp())
        phrases->InitializeNewPhrase();
    // Once the chest is taken, the page stays hidden for the rest of that phrase's time, because
    // no new phrase is started before it runs out.
    const bool isShown = phrases->IsActive() && !WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded();
    if (isShown)
        _uiWeeklyPhrases->Initialize();
    _weeklyPhrasePage->SetActive(isShown);
}

bool UIExtraWordsScreen::HasNewPhraseLetter() const
{
    return _weeklyPhrasePage->IsActive() && WeeklyPhrasesController::Instance()->HasNewLetter();
}

void UIExtraWordsScreen::OpenFirstPage()
{
    using enum EExtraWordsPage;
    // A new letter overrides the requested page, with two exceptions. Before the first news,
    // OnAfterShow makes the turn visibly instead, and with full extra words the waiting chest is
    // not passed over.
    if (HasNewPhraseLetter() && HasShownNews() && !_fullExtraWords)
        _firstPage = WEEKLY_PHRASES;

    ScrollPaginatorPage* page = nullptr;
    if (_firstPage == WEEKLY_PHRASES)
        page = _weeklyPhrasePage;
    else if (_firstPage == EXTRA)
        page = _extraWordsPage;
    else if (_firstPage == DICTIONARY_EXTRA || _firstPage == DICTIONARY_LEVEL)
        page = _dictionaryPage;

    // A requested page may be inactive, such as a dictionary without descriptions. The paginator
    // then opens its page 0.
    if (page && page->IsActive())
        _scrollPaginator->OpenPage(page, false, true);
    else
        _scrollPaginator->OpenPage(0, false, true);
}

void UIExtraWordsScreen::ShowRewardButton(bool animated)
{
    // UIExtraWordPage::OnClose reads this flag, so only a button that is out gets hidden.
    _isActiveRewardButton = true;
    CanvasGroupAdvancedMethods::Show(_rewardCanvasGroup, true);
    _rewardButton->SetInteractable(true);
    _rewardButtonAnimator->SetEnabled(true);
    MoveRewardPanel(_rewardShowPosition, animated);
}

void UIExtraWordsScreen::HideRewardButton(bool animated)
{
    _isActiveRewardButton = false;
    // Hiding only blocks clicks and moves the panel. The canvas group and the animator stay on, so
    // the panel remains visible while it slides out.
    _rewardButton->SetInteractable(false);
    MoveRewardPanel(_rewardHidePosition, animated);
}

void UIExtraWordsScreen::MoveRewardPanel(Vec2 position, bool animated)
{
    constexpr float moveTime = 0.3f;
    // The running move is stopped first, or a quick show and hide would leave two tweens pulling
    // the panel to different places.
    _rewardMove.Kill();
    _rewardMove = Tweens::AnchorPos(_rewardCanvasGroup->Owner(), position, moveTime);
    // Completing the tween at once puts the panel at its target, so both cases share one path.
    if (!animated)
        _rewardMove.Complete();
}

void UIExtraWordsScreen::InitializeReward(bool open)
{
    // Without a reward row the chest keeps its present look.
    if (const auto reward = GetRewardItem())
        _chestController->Initialize(open ? EChestState::OPEN : EChestState::IDLE, reward, open);
}

void UIExtraWordsScreen::OnRewardButtonClick()
{
    // Switched off before anything else, so a second click cannot claim the chest again. Only
    // ShowRewardButton switches it back on.
    _rewardButton->SetInteractable(false);
    OnGetRewardClick();
    if (!_extraWordsPage->IsActive() || !_extraWordsPage->IsOpen() || !_fullExtraWords)
        return;
    OnClaimRewardClick();
    SetHasShownNews();
    // Runs after the claim, whose CheckExtraWords could bring the button up again if the remaining
    // progress were still enough.
    HideRewardButton(true);
}

void UIExtraWordsScreen::OnClaimRewardClick()
{
    const auto reward = GetRewardItem();
    if (!reward)
        return;
    // Read before the chest counter and the progress change, so analytics and the game event
    // report the count that this chest required.
    const int words = UIExtraWordsProgressController::ExtraCountForReward();
    PlayerPrefsManager::IncInt(EPlayerPrefsKey::extra_words_chests, 1, EPrefsScope::Language);

    const auto popup = UIChestOpenScreen::Instance()->Load();
    popup->Show(reward, ERewardsReason::GAME_EXTRA_WORDS);
    // The callback touches this screen's chest, hence the guard on this. It holds its own shared
    // pointer to the reward, which keeps the row alive until the chest opens. The next callback
    // captures nothing and needs no guard.
    popup->OnChestOpen(Guarded(this,
                               [this, reward]
                               {
                                   _chestController->Initialize(EChestState::OPEN, reward, true);
                                   AnalyticsController::TrackChestOpening(EScreenId::ExtraWords, reward->UID());
                               }));
    popup->OnOpenFinish(
        [] { PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::extra_words_reward_id, EPrefsScope::Language); });
    popup->OnHide(nullptr);

    // The progress is cleared right after the popup is shown, without waiting for the chest to
    // open, so the same words do not count towards another claim meanwhile.
    ApplicationController::PlayerDataManager()->ClearExtraWordsProgress(true);
    AnalyticsController::TrackCompleteExtraWords(words);
    GameEventsManager::LogActionHandler(EGameAction::WordFillExtra, words);
    // Refreshes the counter, the bar and _fullExtraWords from the cleared progress.
    CheckExtraWords();
}

void UIExtraWordsScreen::BindScreen(Fields& fields)
{
    fields.Required("scrollPaginator", _scrollPaginator);
    fields.Required("extraWordsPage", _extraWordsPage);
    fields.Required("countExtraWordsText", _countExtraWordsText);
    fields.Required("progressBarImage", _progressBarImage);
    fields.Required("chestController", _chestController);
    fields.Required("noFullExtra", _noFullExtraGO);
    fields.Required("fullExtra", _fullExtraGO);
    fields.Required("rewardPanel", _rewardCanvasGroup);
    fields.Required("rewardButton", _rewardButton);
    fields.Required("rewardButtonAnimator", _rewardButtonAnimator);
    fields.Required("rewardHidePosition", _rewardHidePosition);
    fields.Required("rewardShowPosition", _rewardShowPosition);
    fields.Required("dictionaryPage", _dictionaryPage);
    fields.Required("wordsDictionary", _wordsDictionary);
    fields.Required("weeklyPhrasePage", _weeklyPhrasePage);
    fields.Required("weeklyPhrases", _uiWeeklyPhrases);
    // The only field that a layout may omit, which is why CheckPages tests _title before using it.
    fields.Optional("title", _title);
}

void UIExtraWordsScreen::Start()
{
    IResourcesPopupScreen::Start();
    // Added here and not in a show hook, so showing the screen again adds no second handler.
    _rewardButton->onClick.Add(this, &UIExtraWordsScreen::OnRewardButtonClick);
}

void UIExtraWordPage::OnOpen()
{
    // The base call comes first, since CheckExtraWords brings out the reward button only for a
    // page that already counts as open.
    ScrollPaginatorPage::OnOpen();
    _extraWordScreen->CheckExtraWords();
}

void UIExtraWordPage::OnClose()
{
    ScrollPaginatorPage::OnClose();
    if (_extraWordScreen->IsActiveRewardButton())
        _extraWordScreen->HideRewardButton(true);
}

void UIExtraWordPage::Bind(Fields& fields)
{
    ScrollPaginatorPage::Bind(fields);
    fields.Required("extraWordScreen", _extraWordScreen);
}
} // namespace VELKO::Screens
