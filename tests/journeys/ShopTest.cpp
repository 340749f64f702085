/*
 * Plays through the ways the game earns and spends coins: chests, rewarded videos, lives, timed
 * offers, banners and interstitials. `Monetization` fixes the starting state at 100 coins with
 * consent given, and its helpers lead from the menu into a level and on to the shop. Remote values
 * are set on `home` before a `Run`, or through `RemoteConfigController` while the game is running.
 * Several tests restart with a second `Run` to prove that purchases, cooldowns and counters were
 * stored. Two parameterized suites repeat one scenario over a table of remote values.
 */
#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "app/root/ApplicationController.h"
#include "board/inventory/InventoryController.h"
#include "driver/Autoplay.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "levels/managers/LevelsManager.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/offers/SpecialOfferRestoreLifeUI.h"
#include "monetization/offers/UISpecialOffer1Screen.h"
#include "monetization/shop/CoinsForVideo.h"
#include "support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using App::ApplicationController;
using Lives = Modes::SpecialModeLivesController;

// In seconds, the unit `MoveClock` takes, so a `Day` is 86400.
constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

/// Some screens ignore their buttons until their opening animation is over.
void Dismiss(Driver& game, std::string_view button)
{
    // Counts the first tap too, so at most 5 more follow it. A button that never gives way then
    // fails in `UntilGone` instead of looping for ever.
    constexpr int MostTaps = 6;
    game.TapWhenReady(button);
    game.Wait(1);
    for (int taps = 1; taps < MostTaps && game.CanTap(button); ++taps)
    {
        game.Tap(button);
        game.Wait(1);
    }
    game.UntilGone(button);
}

/// Starts past the tutorials, in the fifth level.
class Monetization : public Journey
{
protected:
    // Marks the first coins as already given, so that the balance starts at exactly 100 and the
    // sums in the tests hold. A test may still overwrite these preferences before its first `Run`.
    Monetization()
    {
        home.SetPref("_gdpr_accept", 1);
        home.SetPref("_give_first_coins", 1);
        home.SetPref("_coins", 100);
    }

    // Waits for the menu before it touches the levels manager, which belongs to the running game.
    // By default it opens the way to the fifth level of the first location.
    static void ReachMenu(Driver& game, int location = 1, int level = 5)
    {
        game.Until("Menu/Play");
        SkipTutorials();
        ApplicationController::SimpleLevelsManager()->OpenLevels(location, level, true, true);
    }

    static void EnterLevel(Driver& game)
    {
        ReachMenu(game);
        Autoplay::Enter(game);
    }

    // `page` is the number of turns to the right from the page the shop opens on, 0 for none. The
    // pauses let each page come to rest before the next tap.
    static void OpenShop(Driver& game, int page = 0)
    {
        game.TapWhenReady("TopBar/Coins");
        for (int turned = 0; turned < page; ++turned)
        {
            game.TapWhenReady("Shop/Dots/Right");
            game.Wait(0.6f);
        }
        game.Wait(0.6f);
    }

    // Reads the balance in the running game, whereas `game.Pref("_coins")` reads what has been
    // stored. Tests use the second where the value has to outlive the process.
    static int Coins() { return ApplicationController::PlayerDataManager()->CoinsCount(); }

public:
    // Public, unlike the other helpers, because the table of interstitial rules outside the class
    // takes its address.
    static void Shuffle(Driver& game)
    {
        game.TapWhenReady("Shuffle/Button");
        game.Wait(1.5f);
    }
};

constexpr int ChestsPage = 2;

