/*
 * Drives the whole game from launch through consent, menu, settings and scene changes, and checks
 * what the player sees together with what gets stored and sent. Each test prepares stored
 * preferences and service behaviour on `home`, then hands `Run` a callback that plays through a
 * `Driver`. A second `Run` in the same test stands for a restart: `home` keeps its preferences and
 * recorded calls in between, so preparation has to come before the `Run` it is meant for. Results
 * are read from the screen, from raised actions, from stored preferences or from the calls
 * recorded for a service.
 */
#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "app/scenes/ScenesController.h"
#include "driver/Sight.h"
#include "engine/input/Keyboard.h"
#include "engine/resources/Content.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/GameConstants.h"
#include "foundation/screens/FadeScreenController.h"
#include "foundation/vocabulary/ELanguage.h"
#include "platform/services/LinkService.h"
#include "screens/dialogs/MessageDialogUI.h"
#include "support/Bounded.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{

using App::ApplicationController;

class Shell : public Journey
{
protected:
    // Stores the consent as already given, so the boot goes straight on to the menu. It has to be
    // called before `Run`, because the boot decides whether to ask.
    void SkipConsent() { home.SetPref("_gdpr_accept", 1); }

    // Reads the address out of the newest recorded "open" call. With no call yet it returns an
    // empty string, so a matcher fails with a readable message instead of `back()` being called on
    // an empty list.
    std::string LastLink() const
    {
        const auto calls = home.Calls("links", "open");
        return calls.empty() ? "" : calls.back()["url"].get<std::string>();
    }
};

/// Records the actions that are raised while it lives.
struct Heard : Object
{
    // The handler captures `this`, which is also the subscriber it is registered under, so an
    // instance must stay at one address while it listens. Actions raised before construction are
    // not counted, which is why tests create it first thing in a run.
    Heard()
    {
        GameEventsManager::onHappenedGlobalAction.Add(this, [this](EGameAction action, const ActionData&)
                                                      { actions.push_back(action); });
    }

    auto Times(EGameAction action) const { return std::ranges::count(actions, action); }

    std::vector<EGameAction> actions;
};

// The first run answers the consent, the second starts from the same stored data and must reach
// the menu without being asked. If the question came back, "Menu/Play" would stay out of reach and
// `StepUntil` would return false.
TEST_F(Shell, BootsThroughConsentToTheMenuAndAsksOnlyOnce)
{
    Run(
        [&](Driver& game)
        {
            const Heard heard;
            game.Wait(0.6f);
            // The pattern accepts 18%, 19% and 20%, which leaves room for a little timing
            // difference after 0.6 seconds.
            EXPECT_THAT(game.TextOf("Loading/Progress"), testing::MatchesRegex("(1[89]|20)%"));

            game.TapWhenReady("Consent/Privacy");
            // Reading the policy is not an answer. The session must still count as the first, the
            // menu stays blocked and App_Start is held back until Accept is tapped.
            EXPECT_THAT(LastLink(), testing::MatchesRegex("file:///.*/privacy/en[.]html"));
            EXPECT_TRUE(ApplicationController::IsFirstSession());
            EXPECT_FALSE(game.CanTap("Menu/Play"));
            EXPECT_EQ(heard.Times(EGameAction::App_Start), 0);

            game.TapWhenReady("Consent/Accept");
            game.UntilGone("Consent/Accept");
            EXPECT_EQ(heard.Times(EGameAction::App_Start), 1);
            EXPECT_EQ(heard.Times(EGameAction::Gdpr_Accept), 1);
        });
    Run(
        [](Driver& game)
        {
            EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Menu/Play"); }));
            EXPECT_FALSE(ApplicationController::IsFirstSession());
            EXPECT_FALSE(ApplicationController::IsNewVersion());
        });
}

TEST_F(Shell, SilentServicesOnlyDelayTheBoot)
{
    SkipConsent();
    home.SetBehaviour(R"({"start_up": {"silent": true}, "ads": {"silent": true}})");
    Run(
        [](Driver& game)
        {
            game.Wait(3.4f);
            EXPECT_TRUE(game.Sees("Loading/Progress"));
            game.Until("Menu/Play", 2);
        });
}

