/*
 * Runs one continuous pass over the Kit scene: TapAndScroll listens to the buttons found at the
 * start, then taps, drags the slider's knob and scrolls the list, and compares the clicks gathered
 * on the way.
 */
#include "support/Journey.h"

namespace VELKO
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

Vec2 PixelOf(Driver& game, std::string_view target)
{
    return Screen::ToWindow(Canvas::ScreenPosition(game.Until(target)));
}

void TapAndScroll(Driver& game)
{
    std::vector<std::string> clicks;
    const Object listener;
    for (Button* button : FindObjectsOfType<Button>())
        button->onClick.Add(&listener, [&clicks, button] { clicks.push_back(button->Owner()->Name()); });

    game.TapWhenReady("Play");
    game.Tap(PixelOf(game, "Locked"));
    game.Tap("Music");
    EXPECT_TRUE(game.Sees("Music/On"));
    game.Drag(PixelOf(game, "Volume/Knob"), PixelOf(game, "Music") + Vec2(100, 0));
    EXPECT_EQ(game.Until("Volume")->GetComponent<Slider>()->Value(), 1);

    EXPECT_FALSE(game.CanTap("List/Last"));
    game.Drag(PixelOf(game, "Third"), PixelOf(game, "First"));
    game.Wait(2);
    game.Tap("List/Last");
    EXPECT_FALSE(game.Sees("List/First"));
    EXPECT_EQ(game.TextOf("List/Last"), "¡Última misión del día!");

    // The order counts, and so does what is absent: the taps on Locked and Music must have added
    // no click.
    EXPECT_THAT(clicks, ElementsAre("Play", "Last"));
    EXPECT_THAT(game.Stats().missing, IsEmpty());
}

TEST_F(Journey, TheKitAnswersTapsAndDrags)
{
    options.scene = "Kit";
    Run(TapAndScroll);
}
} // namespace
} // namespace VELKO