TEST_F(Monetization, AChestIsRefusedOneCoinShortAndBoughtWithExactlyItsPrice)
{
    // The value is itself JSON inside a JSON string, hence the escaped quotes. The adjacent
    // literals join into one text, so neither may lose its brackets.
    home.SetRemoteConfig(
        R"({"shop_chests_items": "{\"items\": {\"dear\": {\"price\": 101, \"style\": \"MAGICAL\",)"
        R"( \"rewards\": {\"LETTERS_OF_WORDS\": 3}}, \"fair\": {\"price\": 100, \"style\": \"ROCKET\",)"
        R"( \"rewards\": {\"WORD_SELECT\": 7}}}}"})");
    Run(
        [](Driver& game)
        {
            const auto held = []
            { return Board::InventoryController::Instance()->GetCount(EInventoryItem::WORD_SELECT); };
            EnterLevel(game);
            const int before = held();
            OpenShop(game, ChestsPage);
            // The configuration names two chests, so a third slot must not appear.
            EXPECT_FALSE(game.Sees("Shop/Chest3"));

            game.Tap(Sight::RectOf(game.Until("Chest1/Buy")).Center());
            game.Wait(1);
            // A price of 101 against 100 coins must neither take anything nor open a chest.
            EXPECT_EQ(Coins(), 100);
            EXPECT_FALSE(game.Sees("ChestOpen/Chest"));

            game.Tap("Chest2/Buy");
            Dismiss(game, "ChestOpen/JustTake");
            game.UntilGone("ChestOpen/Chest");
            // 100 - 100 leaves 0, checked in storage and on the shop's own display, so that the
            // two cannot drift apart unnoticed.
            EXPECT_EQ(game.Pref("_coins"), 0);
            EXPECT_EQ(game.TextOf("Shop/Purse"), "0");
            EXPECT_EQ(held(), before + 7);

            game.TapWhenReady("Shop/Close");
            // Leaving the shop with an empty purse brings up the video offer, and watching it adds
            // 30 to the 0 coins left.
            game.TapWhenReady("VideoOffer/Watch");
            game.UntilGone("VideoOffer/Watch");
            EXPECT_EQ(Coins(), 30);
        });
}

// The process ends right after the tap, before the chest has been opened on screen. The next run
// must find 100 - 100 + 500 = 500 coins, so price and reward have to be stored together at the
// purchase and not when the animation ends.
TEST_F(Monetization, AChestBoughtJustBeforeAKillIsNotLost)
{
    home.SetRemoteConfig(R"({"shop_chests_items": "{\"items\": {\"fair\": {\"price\": 100, \"style\": \"ROCKET\",)"
                         R"( \"rewards\": {\"COINS\": 500}}}}"})");
    Run(
        [this](Driver& game)
        {
            EnterLevel(game);
            OpenShop(game, ChestsPage);
            game.Tap(Sight::RectOf(game.Until("Chest1/Buy")).Center());
            Kill();
        });
    Run([](Driver& game) { EXPECT_EQ(game.Pref("_coins"), 500); });
}

TEST_F(Monetization, AVideoPaysOnceAndItsCooldownSurvivesARestart)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            OpenShop(game);
            game.TapWhenReady("Shop/Video/Watch");
            game.Wait(7);
            EXPECT_EQ(Coins(), 130);
            // Tapping the countdown must do nothing. The single `show_rewarded` call counted at
            // the end, over both runs, confirms it.
            game.Tap("Shop/Video/Wait");
            game.Wait(1);
        });
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            OpenShop(game);
            EXPECT_FALSE(game.Sees("Shop/Video/Watch"));
            // A text that begins with "01:" means more than a minute but less than two is left, so
            // the 120 seconds added next are sure to end the wait.
            EXPECT_THAT(game.TextOf("Shop/Video/Wait"), testing::StartsWith("01:"));
            game.MoveClock(120);
            game.Until("Shop/Video/Watch", 2);
            EXPECT_EQ(Coins(), 130);
        });
    EXPECT_EQ(home.CallCount("ads", "show_rewarded"), 1);
}

