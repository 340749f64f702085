/*
 * Plays a new profile through the first four story levels in each language and checks what they
 * pay. The journey accepts the consent, subscribes a ledger to the stars event, plays by driver
 * command and enters the fifth level. Coins and stars are then recomputed from the level items and
 * compared with the player's data, the ledger and the labels on screen. The ledger must exist
 * before the first win, as it hears nothing that changed before it subscribed.
 */
#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "driver/Command.h"
#include "driver/LevelPlay.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItem.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using App::ApplicationController;

/// Adds up what the stars total gains and loses while it lives.
struct StarsLedger : Object
{
    // Starts from the present total, so stars owned earlier do not count as gained.
    StarsLedger() : total(ApplicationController::PlayerDataManager()->ScoreCount())
    {
        ApplicationController::PlayerDataManager()->onChangeScore.Add(this, &StarsLedger::OnChange);
    }
    ~StarsLedger() override
    {
        ApplicationController::PlayerDataManager()->onChangeScore.Remove(this, &StarsLedger::OnChange);
    }

    // The event hands over the new total, not the difference. From 3, a count of 5 adds 2 to
    // gained; a count of 1 after that adds 4 to spent.
    void OnChange(int count, bool)
    {
        (count > total ? gained : spent) += std::abs(count - total);
        total = count;
    }

    int total = 0;
    int gained = 0;
    int spent = 0;
};

/// A new player in each of the game's languages, from the consent to the fifth level, by taps and drags alone.
class FirstLevels : public Journey, public testing::WithParamInterface<std::string>
{
protected:
    FirstLevels()
    {
        options.language = GetParam();
        home.SetBehaviour(R"({"ads": {"no_ad": true}})");
    }

    static Json Ask(Driver& game, std::string_view command)
    {
        Json answer = Command::Run(game, command);
        // Throws instead of recording a failure, because the steps after a refused command would
        // run on a game in the wrong state.
        if (answer["ok"] != true)
            throw DriverError(answer.dump());
        return answer;
    }

    static App::PlayerDataManager& Player() { return *ApplicationController::PlayerDataManager(); }
};

} // namespace

TEST_P(FirstLevels, EachLevelPaysItsCoinsAndStarsOnceOnTheWayToTheFifth)
{
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("Consent/Accept");
            game.UntilGone("Consent/Accept");
            game.Until("Menu/Play");
            const StarsLedger ledger;
            // The first coins come with the first game screen.
            EXPECT_EQ(Player().CoinsCount(), 0);

            const Json won = Ask(game, "play 4");
            EXPECT_EQ(won["levels"], Json::parse(R"(["1_1", "1_2", "1_3", "1_4"])"));
            Ask(game, "enter");
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_5");

            int gold = 0;
            int stars = 0;
            Levels::LevelsManager& story = *ApplicationController::SimpleLevelsManager();
            for (int index = 1; index <= 4; ++index)
            {
                const Levels::LevelItem* level = story.GetLevelItem(1, index);
                EXPECT_TRUE(level->IsCompleted()) << index;
                // A negative coins_for_level lets each level pay its own Gold; zero or more
                // replaces it, so 10 configured gives 40 for four levels.
                gold += App::RemoteConfigValues::coins_for_level() < 0 ? level->Gold
                                                                       : App::RemoteConfigValues::coins_for_level();
                stars += level->Score;
            }
            EXPECT_EQ(Player().CoinsCount(), App::RemoteConfigValues::start_coins_count() + gold);
            EXPECT_EQ(ledger.gained, stars);
            // Stars used on the way lower the balance but not the gains: 12 gained and 3 spent
            // must leave 9.
            EXPECT_EQ(Player().ScoreCount(), stars - ledger.spent);
            EXPECT_EQ(game.TextOf("TopBar/Score"), std::to_string(Player().ScoreCount()));
            EXPECT_EQ(game.TextOf("TopBar/Coins"), std::to_string(Player().CoinsCount()));
            EXPECT_EQ(game.TextOf("Gameplay/LevelNumber"), "1-5");
            EXPECT_THAT(game.Stats().missing, testing::IsEmpty());
        });
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstLevels, testing::Values("en", "ru", "es"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace VELKO
