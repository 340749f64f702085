#include "driver/Autoplay.h"

#include "devtools/mode/DevUI.h"
#include "driver/Command.h"
#include "driver/LevelPlay.h"
#include "driver/RulePlay.h"
#include "driver/Sight.h"
#include "foundation/events/GameEventsManager.h"
#include "levels/model/LocationItem.h"
#include "levels/screen/CurrentPlay.h"
#include "levels/screen/LocationScreenManager.h"
#include "modes/lives/SpecialModeLivesController.h"

#include <nlohmann/json.hpp>

namespace VELKO::Autoplay
{
namespace
{
constexpr float Patience = 120;
/// Between two looks at the screen.
constexpr float GlanceSeconds = 0.25f;
/// How long a player waits on a location that offers nothing to tap before trying to leave it.
constexpr float LocationPatience = 10;

/// A button that leads onwards, and when it is worth tapping.
struct Choice
{
    std::string_view target;
    bool (*isWanted)() = nullptr;
};

bool CanRenovate()
{
    return Levels::LocationScreenManager::HasAvailableUpgradesForScore();
}

/// Nothing is left in it: a renovated location that a replayed level ends offers only the way back.
bool IsLocationFinished()
{
    const Levels::LocationItem* location = Levels::CurrentPlay::Location();
    return location && (location->LocationState() == Levels::ELevelState::Completed || location->IsFullComplete());
}

bool IsGreyedOut(std::string_view target)
{
    return std::ranges::all_of(Sight::Matches(target),
                               [](const GameObject* object)
                               {
                                   const auto* widget = object->GetComponent<Selectable>();
                                   // An enabled namesake on another page is out of reach.
                                   return (widget && !widget->IsInteractable()) || !HitTest::FindTapPoint(object);
                               });
}

/// The first of these that a tap would reach is tapped. Closing comes late, so that nothing is left unclaimed.
constexpr Choice Choices[] = {{"Consent/Accept"},
                              {"Narrative/Yes"},
                              {"Narrative/Backdrop"},
                              {"TutorTarget"},
                              {"ChestOpen/Take"},
                              {"OpenChest"},
                              {"Claim"},
                              {"Daily7/Open"},
                              {"Daily7/Tomorrow"},
                              {"LuckyWheel/Spin"},
                              {"LevelIntro/Start"},
                              {"LevelIntro/Skip"},
                              {"Upgrades/Buy"},
                              {"Certificate/ToParis"},
                              {"Buttons/Pick"},
                              {"Table/Card1"},
                              {"Continue"},
                              {"LevelEnd/StoryMode", IsLocationFinished},
                              {"Restart"},
                              {"Ok"},
                              {"Close"},
                              {"Finish"},
                              {"Renovate", CanRenovate},
                              {"Events/EventFace"},
                              {"ToLevel"},
                              {"Menu/Play"}};

class Player : public Object
{
public:
    explicit Player(Driver& game) : _game(game)
    {
        GameEventsManager::onHappenedGlobalAction.Add(this, &Player::OnGameAction);
        if (game.IsPaused())
            game.Resume();
    }

    const std::vector<std::string>& Won() const { return _won; }

    /// Does the next thing that a player who is not spelling would do.
    void MoveOn()
    {
        WaitForALife();
        if (DevTools::DevUI::IsPanelOpen())
            return CloseDeveloperPanel();
        if (!Sight::Matches("SwipeFinger").empty())
            _game.Drag(_game.ScreenSize() * Vec2(0.5f, 0.45f), _game.ScreenSize() * Vec2(0.5f, 0.15f));
        for (const Choice& choice : Choices)
            if (_game.CanTap(choice.target) && !IsGreyedOut(choice.target) && (!choice.isWanted || choice.isWanted()))
            {
                _game.Tap(choice.target);
                return Glance();
            }
        if (_glances * GlanceSeconds > LocationPatience && _game.CanTap("LocationUI/View"))
            LeaveLocation();
        Glance();
    }