TEST_F(Monetization, TheOfferAfterTheShopWaitsOutTheVideoCooldown)
{
    // The threshold of 1000 lies far above the balance, so the purse alone would bring up the
    // offer at each close. What holds it back here can only be the 300 second cooldown.
    home.SetRemoteConfig(
        R"({"coins_for_shop_ads": "25", "ads_rewarded_timer_shop_hint": "300", "rewarded_offer_after_shop_less_coins": "1000"})");
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            OpenShop(game);
            game.TapWhenReady("Shop/Video/Watch");
            game.Wait(7);
            EXPECT_EQ(Coins(), 125);
            // Each pass ends by opening the shop again, so the shop is open when the loop is over
            // and the clock moves on.
            for (int closes = 0; closes < 2; ++closes)
            {
                game.TapWhenReady("Shop/Close");
                game.Wait(2);
                EXPECT_FALSE(game.Sees("VideoOffer/Watch"));
                OpenShop(game);
            }

            game.MoveClock(300);
            game.Until("Shop/Video/Watch", 2);
            game.TapWhenReady("Shop/Close");
            game.TapWhenReady("VideoOffer/Watch");
            game.UntilGone("VideoOffer/Watch");
            // The first video made 100 + 25 = 125, the offer's video adds another 25.
            EXPECT_EQ(Coins(), 150);
        });
}

TEST_F(Monetization, AVideoClosedEarlyFromTheOfferStartsNoWait)
{
    home.SetRemoteConfig(
        R"({"coins_for_shop_ads": "25", "ads_rewarded_timer_shop_hint": "300", "rewarded_offer_after_shop_less_coins": "1000"})");
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            OpenShop(game);
            game.TapWhenReady("Shop/Close");
            game.TapWhenReady("VideoOffer/Watch");
            game.TapWhenReady("Ad/Close");
            game.Wait(3);
            EXPECT_EQ(Coins(), 100);
            // An empty result means no cooldown is running. It is asked directly because the shop
            // with its countdown is closed at this point.
            EXPECT_FALSE(Shop::CoinsForVideo::CooldownEnd()) << "nothing was watched, so nothing is waited for";
        });
}

/// Whether a text that reads so shows anywhere on the screen within the next seconds.
bool ShowsTextWithin(Driver& game, const std::string& text, float seconds)
{
    // Compares the whole text, not a part of it, and looks at all shown texts because the message
    // has no fixed object name here.
    const auto shows = [&]
    { return std::ranges::any_of(Sight::Texts(), [&](const Sight::ShownText& shown) { return shown.text == text; }); };
    return game.StepUntil(shows, seconds);
}

TEST_F(Monetization, AnAbortedVideoPaysNothingAndNeitherDoesACatalogueButton)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            OpenShop(game);
            EXPECT_EQ(game.TextOf("Gold1/Price"), "$0.99");
            // A tap on the catalogue price must leave the purse alone. The check for 100 coins
            // further down covers this tap and the aborted video together.
            game.Tap(Sight::RectOf(game.Find("Gold1/Price")).Center());
            game.TapWhenReady("Shop/Video/Watch");
            game.TapWhenReady("Ad/Close");
            EXPECT_TRUE(ShowsTextWithin(game, Localization::Get("Message_AdsRewarded_Closed"), 3));
            game.Wait(3);
            EXPECT_EQ(Coins(), 100);
            // Nothing was watched, so nothing is waited for.
            EXPECT_FALSE(game.Sees("Shop/Video/Wait"));
            // Succeeds only if the button can be used again at once, which proves that the aborted
            // video left no wait behind.
            game.TapWhenReady("Shop/Video/Watch");
        });
}

TEST_F(Monetization, AVideoThatFailsToShowSaysSoAndStartsNoWait)
{
    // Makes just the showing of the rewarded video fail, so the shop offers it as usual and the
    // error comes after the tap.
    home.SetBehaviour(R"({"ads": {"show_rewarded": {"fail": true}}})");
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            OpenShop(game);
            game.TapWhenReady("Shop/Video/Watch");
            EXPECT_TRUE(ShowsTextWithin(game, Localization::Get("MessageTextAdsError"), 4));
            game.Wait(3);
            EXPECT_EQ(Coins(), 100);
            EXPECT_FALSE(game.Sees("Shop/Video/Wait"));
        });
}

