/*
 * Runs the end of a level or a location: it reveals the popup, the score and the offers in timed
 * steps, and settles whether an interstitial comes before the player moves on. Show() stores the
 * level's data, opens the screen through the base class and then starts RunFinishSequence(), which
 * builds on the state that OnBeforeShow() prepared. The Continue button and the stickers' screen
 * both lead to Continue(), which calls the stored callback itself or hands it to the ad step. The
 * count that spaces the ads outlives a single level end and is dropped when the player's data is
 * cleared.
 */
#include "screens/level_end/UILevelEndScreen.h"

#include "app/localization/LocalizationManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "app/tutorial/TutorialData.h"
#include "devtools/mode/DebugProperties.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/model/LevelItem.h"
#include "levels/model/LevelItemExtensions.h"
#include "levels/model/LocationItem.h"
#include "monetization/ads/AdsManager.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "puzzle/dictionary/WordsDictionaryConfigs.h"
#include "screens/extra_words/UIExtraWordsScreen.h"
#include "screens/menu/MenuUIManager.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "services/analytics/AnalyticsAdditionalData.h"
#include "services/analytics/AnalyticsController.h"
#include "story/narrative/NarrativeController.h"
#include "story/stickers/UIStickersSelectorScreen.h"

namespace VELKO::Screens
{

using namespace App;
using namespace Levels;
using Ads::AdsManager;
using Services::AnalyticsController;

REGISTER_COMPONENT(UILevelEndScreen);

namespace
{

constexpr float RevealTime = 0.5f;
// On an ordinary location the Continue panel waits this 1 s and grows for 0.5 s, so it takes
// clicks after 1.5 s, or later beside a sticker offer.
constexpr float ContinueDelay = 1;
constexpr float RateUsDelay = 1;
constexpr float StoryModeDelay = 2;

/// The popup's scale: a screen taller than 16:9 has less width for it.
float EndPopupScale()
{
    // A screen of 1080 by 2400 has an aspect of 2.22, so the scale is 1.78 / 2.22 = 0.8. At 1080
    // by 1920 it is 1, and a wider screen also keeps 1, so the popup is never enlarged.
    constexpr float DesignAspect = 16.0f / 9;
    const float aspect = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    return aspect >= DesignAspect ? DesignAspect / aspect : 1;
}

bool HasReached(const LevelItem* level, std::string_view levelId)
{
    // The level named by the threshold itself counts as reached.
    return LevelItemExtensions::CompareTo(level, levelId) >= 0;
}

bool IsStickerAdReady()
{
    const auto ads = AdsManager::Instance();
    return ads->IsReadyInterstitialAd(EAdsPlacement::rewarded_sticker_select) ||
           ads->IsReadyRewardedAd(EAdsPlacement::rewarded_sticker_select);
}

/// The extra wait for Continue beside a sticker offer. A remote value past an hour, or below nothing, is no wait that
/// anyone means; it would hold the player at the level end for as long, so it counts as none.
float ExtraContinueDelay()
{
    constexpr int LongestDelay = 3600;
    const int seconds = RemoteConfigValues::finish_continue_button_delay();
    if (seconds >= 0 && seconds <= LongestDelay)
        return static_cast<float>(seconds);
    // Logs a bad value once, until a different bad one arrives: -5 is logged, a second -5 is not,
    // 4000 is logged again. The start value of 0 lies inside the range, so the first bad value
    // always differs from it.
    static int reportedDelay = 0;
    if (std::exchange(reportedDelay, seconds) != seconds)
        Log::Error("UILevelEndScreen -> finish_continue_button_delay is {} s, outside 0 to {}; Continue waits no "
                   "longer than usual",
                   seconds, LongestDelay);
    return 0;
}

bool HasFoundWords()
{
    // Without a controller or a session state the list stays empty, and the answer is no.
    const auto controller = Words::SelectorLettersController::Instance();
    const auto* state = controller ? controller->WordsSessionStateController() : nullptr;
    LevelItem::WordList words;
    if (state)
        state->GetCompletedWords(words, true, true, true);
    return !words.empty();
}

bool IsEligibleForInterstitial(const LevelItem* level)
{
    // Both parts are needed: a full minute since the last interstitial, and a level far enough on.
    // The debug switch lifts only the level's limit, so 50 s after an ad the answer is still no.
    const TimeSpan sinceLast = Clock::Now() - AnalyticsController::AdditionalData().InterShowLastTime;
    return sinceLast.TotalMinutes() >= 1 && (HasReached(level, RemoteConfigValues::start_interstitial_level()) ||
                                             DevTools::DebugProperties::IgnoreMinLevelForInterstitial);
}

/// Grows a button from nothing after a delay; it takes clicks once it is there.
Sequence RevealButton(Ref<Button> button, float delay)
{
    // Size zero is set before the object becomes active, so that the button does not flash at its
    // old size during the delay.
    button->Owner()->SetLocalScale(0);
    button->Owner()->SetActive(true);
    return Sequence(button)
        .AppendInterval(delay)
        .Append(Tweens::Scale(button->Owner(), 1, RevealTime).SetEase(Ease::OutBack))
        .OnComplete([button] { button->SetEnabled(true); });
}

} // namespace

// Returns true when the ad step has taken over the callback, and false when the caller must go on
// by itself. The counter holds how many level ends are still to pass, as a negative number. With a
// distance of 3 it becomes -3 after an ad; the next two calls raise it to -2 and -1 and return
// false, and the third reaches 0 and shows an ad. Only calls with an ad ready and an eligible
// level raise it.
bool UILevelEndScreen::ShowAdsAfterLevelIfNeeded(const LevelItem* levelItem, Action callback)
{
    constexpr EAdsPlacement Placement = EAdsPlacement::interstitial_level_end;

    if (!AdsManager::Instance()->IsReadyInterstitialAd(Placement))
        return false;
    if (!IsEligibleForInterstitial(levelItem))
    {
        // Gives an unset counter a first value and leaves a set one alone. From -1 the first
        // eligible call reaches 0, so the first ad is not held back by the distance.
        _ignoreInterCountLevels = _ignoreInterCountLevels.value_or(-1);
        return false;
    }
    _ignoreInterCountLevels = _ignoreInterCountLevels.value_or(0) + 1;
    if (*_ignoreInterCountLevels < 0)
        return false;
    _ignoreInterCountLevels = -RemoteConfigValues::ads_interstitial_distance_levels();

    // The callback runs before the ad is asked for, so moving on does not wait for the ad to end.
    // Readiness is tested again because the narrative may have come in between. The open parameter
    // list lets the narrative pass arguments that are not needed here.
    const auto show = [callback](auto...)
    {
        Invoke(callback);
        if (AdsManager::Instance()->IsReadyInterstitialAd(Placement))
            AdsManager::Instance()->ShowInterstitial(Placement);
    };
    // The first interstitial can be introduced by a narrative, which then receives the ad as its
    // callback. The step is marked as done when the narrative is started, not when it ends, so it
    // is not started a second time.
    if (RemoteConfigValues::ads_inter_first_narrative() &&
        !TutorialData::IsDoneTutorialStep(ETutorialStep::First_AdsInter))
    {
        Story::NarrativeController::ShowFirstAdsInter(show);
        TutorialData::FinishTutorialStep(ETutorialStep::First_AdsInter);
    }
    else
        show();
    return true;
}

void UILevelEndScreen::OnGameEventHandler(EGameAction action, const ActionData&)
{
    // An unset counter lets the next eligible level end show an ad at once, since it goes from 0
    // to 1.
    if (action == EGameAction::ClearData)
        _ignoreInterCountLevels.reset();
}

void UILevelEndScreen::BindScreen(Fields& fields)
{
    fields.Required("fadeImage", _fadeImage);
    fields.Optional("fadeValue", _fadeValue);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("popupRoot", _levelEndPopupRootTransform);
    fields.Optional("locationEndPopup", _locationEndPopupResourcesPath);
    fields.Required("endGame", _endGame);
    fields.Required("continueButtonPanel", _continueButtonPanel);
    fields.Required("backButton", _backButton);
    fields.Required("rateUsButton", _rateUsButton);
    fields.Required("storyModeButton", _storyModeButton);
    fields.Required("getStickerButton", _getStickerButton);
    fields.Required("doubleCoinsButton", _doubleCoinsByRewardButton);
    fields.Required("bakedGameScreen", _bakedGameScreen);
    fields.Required("scoreCountGroup", _scoreCountGroup);
    fields.Required("scoreCountText", _scoreCountText);
    fields.Required("scoreImage", _scoreImage);
    fields.Required("dictionaryPanel", _dictionaryPanel);
    fields.Required("dictionaryButton", _dictionaryButton);
    _scoreImages.Bind(fields);
    // Each record ties a location type to the popup that ShowEndPopup() creates for it. A type
    // without a record gives an empty path there, and so no popup.
    fields.ForEach("EndPopup",
                   [this](Fields& record)
                   {
                       ELocationType type = ELocationType::None;
                       record.Required("type", type);
                       record.Required("path", _endPopupResources[type]);
                   });
}

void UILevelEndScreen::OnCreate()
{
    IResourcesScreen::OnCreate();
    // For the whole run, like the counter: the data can also be cleared in the menu.
    GameEventsManager::onHappenedGlobalAction.Add(&UILevelEndScreen::OnGameEventHandler);
}

void UILevelEndScreen::Start()
{
    _backButton->onClick.Add(this, &UILevelEndScreen::OnContinueClick);
    _doubleCoinsByRewardButton->onClick.Add(this, &UILevelEndScreen::DoubleCoinsByRewardOnClick);
    _getStickerButton->onClick.Add(this, &UILevelEndScreen::OnStickerClick);
    _rateUsButton->onClick.Add(this, &UILevelEndScreen::OnRateUsClick);
    _storyModeButton->onClick.Add(this, &UILevelEndScreen::OnGoToStoryModeButtonClick);
    _dictionaryButton->onClick.Add(this, &UILevelEndScreen::OnDictionaryButtonClick);
    Screen::resized.Add(this, &UILevelEndScreen::OnScreenResized);
}

void UILevelEndScreen::OnScreenResized()
{
    // A sticker's screen shrinks the popup away for good, and the next level end sets its scale anew.
    const bool shown = ScreenState() == EScreenState::OPEN || ScreenState() == EScreenState::OPENING;
    // OnStickerClick() turns this flag off and Show() turns it on again, so it tells whether the
    // popup has been shrunk away.
    if (shown && _canvasGroup->Interactable())
        _levelEndPopupRootTransform->SetLocalScale(EndPopupScale());
}

void UILevelEndScreen::Show(LevelItem* levelItem, bool isLocationEnd, bool isEndGame, Action continueCallback,
                            int coins, int score, TexturePtr renderTexture)
{
    if (IsResourcesWrapper())
        return Load()->Show(levelItem, isLocationEnd, isEndGame, std::move(continueCallback), coins, score,
                            std::move(renderTexture));

    // Stored before Show() below, because the hooks it leads to read the level and the location
    // flag for the score, the dictionary and the logged event.
    _levelItem = levelItem;
    _coins = coins;
    _scores = score;
    _isLocationEnd = isLocationEnd;
    _useDoubleCoins = false;
    _bakedGameScreen->SetTexture(std::move(renderTexture));
    // A fade started by OnStickerClick() at an earlier level end would otherwise go on pulling the
    // alpha down to 0. The same holds for the popup's scale below.
    Tweens::Kill(_canvasGroup);
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetInteractable(true);
    Tweens::Kill(_levelEndPopupRootTransform);
    _levelEndPopupRootTransform->SetLocalScale(1);
    AnalyticsController::AdditionalData().WatchedAdsForSticker = false;

    Show();
    _continueCallback = std::move(continueCallback);
    // Must follow Show(): OnBeforeShow() hides all popups and offer buttons, and would undo what
    // this starts.
    RunFinishSequence(isEndGame);
}

void UILevelEndScreen::Hide(bool animated, bool force)
{
    IResourcesScreen::Hide(animated, force);
    if (!IsResourcesWrapper())
        HideAllPopups();
}

void UILevelEndScreen::OnBeforeShow()
{
    IResourcesScreen::OnBeforeShow();
    SetScreenState(EScreenState::OPENING);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    HideAllPopups();
    // RevealButton() only turns clicks on, at its end, so they are turned off here beforehand.
    _storyModeButton->SetEnabled(false);
    _rateUsButton->SetEnabled(false);
    // Two separate flags guard this button: interactable waits for the Continue panel to be in
    // place, and enabled goes off with the first click.
    _backButton->SetInteractable(false);
    CheckScores();
    CheckDictionary();
}

void UILevelEndScreen::OnAfterShow()
{
    SetScreenState(EScreenState::OPEN);
    if (_isLocationEnd)
        GameEventsManager::LogActionHandler(EGameAction::LocationFinish, _levelItem->LocationIndex);
    else
        GameEventsManager::LogActionHandler(EGameAction::LevelFinish, _levelItem->LevelIndexString());
    // One remote flag picks the moment for the ad, here or in Continue(). Here nothing waits for
    // it, so there is no callback and the result does not matter.
    if (!RemoteConfigValues::ads_interstitial_show_on_continue())
        ShowAdsAfterLevelIfNeeded(_levelItem, nullptr);
}

void UILevelEndScreen::OnAfterHide()
{
    if (_showEvent)
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    IResourcesScreen::OnAfterHide();
    SetScreenState(EScreenState::CLOSE);
    _bakedGameScreen->SetTexture(nullptr);
}

// Reads the stored level, so it may be called only after Show() has set one.
ELocationType UILevelEndScreen::LocationType() const
{
    return _levelItem->LevelLocation()->LocationType();
}

void UILevelEndScreen::CheckScores()
{
    _scoreImages.Apply(LocationType(), _scoreImage);
    // Stays invisible unless ShowScoreCount() fades it in.
    _scoreCountGroup->SetAlpha(0);
    _scoreCountText->SetNumber(_levelItem->Score);
}

void UILevelEndScreen::CheckDictionary()
{
    // A dictionary is offered after a single level, not at a location's end, and only with
    // meanings in the current language and at least one word found.
    const bool hasEntries =
        !_isLocationEnd &&
        Words::WordsDictionaryConfigs::Instance()->HasDescriptions(LocalizationManager::CurrentLanguage()) &&
        HasFoundWords();
    // The panel's active state keeps this answer for ShowDictionaryPanel(), which does nothing
    // when it is off.
    _dictionaryPanel->Owner()->SetActive(hasEntries);
    _dictionaryPanel->SetAlpha(0);
    _dictionaryButton->SetEnabled(false);
}

void UILevelEndScreen::RunFinishSequence(bool isEndGame)
{
    // The kind of location and the kind of end choose the buttons. A level inside an event gets
    // the story button and Continue; an event's end gets the story button alone; an ordinary
    // location's end gets the rating button and Continue.
    const bool isEvent = IsSpecialLocation(LocationType());

    _backButton->SetEnabled(true);
    _fadeImage->SetAlpha(0);
    Tweens::Kill(_fadeImage);
    Tweens::Fade(_fadeImage, _fadeValue, RevealTime);

    _rateUsSequence.Kill();
    if (!_isLocationEnd)
        SoundManager::PlaySound(ESound::level_complete);
    else if (!isEvent)
        _rateUsSequence = RevealButton(_rateUsButton, RateUsDelay);

    _storyModeSequence.Kill();
    if (isEvent)
        _storyModeSequence = RevealButton(_storyModeButton, StoryModeDelay);

    // A finished event has no next level: its only way on is the story.
    _continueSequence.Kill();
    _continueButtonPanel->SetLocalScale(0);
    if (isEvent && _isLocationEnd)
        _backButton->SetInteractable(true);
    else
        ShowContinuePanel();

    // The dictionary waits for the score to land when there is one to show; otherwise it fades in
    // at once.
    if (!_isLocationEnd && !isEndGame && _scores > 0)
        ShowScoreCount();
    else
        ShowDictionaryPanel();
    ShowEndPopup(isEndGame);
}

void UILevelEndScreen::ShowEndPopup(bool isEndGame)
{
    _levelEndPopupRootTransform->SetLocalScale(EndPopupScale());
    // The field is emptied in the same step that hands the old popup over for destruction, so it
    // does not keep pointing at a destroyed object when no new popup follows.
    Destroy(std::exchange(_currentEndPopup, nullptr));
    if (isEndGame)
    {
        // The end of the game goes before the location and level popups, and uses an object that
        // is already part of the screen instead of creating one.
        _endGame->SetLocalScale(0);
        _endGame->SetActive(true);
        Tweens::Scale(_endGame, 1, RevealTime);
    }
    else if (const std::string& path =
                 _isLocationEnd ? _locationEndPopupResourcesPath : _endPopupResources[LocationType()];
             !path.empty())
        _currentEndPopup = Instantiate(path, _levelEndPopupRootTransform);
}

void UILevelEndScreen::ShowContinuePanel()
{
    // The completion is set first but runs after all the steps appended below, so the button
    // cannot be used while its panel is still growing.
    _continueSequence = Sequence(this).OnComplete([this] { _backButton->SetInteractable(true); });
    if (!IsSpecialLocation(LocationType()))
    {
        // The waits add up: with a sticker offer and an extra delay of 3 s the button is ready
        // after 1 + 3 + 0.5 = 4.5 s. An event's level skips them all and needs only 0.5 s.
        _continueSequence.AppendInterval(ContinueDelay);
        if (!_isLocationEnd && HasReached(_levelItem, RemoteConfigValues::first_level_for_sticker_button()) &&
            IsStickerAdReady())
        {
            RaiseOfferButton(_getStickerButton);
            if (HasReached(_levelItem, RemoteConfigValues::finish_continue_button_delay_min_level()))
                _continueSequence.AppendInterval(ExtraContinueDelay());
        }
    }
    _continueSequence.Append(Tweens::Scale(_continueButtonPanel, 1, RevealTime).SetEase(Ease::OutBack));
}

void UILevelEndScreen::RaiseOfferButton(Button* button)
{
    constexpr float RaiseDelay = 1.3f;
    constexpr float PunchSize = 0.1f;
    constexpr float PunchTime = 0.6f;
    constexpr int PunchVibrato = 6;
    constexpr float PunchElasticity = 2;
    constexpr float PunchPause = 2;

    // An endless pulse from an earlier offer would still be moving the same button's scale.
    _raiseSequence.Kill();
    _pulseSequence.Kill();
    // The pulse is a sequence of its own because it loops forever; inside the reveal it would keep
    // that from completing, and the completion is what turns the clicks on. It starts after 1.3 +
    // 0.5 = 1.8 s, at full size, and repeats every 2.6 s.
    const auto pulse = [this, object = button->Owner()]
    {
        _pulseSequence =
            Sequence(this)
                .Append(Tweens::PunchScale(object, Vec2(PunchSize), PunchTime, PunchVibrato, PunchElasticity))
                .AppendInterval(PunchPause)
                .SetLoops(Tween::Forever);
    };
    _raiseSequence = RevealButton(button, RaiseDelay).AppendCallback(pulse);
}

void UILevelEndScreen::ShowScoreCount()
{
    constexpr float DropHeight = 200;
    constexpr float DropTime = 0.8f;

    _scoreSequence.Kill();
    GameObject* group = _scoreCountGroup->Owner();
    // Starts 200 units above its place and drops there in 0.8 s while fading in.
    group->SetAnchoredPosition({0, DropHeight});
    const auto flyToTopBar = [this, group]
    {
        // Without a top bar the flight is left out, but the sequence still completes and brings in
        // the dictionary.
        if (const auto topBar = TopBarUIManager::Instance())
        {
            topBar->EmitFlyingScore(Canvas::ScreenPosition(group), _scores + 1);
            topBar->UpdateScoreCount(TopBarUIManager::FlyCoinsDelay);
        }
    };
    _scoreSequence = Sequence(this)
                         .Append(Tweens::AnchorPosY(group, 0, DropTime))
                         .Join(Tweens::Fade(_scoreCountGroup, 1, DropTime))
                         .AppendCallback(flyToTopBar)
                         .OnComplete([this] { ShowDictionaryPanel(); });
}

void UILevelEndScreen::ShowDictionaryPanel()
{
    _dictionaryTween.Kill();
    // Clicks stay off until the fade is over, so the button cannot be pressed while it is hardly
    // visible.
    _dictionaryButton->SetEnabled(false);
    if (_dictionaryPanel->Owner()->ActiveSelf())
        _dictionaryTween =
            Tweens::Fade(_dictionaryPanel, 1, RevealTime).OnComplete([this] { _dictionaryButton->SetEnabled(true); });
}

void UILevelEndScreen::HideAllPopups()
{
    // Used before a showing as well as on hiding, so each level end starts without the popups and
    // offers of the one before.
    Destroy(std::exchange(_currentEndPopup, nullptr));
    _endGame->SetActive(false);
    for (const auto& button : {_doubleCoinsByRewardButton, _storyModeButton, _rateUsButton, _getStickerButton})
        button->Owner()->SetActive(false);
}

void UILevelEndScreen::Continue()
{
    // A sticker ad already watched at this level end rules out the interstitial, unless the remote
    // flag allows both.
    const bool stickerAllowsAd = !AnalyticsController::AdditionalData().WatchedAdsForSticker ||
                                 RemoteConfigValues::ads_inter_level_end_show_if_sticker_ads();
    const bool mayShowAd =
        stickerAllowsAd && !_useDoubleCoins && RemoteConfigValues::ads_interstitial_show_on_continue();
    // The callback goes one way only: to the ad step if that returns true, or straight from here.
    // When no ad may be shown the ad step is not called, and its counter stays as it is.
    if (!mayShowAd || !ShowAdsAfterLevelIfNeeded(_levelItem, _continueCallback))
        Invoke(_continueCallback);
}

void UILevelEndScreen::OnContinueClick()
{
    ButtonFeedback::Light();
    // Keeps a second click from running the callback twice; RunFinishSequence() turns the button
    // on for the next level end.
    _backButton->SetEnabled(false);
    Continue();
}

void UILevelEndScreen::OnStickerClick()
{
    constexpr float FadeTime = 1;
    constexpr float ShrinkTime = 0.2f;

    // From here on the stickers' screen is the only way to continue.
    _canvasGroup->SetInteractable(false);
    Tweens::Fade(_canvasGroup, 0, FadeTime);
    Tweens::Scale(_levelEndPopupRootTransform, 0, ShrinkTime);
    // Continue() is reached from here as from the button, so the same ad rules apply after a
    // sticker has been chosen.
    Story::UIStickersSelectorScreen::Instance()->Show(Action(Guarded(this, [this] { Continue(); })));
}

void UILevelEndScreen::OnRateUsClick()
{
    ButtonFeedback::Light(EScreenId::FinishGame, EButtonId::RateUs);
    ApplicationController::RateUs(EScreenId::FinishGame);
}

void UILevelEndScreen::OnGoToStoryModeButtonClick()
{
    MenuUIManager::PlaySimpleLevel();
}

void UILevelEndScreen::OnDictionaryButtonClick()
{
    ButtonFeedback::Light();
    // The first page and the set of pages are the same flag, so the popup opens with the level's
    // dictionary as its only page.
    UIExtraWordsScreen::Instance()->Show(EExtraWordsPage::DICTIONARY_LEVEL, EExtraWordsPage::DICTIONARY_LEVEL, true,
                                         false);
}

void UILevelEndScreen::DoubleCoinsByRewardOnClick()
{
    constexpr EAdsPlacement Placement = EAdsPlacement::rewarded_x2coins_levelend;

    // Without coins to pay or an ad to play, the click does nothing and the button stays.
    if (_coins <= 0 || !AdsManager::Instance()->IsReadyRewardedAd(Placement))
        return;
    SoundManager::PlaySound(ESound::button_click);
    AnalyticsController::TrackButtonClick(EScreenId::FinishGame, EButtonId::Ads);

    // Holds its own copy of the amount, because the result arrives later and _coins is overwritten
    // by the next Show(). Any result other than Shown pays nothing.
    const auto pay = [coins = _coins](EAdsShownResult result) mutable
    {
        if (result != EAdsShownResult::Shown)
            return;
        ApplicationController::PlayerDataManager()->ChangeCoinsCount(coins, true, true, true,
                                                                     ERewardsReason::GAME_LEVEL_COMPLETE_X2_ADS);
        AnalyticsController::TrackAdsRewardedForCoins(Placement, coins);
    };
    AdsManager::Instance()->ShowRewardedVideo(Placement, pay, false);
    // Done as soon as the ad is requested, whatever its result: the offer serves once per level
    // end, and Continue() then leaves the interstitial out.
    _doubleCoinsByRewardButton->Owner()->SetActive(false);
    _useDoubleCoins = true;
}

} // namespace VELKO::Screens
