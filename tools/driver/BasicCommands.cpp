/*
 * Registers general commands of the line protocol, from pointer gestures and waits to reports on
 * the screen and on frame times. `Command::Run` picks a handler by name and passes it the
 * remaining words; the handler calls the driver and adds what it learned to the answer. The
 * handlers catch nothing: a malformed argument or a failed gesture throws, and `Run` turns that
 * into the error text. `layout` is computed from the answer of `ui`, so a change to that Json
 * touches both.
 */
#include "driver/Command.h"
#include "driver/Layout.h"
#include "driver/Monkey.h"
#include "driver/Sight.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/input/HitTest.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/SceneManager.h"
#include "platform/CommandLine.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
// Gives x, y, width and height in whole pixels, in the order in which `LayoutFaults` reads them
// back by index.
Json RectJson(const Rect& rect)
{
    return {RoundToInt(rect.position.x), RoundToInt(rect.position.y), RoundToInt(rect.size.x), RoundToInt(rect.size.y)};
}

// Rounds to three decimals, so 16.66667 becomes 16.667. Cover shares pass through here before the
// layout check: 0.9996 becomes 1 and counts as wholly covered, while 0.0004 becomes 0 and counts
// as free.
double ToThousandths(double value)
{
    return std::round(value * 1000) / 1000;
}

/// The share of it that lies under something else, and the path and rectangle of the first such thing.
Json CoverJson(const Sight::Cover& cover)
{
    Json json = {{"share", ToThousandths(cover.share)}};
    if (cover.by)
    {
        json["by"] = cover.by->Path();
        json["rect"] = RectJson(Sight::RectOf(cover.by));
    }
    return json;
}

void Until(Driver& game, const Arguments& arguments, Json&)
{
    // This has to come before the subtraction below: it throws when there are no words, so the
    // count is at least 1 and cannot wrap around.
    const std::string& text = arguments.Whole();
    const std::size_t last = arguments.Count() - 1;
    // A number at the end is the patience in seconds, but a lone number is a target. "Level 2 10"
    // waits 10 s for "Level 2"; searching from the back finds the closing "10" even if the same
    // digits occur earlier.
    if (last > 0 && arguments.IsNumber(last))
        game.Until(Trim(text.substr(0, text.rfind(arguments.Word(last)))), arguments.Seconds(last));
    else
        game.Until(text);
}

// Lists the loaded scenes, the texts that are not hidden and the objects that take a tap. Covered
// texts and buttons stay in the list with their share, since the layout check needs them.
void Ui(Driver&, const Arguments&, Json& answer)
{
    answer["scenes"] = Json::array();
    for (const Scene* scene : SceneManager::Scenes())
        answer["scenes"].push_back(scene->Name());

    answer["texts"] = Json::array();
    for (const Sight::ShownText& shown : Sight::Texts())
        if (!shown.hidden)
            answer["texts"].push_back({{"path", shown.object->Path()},
                                       {"text", shown.text},
                                       {"rect", RectJson(shown.rect)},
                                       {"cut", shown.cut},
                                       {"covered", CoverJson(shown.cover)}});

    answer["buttons"] = Json::array();
    for (const GameObject* object : HitTest::Tappable())
        answer["buttons"].push_back({{"path", object->Path()},
                                     {"rect", RectJson(Sight::ShownRectOf(object))},
                                     {"covered", CoverJson(Sight::CoverOf(object))}});
}

void Layout(Driver& game, const Arguments&, Json& answer)
{
    Json ui;
    // Filled into a Json of its own, so that the answer carries the faults and not the whole list
    // of texts and buttons.
    Ui(game, Arguments(""), ui);
    answer["faults"] = LayoutFaults(ui, game.ScreenSize());
}

void Tap(Driver& game, const Arguments& arguments, Json&)
{
    // "120 300" is a point in pixels; "Level 3" does not start with a number, so it is looked up
    // as a target.
    if (arguments.Count() == 2 && arguments.IsNumber(0))
        game.Tap(arguments.Point(0));
    else
        game.Tap(arguments.Whole());
}