TEST_F(Monetization, WithoutLivesTheShopOpensOnItsLivesPageAndTheLevelFollowsThePurchase)
{
    home.SetPref("_special_mode_active", 1);
    // No lives left is what turns the way into the event location towards the shop.
    home.SetPref("en_special_lives", 0);
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            game.TapWhenReady("ToLocation");
            game.TapWhenReady("Events/Paris/Button");
            // Tapped without turning a page: the shop must have opened on its lives page by
            // itself.
            game.TapWhenReady("Shop/Lives2/Buy");
            EXPECT_EQ(Coins(), 50);
            EXPECT_EQ(Lives::Lives(), 3);
            game.TapWhenReady("Shop/Close");
            // The shop interrupted the way into a level, and closing it must resume that way.
            // `CurrentLevel()` is checked first because it may be null while the scene changes.
            EXPECT_TRUE(game.StepUntil(
                [] { return LevelPlay::CurrentLevel() && LevelPlay::CurrentLevel()->IsInSpecialLocation(); }));
        });
}

TEST_F(Monetization, LivesAreRestoredOnlyWhenThePriceWasPaid)
{
    home.SetPref("en_special_lives", 0);
    home.SetRemoteConfig(R"({"special_levels_live_coin_price": "100"})");
    Run(
        [](Driver& game)
        {
            // Changes the price only after the offer is on screen, so the purchase is judged by
            // the price at the moment of the tap. It then puts 100 back for the next call. The
            // offer closes in both cases, so its disappearance says nothing about whether lives
            // were given.
            const auto buyAt = [&game](const char* price)
            {
                Shop::SpecialOfferRestoreLifeUI::Instance()->Show(Action());
                App::RemoteConfigController::SetValue("special_levels_live_coin_price", price);
                game.TapWhenReady("RestoreLife/Buy");
                game.UntilGone("RestoreLife/Buy");
                App::RemoteConfigController::SetValue("special_levels_live_coin_price", "100");
            };
            EnterLevel(game);
            // One coin short: the lives stay at 0 and the 100 coins stay in the purse, or the
            // second purchase could not succeed.
            buyAt("101");
            EXPECT_EQ(Lives::Lives(), 0);
            buyAt("100");
            EXPECT_EQ(Lives::Lives(), Lives::MaxLives());
            EXPECT_EQ(Coins(), 0);
        });
}

TEST_F(Monetization, TheNextLifeClosesTheRestoreOfferAndRunsItsCallbackOnce)
{
    home.SetPref("en_special_lives", 0);
    Run(
        [](Driver& game)
        {
            int closings = 0;
            EnterLevel(game);
            Shop::SpecialOfferRestoreLifeUI::Instance()->Show([&closings] { ++closings; });
            game.Until("RestoreLife/NextLife");
            game.Wait(1);
            // One second past the time a life takes, so that the life arrives and the offer has
            // lost its reason to stay open.
            game.MoveClock(Lives::LivesTimeOut() + 1);
            game.UntilGone("RestoreLife/Close", 3);
            EXPECT_EQ(closings, 1);

            Lives::RestoreAllLives();
            // Shown with an empty callback this time. If the earlier one were kept, closing the
            // offer would raise `closings` to 2.
            Shop::SpecialOfferRestoreLifeUI::Instance()->Show(Action());
            game.Until("RestoreLife/Close");
            EXPECT_FALSE(game.Sees("RestoreLife/NextLife"));
            Dismiss(game, "RestoreLife/Close");
            EXPECT_EQ(closings, 1);
        });
}

