/*
 * Checks the timing of hint effects: when a letter is opened, when the end is reported and whether
 * an effect can be played again. The first two tests play a single effect built from an inline
 * template with animation events at known times. The other two set letter cells and a controller
 * on a grid; the controller picks the effect by the hint item, and its Play returns false for an
 * item it has no effect for. Callbacks note letters or frames while Step and Wait move time on,
 * and the notes are then compared with the planned moments.
 */
#include "board/effects/BoosterCellEffects.h"
#include "board/effects/EffectItems.h"
#include "board/effects/HintCellEffectController.h"
#include "board/effects/HintWordEffectController.h"
#include "board/grid/UILetterCell.h"
#include "support/PlatformTest.h"

#include <set>

namespace VELKO::Board
{
using BoosterCellEffectTest = PlatformTest;

TEST_F(BoosterCellEffectTest, CallsBackOncePerPlayThoughBothAnimationAndParticlesReport)
{
    // Each callback could be triggered twice here. The invoke event comes at 0.1 and 0.2 s, and
    // the end is reported both by the finish event at 1 s and by the particles, which are gone
    // after about 0.6 s.
    auto* effect = PartOf<BaseBoosterCellEffect>(Instantiate(Templates::Parse(R"(
        <BaseBoosterCellEffect name="Effect" visual="#Visual" animator="#Visual" particleSystem="#Sparks">
          <Animator name="Visual">
            <State id="Play"><Event at="0.1" text="invoke"/><Event at="0.2" text="invoke"/>)"
                                                                              R"(<Event at="1" text="finish"/></State>
            <ParticleSystem name="Sparks" sprites="ui/fx_dot" burst="1" duration="0.1" lifetime="0.5"/>
          </Animator>
        </BaseBoosterCellEffect>)")));
    std::string calls;
    // The second round shows that the guard against double calls is reset by each Play.
    for (int play = 0; play < 2; ++play)
    {
        effect->Play([&calls] { calls += "open "; }, [&calls] { calls += "finish "; });
        Wait(2);
    }
    // Both callbacks write to one string, so it proves their order as well as their number.
    EXPECT_EQ(calls, "open finish open finish ");
}

using EffectAnimationItemTest = PlatformTest;

TEST_F(EffectAnimationItemTest, EachPlayLastsUntilTheEndEvent)
{
    // The visual starts hidden, and the event at 0.2 s has another text, which must not be taken
    // for the end.
    auto* effect = PartOf<EffectAnimationItem>(Instantiate(Templates::Parse(R"(
        <EffectAnimationItem name="Effect" visual="#Visual" animator="#Visual">
          <Animator name="Visual" active="false">
            <State id="Play"><Event at="0.2" text="other"/><Event at="1" text="end"/></State>
          </Animator>
        </EffectAnimationItem>)")));
    const GameObject* visual = effect->Owner()->Find("Visual");
    int ends = 0;
    for (int play = 0; play < 2; ++play)
    {
        effect->Play([&ends] { ++ends; });
        Wait(0.8f);
        // At 0.8 s the effect is still shown and only the earlier plays have ended. At 1.2 s the
        // end event has passed, so the count is one higher and the visual is hidden, ready for the
        // next round.
        EXPECT_EQ(std::pair(ends, visual->ActiveSelf()), std::pair(play, true));
        Wait(0.4f);
        EXPECT_EQ(std::pair(ends, visual->ActiveSelf()), std::pair(play + 1, false));
    }
}
using CellEffectTest = PlatformTest;

TEST_F(CellEffectTest, StrikesTogetherOpenAtScatteredMomentsAndADiveOpensAtItsOwnTime)
{
    GameObject* grid = Instantiate(Templates::Parse(R"(<Object name="Grid" size="1000 1000"><HintCellEffectController>
        <Effect item="LETTERS_OF_WORDS" template="Board/Effects/Lightning"/>)"
                                                    R"(<Effect item="LETTER_SELECT" template="Board/Effects/PlaneDive"/>
        </HintCellEffectController></Object>)"));
    auto* controller = grid->GetComponent<HintCellEffectController>();
    std::vector<UILetterCell*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(Instantiate<UILetterCell>("Board/LetterCell", grid));

    // Frames since the start at which each cell opened and each effect ended.
    std::vector<int> opened(cells.size(), -1);
    // The -1 stands for "never happened" and lies outside every range expected below.
    std::vector<int> ended(cells.size(), -1);
    int frame = 0;
    const auto play = [&](int i, EInventoryItem hint)
    {
        // The index is captured by value because the callbacks run long after this call has
        // returned; the vectors and the frame counter outlive them.
        return controller->Play(
            cells[i], hint, [&, i] { opened[i] = frame; }, [&, i] { ended[i] = frame; });
    };
    // Only two items are listed in the controller above, and this is not one of them.
    EXPECT_FALSE(play(0, EInventoryItem::WORD_RANDOM));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(play(i, EInventoryItem::LETTERS_OF_WORDS));
    ASSERT_TRUE(play(3, EInventoryItem::LETTER_SELECT));
    // 120 frames are two seconds at 60 frames a second. The latest strike ends after 0.6 + 0.7 =
    // 1.3 s, or frame 78, so every callback has had its turn.
    for (; frame < 120; ++frame)
        Step();

    // A strike waits 0 to 0.6 s, opens its letter 0.1 s in and ends at 0.7 s.
    const std::set<int> strikes(opened.begin(), opened.begin() + 3);
    // Equal frames would merge in the set, so three entries mean three different moments.
    EXPECT_EQ(strikes.size(), 3u) << "each at its own moment";
    for (int i = 0; i < 3; ++i)
    {
        // In frames, the earliest opening is 0.1 s = 6 and the latest 0.6 + 0.1 s = 42, each with
        // one frame to spare. From opening to end there are 0.6 s, or 36 frames.
        EXPECT_GE(opened[i], 5);
        EXPECT_LE(opened[i], 43);
        EXPECT_NEAR(ended[i] - opened[i], 36, 1);
    }
    // The dive opens at 0.35 s, and ends when its animation says so, at 0.9 s.
    EXPECT_NEAR(opened[3], 21, 1);
    EXPECT_NEAR(ended[3], 54, 1);
}

using WordEffectTest = PlatformTest;

TEST_F(WordEffectTest, ThePlaneOpensEachShownLetterJustBeforeItReachesItsCellAndEndsAfterASecond)
{
    using Words::EWordDirection;
    constexpr float Spacing = 150;
    struct Case
    {
        EWordDirection direction;
        std::u16string state;
        std::u16string opened;
    };
    // A star marks a cell whose letter is not to be opened: "S**L" must report S and then L, with
    // nothing for the two cells between.
    const std::vector<Case> cases = {{EWordDirection::Horizontal, u"SEAL", u"SEAL"},
                                     {EWordDirection::Vertical, u"SEAL", u"SEAL"},
                                     {EWordDirection::Horizontal, u"S**L", u"SL"},
                                     {EWordDirection::Vertical, u"*EA*", u"EA"}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(ToUtf8(test.state) + (test.direction == EWordDirection::Vertical ? " down" : " across"));
        GameObject* grid = Instantiate(Templates::Parse(R"(<Object name="Grid" size="1000 1000">
            <HintWordEffectController><Effect item="WORD_RANDOM" template="Board/Effects/Plane"/>)"
                                                        R"(</HintWordEffectController></Object>)"));
        const bool isVertical = test.direction == EWordDirection::Vertical;
        std::vector<Ref<UILetterCell>> cells;
        for (int i = 0; i < 4; ++i)
        {
            auto* cell = Instantiate<UILetterCell>("Board/LetterCell", grid);
            // Centres the word on the grid: four cells lie at -225, -75, 75 and 225. Downwards the
            // sign is turned, as y grows upwards, so the first letter is on top.
            const float along = (static_cast<float>(i) - 1.5f) * Spacing;
            cell->Owner()->SetLocalPosition(isVertical ? Vec2(0, -along) : Vec2(along, 0));
            cells.push_back(cell);
        }
        const float cellWidth = cells.front()->Owner()->Size().x;
        auto* controller = grid->GetComponent<HintWordEffectController>();
        EXPECT_FALSE(
            controller->Play(cells, test.state, test.direction, EInventoryItem::LETTER_NEXT, nullptr, nullptr));

        std::u16string opened;
        bool finished = false;
        // Set only after Play has returned, while the callback below reads it through its
        // reference. The effect must therefore not open a letter from within Play itself.
        const BaseBoosterWordEffect* plane = nullptr;
        const auto open = [&](UILetterCell* cell, char16_t letter)
        {
            opened += letter;
            // Distance from the plane to the cell along the direction of flight, positive as long
            // as the plane has not arrived. The flight down goes towards smaller y, hence the
            // change of sign. A letter must open within the last cell width before the plane
            // reaches it.
            const Vec2 gap = cell->Owner()->LocalPosition() - plane->Owner()->LocalPosition();
            const float ahead = isVertical ? -gap.y : gap.x;
            EXPECT_GT(ahead, 0) << "opened before the plane got there";
            EXPECT_LE(ahead, cellWidth);
            EXPECT_FALSE(finished);
        };
        ASSERT_TRUE(controller->Play(cells, test.state, test.direction, EInventoryItem::WORD_RANDOM, open,
                                     [&] { finished = true; }));
        plane = grid->GetComponentInChildren<BaseBoosterWordEffect>();
        ASSERT_NE(plane, nullptr);
        // The two waits enclose the end at one second: not yet finished at 0.95 s, finished at
        // 1.05 s.
        Wait(0.95f);
        EXPECT_FALSE(finished);
        Wait(0.1f);
        EXPECT_TRUE(finished);
        EXPECT_EQ(opened, test.opened);
        EXPECT_FALSE(plane->Owner()->ActiveSelf()) << "back in its pool";
        // Each case builds its own grid, so the old one is removed and given a frame to go before
        // the next begins.
        Destroy(grid);
        Step();
    }
}
} // namespace VELKO::Board
