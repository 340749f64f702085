/*
 * Checks when a diary page reports an opaque rectangle, and that drawing then leaves out what the
 * page covers. The fixture lays two opaque sheets of one style over each other. The tests turn
 * them with SetCurrentFlip and read either OpaqueRect or the number of indices in a newly built
 * frame, which grows when the lower sheet is drawn too.
 */
#include "story/diary/DiaryPage.h"
#include "support/StageTest.h"

namespace VELKO::Story
{
namespace
{
using testing::IsEmpty;

class DiaryPageTest : public StageTest
{
protected:
    DiaryPageTest()
    {
        Make(R"(<Style name='sheet'>
                  <DiaryFlipPage name='Sheet' size='940 1500' pivot='left' front='diary/notes' back='diary/paper'
                                 opaque='true'/>
                </Style>
                <Canvas name='Canvas'>
                  <Image name='Back' stretch='0' color='#000000'/>
                  <Object name='Sheets'>
                    <DiaryFlipPage name='Lower' style='sheet'/>
                    <DiaryFlipPage name='Upper' style='sheet'/>
                  </Object>
                </Canvas>)");
    }

    static std::size_t DrawnIndices() { return Renderer::BuildFrame().Indices().size(); }
};

TEST_F(DiaryPageTest, AnOpaqueSheetPaintsItsRectangleWholeOnlyWhileItLiesFlat)
{
    DiaryFlipPage& sheet = Get<DiaryFlipPage>("Upper");
    // With the pivot on the left edge, x runs from 0 to 940 and y from -750 to 750; a full turn
    // mirrors x to -940 to 0.
    const Rect right{{0, -750}, {940, 1500}};
    const Rect left{{-940, -750}, {940, 1500}};
    for (const auto& [flip, expected] : {std::pair<float, std::optional<Rect>>{0, right},
                                         {0.2f, std::nullopt},
                                         {0.5f, std::nullopt},
                                         {0.99f, std::nullopt},
                                         {1, left}})
    {
        sheet.SetCurrentFlip(flip);
        const std::optional<Rect> opaque = sheet.OpaqueRect();
        ASSERT_EQ(opaque.has_value(), expected.has_value()) << flip;
        if (opaque)
        {
            EXPECT_EQ(opaque->position, expected->position) << flip;
            EXPECT_EQ(opaque->size, expected->size) << flip;
        }
    }

    // A snapshot of a page shown on it must have no clear pixel either.
    const RenderTexturePtr snapshot = RenderTexture::Temporary(8, 8);
    sheet.SetFrontTexture(snapshot);
    EXPECT_FALSE(sheet.OpaqueRect());
    snapshot->Clear(Color::White());
    EXPECT_TRUE(sheet.OpaqueRect());

    // It turns about its left edge wherever its pivot lies.
    sheet.Owner()->SetPivot({0.5f, 0.5f});
    // The flip is still 1 from the loop. A centred pivot puts the left edge at -470, and the
    // turned sheet reaches 940 further left: -470 - 940 = -1410.
    const std::optional<Rect> turned = sheet.OpaqueRect();
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->position, Vec2(-1410, -750));
    EXPECT_EQ(turned->size, Vec2(940, 1500));

    MakeOverlay(
        "<DiaryFlipPage name='Cover' size='980 1570' pivot='left' front='diary/cover' back='diary/cover_inside'/>");
    // This page lies flat too, but does not declare itself opaque.
    EXPECT_FALSE(Get<DiaryFlipPage>("Cover").OpaqueRect());
}

TEST_F(DiaryPageTest, ASheetLyingUnderAFlatOneIsDrawnOnlyOnceTheUpperTurns)
{
    DiaryFlipPage& upper = Get<DiaryFlipPage>("Upper");
    const std::size_t oneSheet = DrawnIndices();
    upper.SetCurrentFlip(0.5f);
    // Doubling the count also doubles what both frames share, such as the Back image, so the bound
    // allows 12 indices for it.
    EXPECT_GT(DrawnIndices(), 2 * oneSheet - 12);

    // Both on the left.
    upper.SetCurrentFlip(1);
    Get<DiaryFlipPage>("Lower").SetCurrentFlip(1);
    EXPECT_EQ(DrawnIndices(), oneSheet);
    // On either side, both show.
    Get<DiaryFlipPage>("Lower").SetCurrentFlip(0);
    EXPECT_GT(DrawnIndices(), 2 * oneSheet - 12);
    EXPECT_THAT(errors, IsEmpty());
}
} // namespace
} // namespace VELKO::Story