TEST_F(Monetization, TheFifthShuffleStartsTheOfferWhoseTimerKeepsClearOfTheGridAndTheLevelNumber)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            for (int shuffles = 0; shuffles < 5; ++shuffles)
                Shuffle(game);
            // Closing the offer does not end it: its timer must still be running in the next run.
            game.TapWhenReady("Special/Close");
        });
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            game.Until("SpecialOfferTimer/Open");
            game.Wait(1);
            const Rect timer = Sight::RectOf(game.Find("SpecialOfferTimer/Open"));
            // Screen y grows downwards, so the timer's largest y must not pass the grid's
            // smallest: the timer sits above the grid. The next check does the same in x, with the
            // level number to its left.
            EXPECT_LE(timer.Max().y, Sight::RectOf(game.Find("GridArea")).Min().y);
            EXPECT_LE(Sight::RectOf(game.Find("Gameplay/LevelNumber")).Max().x, timer.Min().x);
            // As the popup counts: hours and minutes alone would read as minutes and seconds.
            EXPECT_THAT(game.TextOf("SpecialOfferTimer/Open"), testing::MatchesRegex("00:59:[0-9][0-9]"));
            game.TapWhenReady("SpecialOfferTimer/Open");
            EXPECT_EQ(game.Until("Special/OldPrice")->GetComponent<Text>()->GetText(), "$9.98");
            game.TapWhenReady("Special/Close");
            // A whole day outlasts the hour the timer counts, so the timer has to disappear by
            // itself.
            game.MoveClock(Day);
            game.UntilGone("SpecialOfferTimer/Open", 3);
        });
}

TEST_F(Monetization, TheStarterKitSparesAPlayersFirstDay)
{
    home.SetPref("_coins", 10);
    // Returns whether the kit appeared within 6 seconds instead of failing, because the first day
    // expects a no and the second a yes.
    const auto isOffered = [](Driver& game)
    {
        ReachMenu(game);
        game.TapWhenReady("Menu/Play");
        return game.StepUntil([&] { return game.Sees("StarterKit/Close"); }, 6);
    };
    Run([&](Driver& game) { EXPECT_FALSE(isOffered(game)); });
    // Applies to the next `Run`, which thereby starts one day after the first.
    options.clock = options.clock.AddDays(1);
    Run(
        [&](Driver& game)
        {
            ASSERT_TRUE(isOffered(game));
            EXPECT_THAT(game.TextOf("StarterKit/Timer/Label"), testing::MatchesRegex("[0-9]+:[0-5][0-9]:[0-5][0-9]"));
            game.TapWhenReady("StarterKit/Close");
            game.Until("StarterKitTimer/Open", 3);
        });
}

TEST_F(Monetization, RewardedLevelsCountedAcrossRestartsOfferTheDealAtTheNextEvenLevel)
{
    home.SetRemoteConfig(R"({"offer_disable_banner_levels_completed_for_show": "2"})");
    // Finishes the current level and goes on into the next, where the offer is decided.
    const auto playIntoNextLevel = [](Driver& game)
    {
        Autoplay::Play(game, 1);
        Autoplay::Enter(game);
    };
    using Offer = Shop::UISpecialOffer1Screen;
    Run(
        [&](Driver& game)
        {
            ReachMenu(game, 1, 4);
            Autoplay::Enter(game);
            playIntoNextLevel(game);
            EXPECT_FALSE(Offer::IsActive());
            // One finished level of the 2 required is counted and stored, so the offer stays
            // silent in level 5.
            EXPECT_EQ(game.Pref("_offer_disable_banner_levels_completed_for_show"), 1);
        });
    Run(
        [&](Driver& game)
        {
            // Takes up level 5 again. Finishing it brings the stored count from 1 to 2, so the
            // offer starts on entering 1_6 and the count returns to 0.
            ReachMenu(game, 1, 5);
            Autoplay::Enter(game);
            playIntoNextLevel(game);
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_6");
            EXPECT_TRUE(Offer::IsActive());
            EXPECT_EQ(game.Pref("_offer_disable_banner_levels_completed_for_show"), 0);
        });
}

/// A remote value of the level-start offer that an interstitial arms, and the level whose end shows that interstitial.
struct InterstitialOfferRule
{
    // Also serves as the name of the test case, so it must be unique and consist of letters,
    // digits and underscores.
    const char* key;
    const char* value;
    int levelWithAd;
};

