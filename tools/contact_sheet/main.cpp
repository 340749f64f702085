/*
 * Drives the game to photograph its art. Draw checks the options, starts a Driver and lets
 * OpenKitchen get past the first screens. The kitchen's view is then replaced by that of each
 * requested location in turn, and every tier is set on it and saved as a picture. The character
 * sheet, if asked for, is drawn before the first view is replaced. Paths of finished pictures go
 * to standard output.
 */
#include "driver/Driver.h"
#include "engine/core/Strings.h"
#include "foundation/state/GameStateController.h"
#include "levels/objects/LocationUpgradesViewController.h"
#include "levels/upgrades/LocationUpgradesItems.h"
#include "platform/CommandLine.h"

#include <iostream>

using namespace VELKO;
using namespace VELKO::Levels;

namespace
{
constexpr const char* Usage = R"(Usage: tallowfern-contact-sheet --home DIR --out DIR [OPTION]...
Opens the kitchen on a fresh home, then puts every location's view in its place at the given tiers and draws each
into OUT/location_<index>_tier<tier>.png, for looking the art over.

  --home DIR       a fresh home folder
  --out DIR        where the pictures go
  --tiers LIST     tiers to draw, such as 0,2,4 (the default)
  --locations LIST location indices (1 to 10, 1001, 1002, 1003 by default)
  --characters     also draw OUT/characters.png: every character in every expression
  --size WxH       the screen in pixels (540x960)
  --language CODE  the device's language (en)
)";

// Joined with an expression these form sprite names, such as characters/anna_happy, so both lists
// must match the art.
const std::vector<std::string> Characters = {"anna", "mars",  "tom",  "jane",   "josephine", "andres",
                                             "jim",  "batty", "chef", "gilroy", "sofia"};
const std::vector<std::string> Expressions = {"neutral", "happy", "sad", "surprised", "thinking"};

const std::vector<int> AllLocations = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1001, 1002, 1003};

// Without the option the fallback is used; a given list replaces it entirely. Order and repeats
// are kept, so "4, 0" draws tier 4 first. A part that is no number throws an error naming the
// option.
std::vector<int> ReadList(const CommandLine& line, const std::string& name, std::vector<int> fallback)
{
    const std::optional<std::string> text = line.Text(name);
    if (!text)
        return fallback;
    std::vector<int> values;
    for (const std::string& part : Split(*text, ','))
    {
        const std::optional<int> value = ParseInt(Trim(part));
        if (!value)
            throw UsageError("'" + part + "' is no number for " + name);
        values.push_back(*value);
    }
    return values;
}

bool InDialogue()
{
    return GameStateController::Instance()->InNarrative;
}

/// The first play opens on the kitchen with its greeting; read it away so that nothing covers the view.
GameObject* OpenKitchen(Driver& game)
{
    game.TapWhenReady("Accept");
    game.TapWhenReady("Menu/Play");
    GameObject* kitchen = game.Until("Kitchen");
    // Stops as soon as StepUntil no longer reports a dialogue, and after 40 taps at the latest, so
    // a greeting that never closes cannot hang the run.
    for (int taps = 0; taps < 40 && game.StepUntil(InDialogue, 2); ++taps)
    {
        game.Tap(game.ScreenSize() / 2.0f);
        game.Wait(0.7f);
    }
    game.Wait(1);
    return kitchen;
}