void Drag(Driver& game, const Arguments& arguments, Json&)
{
    // The words are x and y of the start, x and y of the end, and optionally the seconds as a
    // fifth word.
    const float seconds = arguments.Count() > 4 ? arguments.Seconds(4) : Driver::DefaultDragSeconds;
    game.Drag(arguments.Point(0), arguments.Point(2), seconds);
}

void Pinch(Driver& game, const Arguments& arguments, Json&)
{
    // "270 480 2" spreads the fingers around (270, 480) to twice their distance; the driver
    // rejects a factor of 0 or less.
    game.Pinch(arguments.Point(0), static_cast<float>(arguments.Number(2)));
}

void Pref(Driver& game, const Arguments& arguments, Json& answer)
{
    answer["value"] = game.Pref(arguments.Whole());
}

void Stats(Driver& game, const Arguments&, Json& answer)
{
    // Taken once into a local, because each call to `Stats` starts a new span of measurement.
    const Statistics stats = game.Stats();
    answer["frames"] = stats.frames;
    answer["update_ms"] = {{"p50", ToThousandths(stats.medianUpdateMs)},
                           {"p99", ToThousandths(stats.p99UpdateMs)},
                           {"max", ToThousandths(stats.maxUpdateMs)}};
    answer["errors"] = stats.errors;
    answer["missing"] = stats.missing;
    answer["objects"] = stats.objects;
    answer["tasks"] = stats.tasks;
    answer["tweens"] = stats.tweens;
    answer["listeners"] = stats.listeners;
    answer["texture_mb"] = ToThousandths(stats.textureMb);
    answer["rss_mb"] = ToThousandths(stats.residentMb);
    answer["draw_calls"] = stats.drawCalls;
}

void Key(Driver& game, const Arguments& arguments, Json&)
{
    // Any other name is an error, so a typing mistake does not pass as a key press that had no
    // effect.
    static const std::map<std::string, char32_t, std::less<>> Keys = {
        {"escape", Keyboard::Escape}, {"space", Keyboard::Space}, {"enter", Keyboard::Enter}};
    const auto key = Keys.find(arguments.Whole());
    if (key == Keys.end())
        throw DriverError("key takes escape, space or enter");
    game.Press(key->second);
}

void Resize(Driver& game, const Arguments& arguments, Json&)
{
    const std::optional<Vec2Int> size = CommandLine::ParseSize(arguments.Whole());
    if (!size)
        throw DriverError("resize takes WIDTHxHEIGHT, each side from 100 to 8192 pixels");
    game.Resize(*size);
}

/// Answers with the time it moved to, from which a later run on the same home can start.
void MoveClock(Driver& game, const Arguments& arguments, Json& answer)
{
    // Read with `Number` and not `Seconds`, so a negative value is accepted and turns the clock
    // back.
    game.MoveClock(arguments.Number(0));
    answer["utc"] = Clock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fff") + "Z";
}

// Constructing each element adds it to the table of handlers during static initialisation, so
// nothing has to refer to the array by name. The lambdas capture nothing, which is what lets them
// convert to the plain function pointer a handler is.
const Command BasicCommands[] = {
    {"wait", [](Driver& game, const Arguments& arguments, Json&) { game.Wait(arguments.Seconds(0)); }},
    {"until", Until},
    {"ui", Ui},
    {"layout", Layout},
    {"tap", Tap},
    {"drag", Drag},
    {"pinch", Pinch},
    {"monkey", [](Driver& game, const Arguments& arguments, Json&) { RunMonkey(game, arguments.Amount(0)); }},
    {"pause", [](Driver& game, const Arguments&, Json&) { game.Pause(); }},
    {"resume", [](Driver& game, const Arguments&, Json&) { game.Resume(); }},
    {"clock", MoveClock},
    {"link", [](Driver& game, const Arguments& arguments, Json&) { game.Link(arguments.Whole()); }},
    {"key", Key},
    {"resize", Resize},
    {"pref", Pref},
    {"shot", [](Driver& game, const Arguments& arguments, Json&) { game.Shot(arguments.Whole()); }},
    {"stats", Stats},
};
} // namespace

} // namespace VELKO