// GoogleTest finds this through the argument's namespace and prints the key in its messages rather
// than the bytes of the struct.
void PrintTo(const InterstitialOfferRule& rule, std::ostream* out)
{
    *out << rule.key;
}

class InterstitialOffers : public Monetization, public testing::WithParamInterface<InterstitialOfferRule>
{
};

TEST_P(InterstitialOffers, AnInterstitialArmsTheOfferForTheSixthLevel)
{
    const InterstitialOfferRule& rule = GetParam();
    // Doubled braces stand for single ones in the format, the two empty pairs take key and value.
    // The third rule gives {"start_interstitial_level": "1_1",
    // "offer_disable_banner_delay_time_for_show": "10"}.
    home.SetRemoteConfig(fmt::format(R"({{"start_interstitial_level": "1_1", "{}": "{}"}})", rule.key, rule.value));
    Run(
        [&](Driver& game)
        {
            const auto playIntoNextLevel = [&game]
            {
                Autoplay::Play(game, 1);
                Autoplay::Enter(game);
            };
            ReachMenu(game, 1, rule.levelWithAd);
            Autoplay::Enter(game);
            playIntoNextLevel();
            ASSERT_EQ(home.CallCount("ads", "show_interstitial"), 1);
            // Reached by the rule with the delay, whose advertisement follows level 4. The offer
            // has to wait in level 5; after 10 * 60 seconds, the 10 minutes of its value,
            // finishing that level leads to 1_6. The other rules play level 5 and arrive there
            // directly.
            if (LevelPlay::CurrentLevel()->LevelIndex == 5)
            {
                EXPECT_FALSE(Shop::UISpecialOffer1Screen::IsActive()) << "not before the delay";
                game.MoveClock(10 * 60);
                playIntoNextLevel();
            }
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_6");
            EXPECT_TRUE(Shop::UISpecialOffer1Screen::IsActive());
        });
}

INSTANTIATE_TEST_SUITE_P(
    , InterstitialOffers,
    testing::Values(InterstitialOfferRule{"offer_disable_banner_inters_completed_for_show", "1", 5},
                    InterstitialOfferRule{"offer_disable_banner_show_after_first_inter", "true", 5},
                    InterstitialOfferRule{"offer_disable_banner_delay_time_for_show", "10", 4}),
    [](const auto& test) { return std::string(test.param.key); });

// Checks that visible texts and buttons end above the banner's upper edge. It first waits for the
// layout to settle, and `place` names the screen in a failure.
void ExpectBannerCoversNothing(Driver& game, std::string_view place)
{
    game.Wait(1.5f);
    const float bannerTop = Sight::RectOf(game.Until("AdBanner/Strip")).Min().y;
    std::vector<const GameObject*> objects;
    for (const Sight::ShownText& text : Sight::Texts())
        objects.push_back(text.object);
    // `FindObjectsOfType` also returns buttons that are not on show, so these are filtered out
    // before they are measured.
    for (const Button* button : FindObjectsOfType<Button>())
        if (Sight::IsVisible(button->Owner()))
            objects.push_back(button->Owner());

    for (const GameObject* object : objects)
    {
        const Rect rect = Sight::RectOf(object);
        // Whatever is taller than half the screen counts as a backdrop and may reach under the
        // banner: on a screen 1000 high, that is anything above 500.
        const bool isBackdrop = rect.size.y > game.ScreenSize().y / 2;
        // Objects that begin below the lower edge are parked out of sight and cannot be covered.
        const bool isOnScreen = rect.Min().y < game.ScreenSize().y;
        if (isOnScreen && !isBackdrop && !object->Path().starts_with("AdBanner"))
        {
            EXPECT_LE(rect.Max().y, bannerTop) << place << ": " << object->Path();
        }
    }
}