TEST_F(Shell, TheNewDayIsAnnouncedOnceThereIsARootToHearIt)
{
    SkipConsent();
    Run(
        [](Driver& game)
        {
            const Heard heard;
            game.Wait(1);
            // One second in, the game is still loading, and an App_Open raised now would come too
            // early for its listeners.
            EXPECT_EQ(heard.Times(EGameAction::App_Open), 0);
            game.Until("Menu/Play");
            EXPECT_EQ(heard.Times(EGameAction::OpenGameInNewDay), 1);

            // The first absence stays at a minute, the second returns a full day earlier than it
            // left. App_Open counts the launch and both returns, 1 + 2 = 3. A clock set back gives
            // a different day but not a later one, so OpenGameInNewDay stays at 1 while
            // OpenGameInDiffDay reaches 2.
            for (const double seconds : {60.0, -86400.0})
            {
                game.Pause();
                game.MoveClock(seconds);
                game.Resume();
            }
            EXPECT_EQ(heard.Times(EGameAction::App_Open), 3);
            EXPECT_EQ(heard.Times(EGameAction::OpenGameInNewDay), 1);
            EXPECT_EQ(heard.Times(EGameAction::OpenGameInDiffDay), 2);
        });
}

TEST_F(Shell, ASceneChangeRefusesAnotherUntilTheNewSceneIsActiveUnderTheCover)
{
    SkipConsent();
    Run(
        [](Driver& game)
        {
            using App::ScenesController;
            game.Until("Menu/Play");
            // Derives from `Object` because it serves as the subscriber of `sceneLoaded`.
            struct Arrivals : Object
            {
                std::vector<std::pair<std::string, std::int64_t>> scenes;
                // Overwritten by each arrival, so after a change it tells about the last scene
                // loaded and not about the empty one in between.
                bool coveredOnArrival = false;
            } arrivals;
            SceneManager::sceneLoaded.Add(&arrivals,
                                          [&](Scene* scene, ELoadSceneMode)
                                          {
                                              // The frame number is kept to prove that the empty
                                              // scene and the menu arrive in different frames.
                                              arrivals.scenes.emplace_back(scene->Name(), Time::FrameCount());
                                              const auto fade = Screens::FadeScreenController::Instance();
                                              arrivals.coveredOnArrival =
                                                  fade && fade->GetComponent<Canvas>()->IsEnabled();
                                          });

            ScenesController::LoadMenu();
            game.Step();
            // Asked for while the menu is still on its way, so it must be refused: the two
            // arrivals below are the empty scene and the menu, with no loading scene among them.
            ScenesController::LoadLoading();
            ASSERT_TRUE(game.StepUntil([] { return !ScenesController::IsLoading(); }));
            // An assertion that stops the test, since the next lines index both entries.
            ASSERT_EQ(arrivals.scenes.size(), 2u);
            EXPECT_EQ(arrivals.scenes[0].first, "L5_Empty");
            EXPECT_EQ(arrivals.scenes[1].first, "L1_Menu");
            EXPECT_GT(arrivals.scenes[1].second, arrivals.scenes[0].second);
            // The menu takes the cover away itself once it shows.
            EXPECT_TRUE(arrivals.coveredOnArrival);
            EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Menu/Play"); }));

            // A scene that does not take the cover away stays covered; a scene without a name only warns.
            ScenesController::LoadScene(App::EScene::EMPTY, true, true);
            EXPECT_TRUE(ScenesController::IsLoading());
            ASSERT_TRUE(game.StepUntil([] { return !ScenesController::IsLoading(); }));
            // Gives a fade-out time to run, so that a cover still enabled afterwards has really
            // been left in place.
            game.Wait(3);
            EXPECT_TRUE(Screens::FadeScreenController::Instance()->GetComponent<Canvas>()->IsEnabled());
            // This call passes false where the one before passed true, yet `ManualFadeout` must
            // still read true: a refused load leaves the state of the last real one alone.
            ScenesController::LoadScene(App::EScene::NONE, true, false);
            EXPECT_FALSE(ScenesController::IsLoading());
            EXPECT_TRUE(App::CrossSceneController::ManualFadeout);
            // Two arrivals came from the menu change and two from loading EMPTY, which also passes
            // through the empty scene. The refused call adds none.
            EXPECT_EQ(arrivals.scenes.size(), 4u);
        });
}

// Sound is tapped once and music twice, so after the restart music must be ticked again and sound
// must not. This tells a stored switch from one that merely changed on screen.
TEST_F(Shell, SwitchesAreStoredAndLinksOpen)
{
    SkipConsent();
    Run(
        [&](Driver& game)
        {
            game.TapWhenReady("OpenSettings");
            game.TapWhenReady("Settings/Sound");
            game.TapWhenReady("Settings/Music");
            game.TapWhenReady("Settings/Music");
            EXPECT_FALSE(game.Sees("Settings/Menu"));

            game.TapWhenReady("Settings/Contact");
            EXPECT_THAT(LastLink(), testing::HasSubstr("?subject=Tallowfern%20feedback&body=Hello"));
            // Holds all analytics events, not just mails; the projection in the count picks out
            // "SendEmail" by its event name.
            const auto mails = home.Calls("analytics", "event");
            EXPECT_EQ(std::ranges::count(mails, Json("SendEmail"), [](const Json& call) { return call["event"]; }), 1);
            game.TapWhenReady("Settings/Share");
            EXPECT_EQ(home.CallCount("sharing", "share"), 1);
        });
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("OpenSettings");
            game.Until("Settings/Music/Tick");
            EXPECT_FALSE(game.Sees("Settings/Sound/Tick"));
        });
}

