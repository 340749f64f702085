/*
 * Reads the level from the letters controller and spells words by dragging over its wheel, for the
 * `level` and `spell` commands and for the monkey. `Spell` turns a word into points with `PathOf`,
 * checks `AcceptsInput` and hands the points to `Driver::Trace`. The state is read afresh on each
 * call; nothing about the level is kept here between calls.
 */
#include "driver/LevelPlay.h"

#include "driver/Command.h"
#include "driver/Monkey.h"
#include "driver/Sight.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "puzzle/controller/SelectorLettersController.h"

#include <nlohmann/json.hpp>

namespace VELKO::LevelPlay
{
using Words::SelectorLettersController;

namespace
{
// Three frames for each leg at 60 frames a second.
constexpr float SecondsPerLeg = 0.05f;

SelectorLettersController& Controller()
{
    // Once this has passed, the controller exists and has a level, so callers may dereference
    // both. `CurrentLevel` must not call this function in turn, or the two would recurse.
    if (!CurrentLevel())
        throw DriverError("no level is on screen");
    return *SelectorLettersController::Instance();
}

void Describe(Driver&, const Arguments&, Json& answer)
{
    const SelectorLettersController& controller = Controller();
    const Levels::LevelItem& level = *controller.CurrentLevel();
    answer["id"] = level.LevelIndexString();
    answer["letters"] = ToUtf8(level.Letters);
    answer["words"] = Json::array();
    for (const auto& [word, state] : controller.GetCurrentWordsStatus())
        answer["words"].push_back({{"word", ToUtf8(word)}, {"state", ToUtf8(state)}});
    answer["extra_words"] = Json::array();
    for (const std::u16string& word : level.ExtraWords)
        answer["extra_words"].push_back(ToUtf8(word));
    answer["accepts_input"] = AcceptsInput();
}

/// As often as not a word of the grid; else an extra or a splash word, or nonsense.
void SpellAnyWord(Driver& game)
{
    // Returns quietly where `Spell` would throw, so a monkey run goes on through popups and scenes
    // without a level.
    if (game.IsPaused() || !AcceptsInput())
        return;
    RandomGenerator& chance = game.Chance();
    const Levels::LevelItem& level = *CurrentLevel();
    std::vector<std::u16string> words = UnsolvedWords();
    // The upper bound of `Range` is excluded, so this draws 0 or 1. With no unsolved word left,
    // the other lists are used without a draw.
    if (words.empty() || chance.Range(0, 2) == 0)
    {
        // The tail of the wheel's letters from a random place on: for "CAT" it is "CAT", "AT" or
        // "T". It is there even if all four lists are empty, so the final draw has something to
        // choose from.
        words = {level.Letters.substr(chance.Range(0, Count(level.Letters)))};
        for (const auto* list : {&level.Words, &level.ExtraWords, &level.SplashWords, &level.TrashWords})
            if (!list->empty())
                words.push_back((*list)[chance.Range(0, Count(*list))]);
    }
    Spell(game, words[chance.Range(0, Count(words))]);
}

const Command LevelCommand("level", Describe);
// Upper-cased first, so that "spell cat" looks for the letters C, A and T.
const Command SpellCommand("spell", [](Driver& game, const Arguments& arguments, Json&)
                           { Spell(game, ToUpper(ToUtf16(arguments.Word(0)))); });
// The weights of the monkey's basic actions add up to 100; beside those alone, 40 makes this 2 of
// every 7 actions.
const MonkeyAction WordAction("word", 40, SpellAnyWord);
} // namespace

const Levels::LevelItem* CurrentLevel()
{
    return SelectorLettersController::HasInstance() ? SelectorLettersController::Instance()->CurrentLevel() : nullptr;
}

bool AcceptsInput()
{
    // Without a level the answer is false, whereas `Controller` would throw.
    if (!CurrentLevel())
        return false;
    const SelectorLettersController& controller = Controller();
    // One letter that cannot be reached, for instance under a popup, is enough to say no, since a
    // drag could then miss part of a word.
    return controller.IsGame() && !controller.IsPaused() && controller.GameModeController() &&
           std::ranges::all_of(controller.LettersList(),
                               [](const auto& letter) { return Sight::TapPoint(letter->Owner()).has_value(); });
}

std::vector<std::u16string> UnsolvedWords()
{
    std::vector<std::u16string> words;
    for (const auto& [word, state] : Controller().GetNonCompletedWordsStatus())
        words.push_back(word);
    return words;
}

std::vector<Vec2> PathOf(const std::u16string& word)
{
    const Words::SelectableLettersUIContainer& wheel = *Controller().SelectableLettersContainer();
    const Words::LetterObjects letters = wheel.LettersForWord(word);
    // The wheel gives fewer letters than asked when it cannot supply the word.
    if (letters.size() != word.size())
        throw DriverError(fmt::format("the wheel lacks letters for {}", ToUtf8(word)));

    std::vector<Vec2> path;
    for (const auto& letter : letters)
    {
        // The centre goes between letters but not before the first. "CAT" becomes C, centre, A,
        // centre, T: 5 points and 4 legs, or 12 frames of moving.
        if (!path.empty())
            path.push_back(Sight::RectOf(wheel.RootTransform()).Center());
        path.push_back(Sight::RectOf(letter->Owner()).Center());
    }
    return path;
}

void Spell(Driver& game, const std::u16string& word)
{
    // The path is worked out first, so a word the wheel cannot spell is reported as such even
    // while the level takes no input.
    const std::vector<Vec2> path = PathOf(word);
    if (!AcceptsInput())
        throw DriverError("the level takes no input now");
    game.Trace(path, SecondsPerLeg);
}
} // namespace VELKO::LevelPlay