TEST_F(Monetization, TheBannerMovesTheLayoutAndCoversNothing)
{
    static constexpr int MostDialogueTaps = 30;
    home.SetRemoteConfig(R"({"ads_show_banner": "true", "ads_banner_min_level": "1_1"})");
    Run(
        [](Driver& game)
        {
            // The vertical position of the wheel's centre, not its size. It serves as the measure
            // of how far the layout has moved.
            const auto wheelHeight = [&game] { return Sight::RectOf(game.Find("Wheel/Plate")).Center().y; };
            EnterLevel(game);
            EXPECT_FALSE(game.Sees("AdBanner/Strip"));
            const float withoutBanner = wheelHeight();
            Autoplay::Play(game, 1);
            Autoplay::Enter(game);
            // With y growing downwards, a layout that moves up gives a positive difference. It
            // must match the height of the strip to within 4 units.
            EXPECT_NEAR(withoutBanner - wheelHeight(), Sight::RectOf(game.Until("AdBanner/Strip")).size.y, 4);
            ExpectBannerCoversNothing(game, "level");

            // The first pair is written out so that the element type can be deduced; the braced
            // ones are then converted to it.
            for (const auto& [open, close] : {std::pair("TopBar/Coins", "Shop/Close"),
                                              {"TopBar/OpenSettings", "Settings/Close"},
                                              {"TopBar/OpenDiary", "Diary/Close"}})
            {
                game.TapWhenReady(open);
                game.Until(close);
                ExpectBannerCoversNothing(game, open);
                Dismiss(game, close);
            }
            Autoplay::Play(game, 1);
            game.Until("LevelEnd/Continue");
            ExpectBannerCoversNothing(game, "level end");
            Autoplay::Enter(game);
            game.TapWhenReady("ToLocation");
            // The upgrade that the way into this level bought is talked about once the player is back on the location.
            const auto inDialogue = [&game] { return game.CanTap("Narrative/Backdrop"); };
            // The dialogue's length is not fixed, so the loop taps until no backdrop accepts a tap
            // for 2 seconds. The limit of 30 keeps an endless dialogue from hanging the test.
            for (int taps = 0; taps < MostDialogueTaps && game.StepUntil(inDialogue, 2); ++taps)
            {
                game.Tap("Narrative/Backdrop");
                game.Wait(0.7f);
            }
            ExpectBannerCoversNothing(game, "location");
            game.TapWhenReady("OpenSettings");
            game.TapWhenReady("Settings/Menu");
            game.Until("Menu/Play");
            ExpectBannerCoversNothing(game, "menu");
        });
}

TEST_F(Monetization, AnOfferPutsTheBannerAsideWithoutMovingTheLayout)
{
    home.SetRemoteConfig(R"({"ads_show_banner": "true", "ads_banner_min_level": "1_1"})");
    Run(
        [](Driver& game)
        {
            const auto wheelHeight = [&game] { return Sight::RectOf(game.Find("Wheel/Plate")).Center().y; };
            EnterLevel(game);
            Autoplay::Play(game, 1);
            Autoplay::Enter(game);
            game.Until("AdBanner/Strip");
            const float withBanner = wheelHeight();

            Shop::UISpecialOffer1Screen::Instance()->Show();
            game.Until("Special/Close");
            game.Wait(1);
            EXPECT_FALSE(game.Sees("AdBanner/Strip"));
            // Compared exactly, since hiding the strip must leave its room reserved. Any shift
            // would make the level jump when the offer opens and again when it closes.
            EXPECT_EQ(wheelHeight(), withBanner);
            Dismiss(game, "Special/Close");
            game.Until("AdBanner/Strip", 2);
            EXPECT_EQ(wheelHeight(), withBanner);
        });
}

// One way to an interstitial: the remote value that enables it and the player's action that
// triggers it.
struct InterstitialRule
{
    // Used twice: as the name of the test case and as the text to be found among the analytics
    // events.
    const char* placement;
    const char* key;
    const char* value;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*act)(Driver& game);
};

void PrintTo(const InterstitialRule& rule, std::ostream* out)
{
    *out << rule.placement;
}

void Visit(Driver& game, std::string_view open, std::string_view close)
{
    game.TapWhenReady(open);
    Dismiss(game, close);
}