TEST_F(Shell, ALinkThatOpensNothingSaysSoAndWhereItLeads)
{
    home.SetBehaviour(R"({"links": {"fail": true}})");
    Run(
        [](Driver& game)
        {
            constexpr const char* Toast = "Messages/Toast/Label";
            // Waits for the previous toast to go before tapping. Otherwise `Until` would be
            // satisfied by the old message and its text would be returned as the answer to the new
            // tap.
            const auto say = [&game](const char* button)
            {
                game.UntilGone(Toast, 5);
                game.TapWhenReady(button);
                game.Until(Toast, 1);
                return game.TextOf(Toast);
            };

            // Without a browser the policy opens over the consent, which waits for its answer.
            EXPECT_THAT(say("Consent/Privacy"), testing::MatchesRegex(".* /.*/privacy/en[.]html"));
            game.Until("PrivacyPolicy/Policy", 2);
            EXPECT_THAT(game.TextOf("PrivacyPolicy/Policy"), testing::HasSubstr("\n\nWhat the game keeps\n• Your"));
            game.Wait(1);
            // Escape has to close only the policy on top. The consent beneath must survive it, as
            // the next tap on Accept shows.
            game.Press(Keyboard::Escape);
            game.UntilGone("PrivacyPolicy/Policy", 3);
            game.TapWhenReady("Consent/Accept");

            game.TapWhenReady("OpenSettings");
            EXPECT_EQ(say("Settings/Contact"),
                      Format(Localization::Get("Message_MailUnopened"), App::RemoteConfigValues::mail_support()));
            EXPECT_EQ(say("Settings/Share"), Localization::Get("Message_ShareUnavailable"));
            EXPECT_EQ(say("Settings/Rate"),
                      Format(Localization::Get("Message_LinkUnopened"), GameConstants::RateUrl()));
            say("Settings/Privacy");
            game.Until("PrivacyPolicy/Policy", 2);
            game.TapWhenReady("PrivacyPolicy/Close");
            game.UntilGone("PrivacyPolicy/Policy", 3);
            EXPECT_TRUE(game.CanTap("Settings/Close"));
        });
}

/// The mail to the makers and the privacy policy speak the player's language.
TEST_F(Shell, TheMailAndThePolicyAreInThePlayersLanguage)
{
    // `locale` goes into the stored preference and `language` into the run's options; the rest is
    // the expected mail text after unescaping.
    struct Case
    {
        ELanguage locale;
        std::string language;
        std::string subject;
        std::string body;
    };
    const std::vector<Case> cases{{ELanguage::English, "en", "Tallowfern feedback", "Hello!\r\nMy question is: "},
                                  {ELanguage::Russian, "ru", "Отзыв о Таллоуферне", "Здравствуйте!\r\nМой вопрос: "},
                                  {ELanguage::Spanish, "es", "Opinión sobre Tallowfern", "¡Hola!\r\nMi pregunta es: "}};
    for (const Case& test : cases)
    {
        options.language = test.language;
        // `home` lives on through the loop, so the consent accepted in the previous pass has to be
        // withdrawn or "Consent/Privacy" would not appear.
        home.SetPref("_gdpr_accept", 0);
        home.SetPref("_locale", ToInt(test.locale));
        Run(
            [&](Driver& game)
            {
                game.TapWhenReady("Consent/Privacy");
                const std::string consentPage = LastLink();
                game.TapWhenReady("Consent/Accept");
                game.TapWhenReady("OpenSettings");
                game.TapWhenReady("Settings/Privacy");
                EXPECT_EQ(LastLink(), consentPage);
                EXPECT_THAT(LastLink(), testing::EndsWith("/privacy/" + test.language + ".html"));
                const std::string path = UnescapeUrl(LastLink().substr(std::string_view("file://").size()));
                EXPECT_THAT(Content::Read("privacy/" + test.language + ".html").value_or(""),
                            testing::HasSubstr("lang=\"" + test.language + "\""));
                EXPECT_TRUE(Content::Holds(path)) << path;

                game.TapWhenReady("Settings/Contact");
                const std::string mail = LastLink();
                // Takes the value between "name=" and the next '&'. In "?subject=A&body=B" the
                // subject starts at 1 + 7 + 1 = 9 and ends before the '&' at 10. For the last
                // parameter `find` gives `npos`, and the resulting huge length makes `substr` run
                // to the end. Unescaping comes last, so an escaped '&' inside a value does not cut
                // it short.
                const auto query = [&](const std::string& name)
                {
                    const auto from = mail.find(name + "=") + name.size() + 1;
                    return UnescapeUrl(mail.substr(from, mail.find('&', from) - from));
                };
                EXPECT_EQ(query("subject"), test.subject) << mail;
                EXPECT_EQ(query("body"), test.body) << mail;
            });
    }
}

