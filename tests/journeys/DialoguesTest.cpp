#include "app/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "modes/events/SpecialZooModeController.h"
#include "story/narrative/LocationsNarrativesManager.h"
#include "story/narrative/NarrativeController.h"
#include "support/Journey.h"

namespace VELKO::Story
{
namespace
{
class Dialogues : public Journey
{
protected:
    Dialogues() { options.scene = "Dialogues"; }

    void Play(const std::function<void(Driver&)>& life)
    {
        Run(
            [&](Driver& game)
            {
                App::LocalizationManager::Initialize();
                GameStateController::Instance()->Initialize();
                game.Wait(0.1f);
                life(game);
            });
    }

    static void Say(const std::string& text, bool waitHide, Action callback)
    {
        NarrativeController::ShowLocationNarrative(ENarrativeType::L1Anna1, ENarrativeCharacter::Anna, text, 1,
                                                   waitHide, true, std::move(callback));
    }

    /// Taps on, and gives each question this answer, until the layer is off. Returns who spoke in turn.
    static std::vector<std::string> Read(Driver& game, const std::string& answer)
    {
        std::vector<std::string> speakers;
        for (int taps = 0; taps < 100 && IsUp(); ++taps)
        {
            game.Wait(0.3f);
            if (game.Sees("NameTag") && (speakers.empty() || speakers.back() != game.TextOf("NameTag")))
                speakers.push_back(game.TextOf("NameTag"));
            if (game.CanTap(answer))
                game.Tap(answer);
            else
                game.Tap(Vec2(270, 200));
        }
        return speakers;
    }

    static bool IsUp() { return GameStateController::Instance()->InNarrative; }
};

TEST_F(Dialogues, ATapFinishesTheTypingAndTheNextTurnsThePage)
{
    Play(
        [](Driver& game)
        {
            int calls = 0;
            Say(" The first page, which takes a while to type. | The second. ", true, [&] { ++calls; });
            game.Wait(0.4f);
            game.Tap("Backdrop");
            game.Wait(1);
            EXPECT_EQ(game.TextOf("Message"), "The first page, which takes a while to type.");
            game.Tap("Backdrop");
            game.Wait(2);
            EXPECT_EQ(game.TextOf("Message"), "The second.");
            game.Tap("Backdrop");
            EXPECT_EQ(calls, 0);
            game.Wait(2);
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(IsUp());
            EXPECT_FALSE(game.Sees("Backdrop"));
        });
}

TEST_F(Dialogues, TheEndOfOneDialogueLeavesItsSuccessorAlone)
{
    Play(
        [](Driver& game)
        {
            for (const float delay : {-1.0f, 0.1f, 0.5f, 0.62f})
            {
                SCOPED_TRACE(delay);
                int calls = 0;
                const Action second = [&] { Say("Second", true, [&] { ++calls; }); };
                Say("First", false, delay < 0 ? second : Action([&] { Tweens::Delay(nullptr, delay, second); }));
                game.Wait(2);
                game.Tap("Backdrop");
                game.Wait(3);
                ASSERT_TRUE(IsUp());
                EXPECT_EQ(game.TextOf("Message"), "Second");
                Read(game, "Yes");
                EXPECT_EQ(calls, 1);
            }
        });
}

TEST_F(Dialogues, AReplacedDialogueNeverCallsBack)
{
    Play(
        [](Driver& game)
        {
            std::string calls;
            Say("First", true, [&] { calls += "first"; });
            game.Wait(2);
            Say("Second", true, [&] { calls += "second"; });
            Read(game, "Yes");
            EXPECT_EQ(calls, "second");
        });
}

TEST_F(Dialogues, AChainGoesOnOnlyAfterAYesAndCallsBackOnce)
{
    Play(
        [](Driver& game)
        {
            using Speakers = std::vector<std::string>;
            const std::pair<std::string, Speakers> cases[] = {{"Yes", {"Andres", "Jim", "Batty", "Anna"}},
                                                              {"No", {"Andres"}}};
            for (const auto& [answer, speakers] : cases)
            {
                int calls = 0;
                LocationsNarrativesManager::GetUpgradeNarrative(8, Levels::EUpgradeItem::Third,
                                                                Levels::EUpgradeState::Third)([&] { ++calls; });
                EXPECT_EQ(Read(game, answer), speakers);
                EXPECT_EQ(calls, 1);
            }
        });
}

TEST_F(Dialogues, AnAnswerWithoutALabelHasNoButtonAndATipNoName)
{
    Play(
        [](Driver& game)
        {
            NarrativeController::ShowFirstAdsInter();
            game.Wait(5);
            EXPECT_FALSE(game.Sees("No"));
            Read(game, "Yes");
            NarrativeController::ShowFirstShuffle();
            EXPECT_TRUE(Read(game, "Yes").empty());
            EXPECT_FALSE(IsUp());
        });
}

TEST_F(Dialogues, ASceneWithoutALayerEndsEachDialogueAtOnce)
{
    options.scene = "L5_Empty";
    Play(
        [](Driver& game)
        {
            int calls = 0;
            std::optional<ENarrativeAnswer> answer;
            NarrativeController::ShowFirstShuffle([&] { ++calls; });
            NarrativeController::ShownL1Anna2([&] { ++calls; });
            NarrativeController::ShowFirstAdsInter([&](ENarrativeAnswer given) { answer = given; });
            NarrativeController::HideNarrativeCharacter([&] { ++calls; });
            EXPECT_EQ(calls, 3);
            EXPECT_EQ(answer, ENarrativeAnswer::NO);
            game.Wait(1);
            EXPECT_FALSE(IsUp());
        });
}

TEST_F(Dialogues, EveryRepairsDialogueHasItsTextsAndEnds)
{
    Play(
        [](Driver& game)
        {
            int played = 0;
            int ended = 0;
            for (const int location : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1001, 1002, 1003})
                for (const auto item : EnumValues<Levels::EUpgradeItem>())
                    for (const auto state : EnumValues<Levels::EUpgradeState>())
                        if (const auto dialogue =
                                LocationsNarrativesManager::GetUpgradeNarrative(location, item, state))
                        {
                            ++played;
                            dialogue([&] { ++ended; });
                            Read(game, "Yes");
                        }
            EXPECT_EQ(played, 70);
            EXPECT_EQ(ended, played);
            EXPECT_TRUE(game.Stats().missing.empty());
        });
}
/// The episodes of the zoo that have been started, and what Josephine says when one more starts.
class ZooInvitation : public Dialogues, public testing::WithParamInterface<std::pair<const char*, const char*>>
{
};

// Each episode of the zoo follows a storm, but only the first is news.
TEST_P(ZooInvitation, TellsOfTheStormAsNewsOnlyOnce)
{
    home.SetPref("_special_zoo_used_events", GetParam().first);
    Play(
        [](Driver& game)
        {
            Modes::SpecialZooModeController::Instance();
            ASSERT_TRUE(Modes::SpecialZooModeController::ShowNarrativeForStart(false, true, true));
            game.Wait(0.4f);
            game.Tap("Backdrop");
            game.Wait(1);
            EXPECT_EQ(game.TextOf("Message"),
                      App::LocalizationManager::GetLocalization(GetParam().second, App::ELocalizationGroup::Narrative));
        });
}

INSTANTIATE_TEST_SUITE_P(, ZooInvitation,
                         testing::Values(std::pair{"[1]", "Narrative_Special_Zoo_Activation"},
                                         std::pair{"[1,2]", "Narrative_Special_Zoo_Again"}),
                         [](const auto& info) { return std::string(info.index == 0 ? "First" : "Later"); });
} // namespace
} // namespace VELKO::Story