void PlayIntoNextLevel(Driver& game)
{
    Autoplay::Play(game, 1);
    Autoplay::Enter(game);
}

// The test performs `act` once before the value is set and once after. A row that asks for 2 uses
// therefore counts the earlier one as well, and the second use reaches the limit. This also means
// an action must be repeatable within one run: `Visit` closes what it opened, and
// `UnsolvedWords().front()` is a different word once the first is solved.
const InterstitialRule InterstitialRules[] = {
    {"interstitial_close_book", "ads_inter_book_closed_start_delay_inter_s", "60",
     [](Driver& game) { Visit(game, "TopBar/OpenDiary", "Diary/Close"); }},
    {"interstitial_solved_words", "ads_inter_solved_word_count", "2",
     [](Driver& game) { LevelPlay::Spell(game, LevelPlay::UnsolvedWords().front()); }},
    {"interstitial_shuffle", "ads_inter_shuffle_count", "2", Monetization::Shuffle},
    {"interstitial_booster_use", "ads_inter_use_booster_count", "2",
     [](Driver& game) { game.TapWhenReady("NextLetter/Button"); }},
    {"interstitial_from_min", "ads_inter_from_minimize_start_day", "3",
     [](Driver& game)
     {
         // Leaving and returning at once, as when the game is minimised; the days required have
         // already been added to the clock.
         game.Pause();
         game.Resume();
     }},
    {"interstitial_open_extra", "ads_inter_open_extrawords_delay_s", "60",
     [](Driver& game) { Visit(game, "HelpButtons/ExtraWords/Button", "ExtraWordsScreen/Close"); }},
    {"interstitial_open_achiev", "ads_inter_open_achievments_delay_s", "60",
     [](Driver& game) { Visit(game, "TopBar/Achievements", "AchievementsLoader/Close"); }},
    {"interstitial_swipe_to_game", "ads_inter_swipe_to_game_min_day", "3",
     [](Driver& game) { Visit(game, "ToLocation", "ToLevel"); }},
    {"interstitial_level_start", "ads_interstitial_level_start_day_min", "3", PlayIntoNextLevel},
    {"interstitial_level_end", "start_interstitial_level", "1_1", PlayIntoNextLevel}};

class Interstitials : public Monetization, public testing::WithParamInterface<InterstitialRule>
{
};

TEST_P(Interstitials, ShowOnlyOnceTheirRemoteValueIsSet)
{
    home.SetPref("_session_number", 5);
    // The first two values open achievements and the swipe rule from the first level on, so these
    // rows can be played in the fifth. The daily event is moved to 9_1, far beyond the levels
    // reached here.
    home.SetRemoteConfig(R"({"first_level_with_achievements": "1_1", "ads_inter_swipe_to_game_min_level": "1_1",)"
                         R"( "daily7_activated_level": "9_1"})");
    Run(
        [this](Driver& game)
        {
            const InterstitialRule& rule = GetParam();
            EnterLevel(game);
            // Meets the minimum of 3 days and the 60 second delays before the first action. The
            // remote value is then the only condition missing, and the count of 0 below can be put
            // down to it alone.
            game.MoveClock(3 * Day);
            rule.act(game);
            game.Wait(3);
            EXPECT_EQ(home.CallCount("ads", "show_interstitial"), 0);

            // Set while the game runs, so the rule must read the value when the action happens
            // rather than once at the start.
            App::RemoteConfigController::SetValue(rule.key, rule.value);
            rule.act(game);
            game.Wait(6);
            // Exactly one: the action made before the value was set must not be made up for later.
            EXPECT_EQ(home.CallCount("ads", "show_interstitial"), 1);
            EXPECT_THAT(Json(home.Calls("analytics", "event")).dump(), testing::HasSubstr(rule.placement));
        });
}

INSTANTIATE_TEST_SUITE_P(, Interstitials, testing::ValuesIn(InterstitialRules),
                         [](const auto& test) { return test.param.placement; });
} // namespace
} // namespace VELKO
