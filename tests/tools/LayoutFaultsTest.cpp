/*
 * Feeds hand-written screen descriptions to LayoutFaults and checks which ones it reports. The
 * small builders make the JSON for texts and buttons, and FaultsOf joins them into one screen of
 * fixed size. One test lists flaws that must be named, the other lists similar arrangements that
 * must pass, so a change to the rules has to satisfy both.
 */
#include "driver/Layout.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using testing::HasSubstr;
using testing::IsEmpty;

const Vec2 Window{540, 960};

// The path doubles as the shown text, which is why a report on it reads A "A". A rect is x, y,
// width, height.
Json Text(const std::string& path, Json rect, Json covered = {{"share", 0}}, bool cut = false)
{
    return {{"path", path}, {"text", path}, {"rect", std::move(rect)}, {"cut", cut}, {"covered", std::move(covered)}};
}

Json Button(const std::string& path, Json rect, Json covered = {{"share", 0}})
{
    return {{"path", path}, {"rect", std::move(rect)}, {"covered", std::move(covered)}};
}

std::vector<std::string> FaultsOf(Json texts, Json buttons = Json::array())
{
    return LayoutFaults({{"texts", std::move(texts)}, {"buttons", std::move(buttons)}}, Window);
}

struct Flaw
{
    const char* what;
    Json texts;
    Json buttons;
    const char* found;
};

TEST(LayoutFaults, FindWhatAPlayerWouldSeeAsAFlaw)
{
    // Lists are spelled Json::array because a bare brace list of one element is ambiguous to the
    // JSON library. The text past the right edge spans x 480 to 580 in a window 540 wide; the one
    // that reaches into a button ends at 110, where the button starts at 90.
    const Flaw flaws[] = {
        {"two texts over each other",
         Json::array({Text("A", {10, 10, 100, 40}), Text("B", {60, 20, 100, 40})}),
         {},
         "A \"A\" and B \"B\" overlap"},
        {"a text past the right edge", Json::array({Text("A", {480, 10, 100, 40})}), {}, "cut by the edge"},
        {"a text too long for its box",
         Json::array({Text("A", {10, 10, 100, 40}, {{"share", 0}}, true)}),
         {},
         "does not fit"},
        {"a text that a small button covers whole",
         Json::array({Text("A", {10, 10, 30, 20}, {{"share", 1}, {"by", "Pill"}, {"rect", {0, 0, 100, 40}}})}),
         Json::array({Button("Pill", {0, 0, 100, 40})}), "A \"A\" is covered by Pill"},
        {"a text that reaches into a button", Json::array({Text("A", {10, 10, 100, 40})}),
         Json::array({Button("Screen/Button", {90, 10, 100, 40})}), "lies over the button"},
        {"a button partly under another", Json::array(),
         Json::array({Button("B", {10, 10, 100, 100}, {{"share", 0.3}, {"by", "C"}, {"rect", {60, 60, 100, 100}}})}),
         "B is covered by C"},
    };
    for (const Flaw& flaw : flaws)
    {
        const std::vector<std::string> faults = FaultsOf(flaw.texts, flaw.buttons);
        // Contains asks for one matching fault among those found, so a case may raise others as
        // well.
        EXPECT_THAT(faults, testing::Contains(HasSubstr(flaw.found))) << flaw.what;
    }
}

TEST(LayoutFaults, LeaveAloneWhatIsMeantSo)
{
    // The shade is exactly as large as the window, unlike the Pill above, which also covers its
    // text whole but counts as a flaw. The two texts overlap each other too, and that must not be
    // reported while the lower one is behind the shade.
    const Json shade = {{"share", 1}, {"by", "Popup/Shade"}, {"rect", {0, 0, 540, 960}}};
    // Behind a popup's shade, on a button of its own, on a panel that takes taps, or on a view that spans the window.
    EXPECT_THAT(
        FaultsOf(Json::array({Text("Menu/Play", {10, 10, 100, 40}, shade), Text("Popup/Title", {20, 20, 100, 40})})),
        IsEmpty());
    // The label's path continues the button's path, which marks it as the button's own.
    EXPECT_THAT(FaultsOf(Json::array({Text("Panel/OK/Label", {20, 20, 60, 30})}),
                         Json::array({Button("Panel/OK", {10, 10, 100, 50})})),
                IsEmpty());
    EXPECT_THAT(FaultsOf(Json::array({Text("Page/Title", {20, 20, 60, 30})}),
                         Json::array({Button("Page/Margin", {0, 0, 400, 400},
                                             {{"share", 0.2}, {"by", "Page/Frame"}, {"rect", {50, 50, 100, 100}}})})),
                IsEmpty());
    EXPECT_THAT(FaultsOf(Json::array({Text("Bar/Stars", {20, 20, 60, 30})}),
                         Json::array({Button("Room/View", {0, 0, 540, 960})})),
                IsEmpty());
    // The first line ends at y 50 and the second starts at 52.
    EXPECT_THAT(FaultsOf(Json::array({Text("A", {10, 10, 100, 40}), Text("B", {10, 52, 100, 40})})), IsEmpty())
        << "lines that only touch";
}
} // namespace
} // namespace VELKO
