/*
 * Plays the KitGallery scene through the driver to check that a tap flips a switch's visible state
 * and that dragging a list scrolls its last card into view.
 */
#include "driver/Sight.h"
#include "support/Journey.h"

namespace VELKO
{
namespace
{
class KitGallery : public Journey
{
protected:
    KitGallery() { options.scene = "KitGallery"; }
};

TEST_F(KitGallery, SwitchesFlipUnderATap)
{
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("Music");
            EXPECT_TRUE(game.Sees("Music/On"));
            EXPECT_FALSE(game.Sees("Music/Off"));

            game.TapWhenReady("Agree");
            EXPECT_FALSE(game.Sees("Agree/On"));
        });
}

TEST_F(KitGallery, ADraggedListBringsItsLastCardIntoView)
{
    Run(
        [](Driver& game)
        {
            game.Wait(0.1f);
            const Rect list = Sight::RectOf(game.Until("List"));
            // Measured afresh at each call, since the drag moves the card, while the list's
            // rectangle is read once; a larger y is lower on the screen.
            const auto lastCardBottom = [&game] { return Sight::RectOf(game.Until("Third")).Max().y; };
            ASSERT_GT(lastCardBottom(), list.Max().y);

            game.Drag(list.Center(), list.Center() - Vec2(0, list.size.y));
            game.Wait(2);
            EXPECT_LE(lastCardBottom(), list.Max().y);
        });
}
} // namespace
} // namespace VELKO