// Builds a table with every upgrade item at the same tier. All keys are added in a first pass, so
// the second sets states on a complete table.
LocationUpgradesItems TableAt(EUpgradeState tier)
{
    LocationUpgradesItems table;
    for (const EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
        table.Add(item, {item, {}});
    for (const EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
        table.SetUpgradeState(item, tier);
    return table;
}

/// A grid over the whole screen, a row per character and a column per expression.
void DrawCharacters(Driver& game, const std::filesystem::path& file)
{
    constexpr float Width = 1080, Height = 1920;
    // Five expressions and eleven characters give cells of 216 by about 174.5. Positions count
    // from the top left with y pointing up, hence the minus: tom_happy, in row 2 and column 1
    // counted from 0, lies at 216, -349.09.
    const float cellWidth = Width / static_cast<float>(Expressions.size());
    const float cellHeight = Height / static_cast<float>(Characters.size());
    std::string xml =
        R"(<Canvas name="Characters" stretch="0" sortingOrder="500"><Image name="Paper" stretch="0" color="#FFF6E3"/>)";
    for (size_t row = 0; row < Characters.size(); ++row)
        for (size_t column = 0; column < Expressions.size(); ++column)
            xml += fmt::format(R"(<Image name="{}_{}" anchor="0 1" pivot="0 1" at="{} {}" size="{} {}" fit="Contain")"
                               R"( sprite="characters/{}_{}"/>)",
                               Characters[row], Expressions[column], column * cellWidth, -(row * cellHeight), cellWidth,
                               cellHeight, Characters[row], Expressions[column]);
    xml += "</Canvas>";
    // The location's UI canvas gives the sheet the screen's scale.
    GameObject* sheet = Instantiate(Templates::Parse(xml), game.Until("LocationUI"));
    game.Wait(0.2f);
    game.Shot(file);
    // The sheet fills the screen, so it has to go before the locations are drawn.
    Destroy(sheet);
    std::cout << file.string() << std::endl;
}

int Draw(const CommandLine& line)
{
    // Answered before the required options are checked, so that --help works alone.
    if (line.Has("--help"))
    {
        std::cout << Usage;
        return EXIT_SUCCESS;
    }
    DriverOptions options;
    options.home = line.Text("--home").value_or("");
    const std::filesystem::path out = line.Text("--out").value_or("");
    // A missing option and an empty one both arrive here as an empty path and are refused alike.
    if (options.home.empty() || out.empty())
        throw UsageError("--home and --out are required");
    options.size = line.Size("--size").value_or(options.size);
    options.language = line.Text("--language").value_or(options.language);
    // Both lists are read before the Driver is built, so a mistyped number ends the run before the
    // game starts.
    const std::vector<int> tiers = ReadList(line, "--tiers", {0, 2, 4});
    const std::vector<int> locations = ReadList(line, "--locations", AllLocations);
    std::filesystem::create_directories(out);

    Driver game(options);
    GameObject* view = OpenKitchen(game);
    if (line.Has("--characters"))
        DrawCharacters(game, out / "characters.png");
    // Must be fetched before the loop destroys the kitchen's view; each later view is placed under
    // this same parent.
    GameObject* parent = view->Parent();
    for (const int index : locations)
    {
        Destroy(view);
        game.Step();
        view = Instantiate(fmt::format("LocationUpgrades/LocationUpgrades{}", index), parent);
        // A view that cannot be created and one without the controller end in the same error.
        // Pictures already drawn stay in the folder.
        auto* controller = view ? view->GetComponent<LocationUpgradesViewController>() : nullptr;
        if (!controller)
            throw UsageError(fmt::format("location {} has no view", index));
        for (const int tier : tiers)
        {
            // SetState gets only the table's address, so the table is kept alive until the picture
            // is taken.
            const LocationUpgradesItems table = TableAt(static_cast<EUpgradeState>(tier));
            controller->SetState(&table, true);
            game.Wait(0.5f);
            const std::filesystem::path file = out / fmt::format("location_{}_tier{}.png", index, tier);
            game.Shot(file);
            std::cout << file.string() << std::endl;
        }
    }
    return EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv)
{
    // The command line is parsed inside the callback, so that errors in parsing and in Draw both
    // surface within RunProgram. The first list holds the options without a value, the second
    // those that take one.
    return RunProgram("tallowfern-contact-sheet",
                      [&]
                      {
                          return Draw(
                              CommandLine(argc, argv, {"--help", "--characters"},
                                          {"--home", "--out", "--tiers", "--locations", "--size", "--language"}));
                      });
}