TEST_F(Shell, ALanguageChangeAsksFirstAndKeepsAllButTheProgress)
{
    SkipConsent();
    home.SetPref("_coins", 70);
    home.SetPref("en_scores", std::string(R"({"1":4})"));
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("OpenSettings");
            game.TapWhenReady("Settings/Music");
            game.TapWhenReady("Settings/Login");
            game.TapWhenReady("Settings/Like");
            game.UntilGone("Settings/Like");
            // Both rewards are read from the remote values rather than written out, so the test
            // holds when these amounts change.
            const int coins =
                70 + App::RemoteConfigValues::coins_for_fb_login() + App::RemoteConfigValues::coins_for_fb_like_page();
            EXPECT_EQ(game.Pref("_coins"), coins);

            game.TapWhenReady("Settings/Spanish");
            game.TapWhenReady("LoseProgress/Cancel");
            game.UntilGone("LoseProgress/Cancel");
            // A missing preference reads as null. Cancel must leave the scores in place; after
            // Accept the same check must find them gone.
            EXPECT_FALSE(game.Pref("en_scores").is_null());

            game.TapWhenReady("Settings/Spanish");
            game.TapWhenReady("LoseProgress/Accept");
            game.UntilGone("Settings/Close");
            game.TapWhenReady("OpenSettings");
            game.Until("Settings/Spanish/Check");

            EXPECT_EQ(game.TextOf("Menu/Play"), "Jugar");
            EXPECT_TRUE(game.Pref("en_scores").is_null());
            EXPECT_EQ(game.Pref("_coins"), coins);
            EXPECT_EQ(game.Pref("_settings_music"), 0);
            EXPECT_FALSE(game.Sees("Settings/Like"));
            EXPECT_FALSE(game.Sees("Settings/LoginReward"));
        });
}

TEST_F(Shell, ALanguageChangeSurvivesALongAbsenceWhileTheMenuReloads)
{
    SkipConsent();
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("OpenSettings");
            // A language tapped as the settings close: the question stays open over the menu alone.
            game.Until("Settings/Spanish");
            game.Wait(1);
            // The point is taken while the settings are open and at rest, because the button can
            // no longer be looked up reliably once they start to close.
            const Vec2 spanish = *Sight::TapPoint(game.Find("Settings/Spanish"));
            game.Tap("Settings/Close");
            game.Tap(spanish);
            game.TapWhenReady("LoseProgress/Accept");
            // Away at any moment of the reload, and back after long enough for a new session.
            const auto awayAndBack = [&game]
            {
                game.Pause();
                game.MoveClock(GameEventsManager::SESSIONS_DELAY + 1);
                game.Resume();
                game.Step();
            };
            // The first absence is made unconditionally: right after Accept the old menu may still
            // be tappable, which would end the loop below before it began.
            awayAndBack();
            RepeatWhile(
                "reloading in Spanish", 3600, [&game] { return !game.CanTap("Menu/Play"); }, awayAndBack);
            EXPECT_EQ(game.TextOf("Menu/Play"), "Jugar");
        });
}

// The first answer opens the second dialog from inside its own callback, so the dialog must not
// close or clear what that callback has just shown.
TEST_F(Shell, ADialogButtonAnswersOnceAndMayShowTheNextDialog)
{
    SkipConsent();
    Run(
        [](Driver& game)
        {
            using Key = App::ELocalizationItem;
            game.Until("Menu/Play");
            const auto dialog = Screens::MessageDialogUI::Instance();
            int answers = 0;
            dialog->Show(Key::GdprMessage, [&] { dialog->Show(Key::WinTitle, [&] { ++answers; }); });
            EXPECT_FALSE(game.Sees("MessageDialog/Cancel"));

            // Two taps answer the two dialogs. The third meets a button that has already answered
            // and must not raise `answers` to 2.
            for (int tap = 0; tap < 3; ++tap)
                game.TapWhenReady("MessageDialog/Ok");
            EXPECT_EQ(answers, 1);
        });
}

} // namespace
} // namespace VELKO