    void PlayLevel()
    {
        const auto words = RulePlay::WordsByMerit();
        if (CanRenovate() && _game.CanTap("ToLocation"))
            _game.Tap("ToLocation");
        else if (!words.empty())
            LevelPlay::Spell(_game, words.front());
        Glance();
    }

private:
    /// The developer panel, opened by the menu's hidden corners, covers the game: leave its log console, then close
    /// it, scrolling back to its top where the Close button sits.
    void CloseDeveloperPanel()
    {
        if (_game.CanTap("DevPanel/Back"))
            _game.Tap("DevPanel/Back");
        else if (_game.CanTap("DevPanel/Close"))
            _game.Tap("DevPanel/Close");
        else
        {
            const Vec2 screen = _game.ScreenSize();
            const float from = _scrollTries++ % 2 == 0 ? 0.2f : 0.8f;
            _game.Drag(screen * Vec2(0.4f, from), screen * Vec2(0.4f, 1 - from));
        }
        Glance();
    }

    /// A location with nothing to tap: a swipe down leads back to the level, and a tap on the view brings back the
    /// bars that an earlier tap hid. The player tries one, then the other.
    void LeaveLocation()
    {
        const Vec2 screen = _game.ScreenSize();
        if (_leavingTries++ % 2 == 0)
            _game.Drag(screen * Vec2(0.5f, 0.3f), screen * Vec2(0.5f, 0.75f));
        else
            _game.Tap("LocationUI/View");
    }

    /// Rather than pay for a life, the player comes back when the next one is due.
    void WaitForALife()
    {
        using Lives = Modes::SpecialModeLivesController;
        if (!_game.Sees("LevelFailed/GetLives") && !_game.CanTap("Events/EventFace"))
            return;
        if (Lives::Lives() == 0 && Lives::NextLiveTime() > Clock::UtcNow())
            _game.MoveClock((Lives::NextLiveTime() - Clock::UtcNow()).TotalSeconds());
    }

    void Glance()
    {
        _game.Wait(GlanceSeconds);
        if (Time::UnscaledNow() - _lastProgress <= Patience && ++_glances * GlanceSeconds <= Patience)
            return;
        std::vector<std::string> buttons;
        for (const GameObject* object : HitTest::Tappable())
            buttons.push_back(object->Path());
        throw DriverError("stuck, with these buttons in reach: " + Join(buttons, ", "));
    }

    void OnGameAction(EGameAction action, const ActionData& data)
    {
        if (const auto level = data.As<Levels::LevelItem*>(); level && action == EGameAction::LevelRewarded)
            _won.push_back((*level)->LevelIndexString());
        if (action == EGameAction::LevelRewarded || action == EGameAction::LocationUpgrade)
        {
            _lastProgress = Time::UnscaledNow();
            _glances = 0;
        }
    }

    Driver& _game;
    std::vector<std::string> _won;
    double _lastProgress = Time::UnscaledNow();
    /// Game time stands still under an ad; this count does not.
    float _glances = 0;
    int _leavingTries = 0;
    int _scrollTries = 0;
};

const Command EnterCommand("enter", [](Driver& game, const Arguments&, Json&) { Enter(game); });
const Command PlayCommand("play", [](Driver& game, const Arguments& arguments, Json& answer)
                          { answer["levels"] = Play(game, arguments.Amount(0)); });
} // namespace

void Enter(Driver& game)
{
    // A level takes input for a moment before its greeting covers it.
    constexpr int CalmGlances = 4;
    Player player(game);
    for (int calm = 0; calm < CalmGlances; calm = LevelPlay::AcceptsInput() ? calm + 1 : 0)
    {
        if (LevelPlay::AcceptsInput())
            game.Wait(GlanceSeconds);
        else
            player.MoveOn();
    }
}

std::vector<std::string> Play(Driver& game, int levels)
{
    Player player(game);
    while (std::ssize(player.Won()) < levels)
    {
        if (LevelPlay::AcceptsInput())
            player.PlayLevel();
        else
            player.MoveOn();
    }
    return player.Won();
}
} // namespace VELKO::Autoplay
