/*
 * Builds small scenes from XML and checks what the renderer makes of them, as pixels and as the
 * draw list behind them. Colours come from Renderer::Capture, textures and draw counts from
 * BuildFrame and DrawCalls, hits from Stage. The later tests follow textures onto the GPU and off
 * it again through Preload, Warm, ReleaseUnused and Shutdown, so there the order of captures and
 * releases is part of what is tested. Expected colours are exact, so probes have to lie clear of
 * blended edges.
 */
#include "engine/render/Gpu.h"
#include "engine/render/TextureLoader.h"
#include "support/StageTest.h"
#include "support/TestHome.h"

#include <regex>
#include <thread>

namespace VELKO
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RenderTest : public StageTest
{
protected:
    /// "#RRGGBB" at a point in canvas units from the centre of the design screen.
    static std::string ColorAt(const Bitmap& picture, Vec2 point)
    {
        // Points count from the centre, hence the half; y is turned over below because bitmap rows
        // run downwards. In a design 1920 high, y = 600 gives 0.8125 and so a row 18.75% from the
        // top.
        const Vec2 fraction = point / Screen::DesignSize + 0.5f;
        const Pixel pixel = picture.At(static_cast<int>(fraction.x * picture.Width()),
                                       static_cast<int>((1 - fraction.y) * picture.Height()));
        return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }

    static void ExpectColors(const Bitmap& picture, const std::vector<std::pair<Vec2, std::string>>& expected)
    {
        // A failed ASSERT leaves only this helper: the probes are skipped on an empty picture,
        // while the calling test goes on.
        ASSERT_FALSE(picture.IsEmpty());
        for (const auto& [point, color] : expected)
            EXPECT_EQ(ColorAt(picture, point), color) << "at " << point.x << ", " << point.y;
    }

    static std::vector<std::string> HitsAt(Vec2 point)
    {
        std::vector<std::string> names;
        // Names come topmost first, which the ordering tests rely on. The point is not turned over
        // here, as screen points count upwards.
        for (const Graphic* graphic : Stage::GraphicsAt((point / Screen::DesignSize + 0.5f) * Screen::Size()))
            names.push_back(graphic->Owner()->Name());
        return names;
    }

    static Sprite SolidSprite(Pixel color, Vec2Int size = {8, 8})
    {
        // Makes a new texture at each call, so two sprites of one colour are still two textures to
        // the renderer. Nothing declares the sprite opaque, even at full alpha.
        return Sprite(Texture::FromBitmap(Bitmap(size.x, size.y, color)));
    }

    // Stands first in its scene and so lies beneath the rest, which gives blends a known ground.
    // Without raycastTarget it stays out of the hits.
    const std::string black = "<Image name='Back' stretch='0' color='#000000' raycastTarget='false'/>";
};

TEST_F(RenderTest, CanvasShowsTheWholeDesignOnEveryScreen)
{
    Make("<Camera name='Camera' at='3 -40'/><Canvas name='Canvas' camera='#Camera'>"
         "<Object name='Corner' anchor='top-right'/></Canvas>");
    struct Case
    {
        Vec2Int window;
        Vec2 canvas;
        Vec2 cornerInWindow;
    };
    // The last two windows have 2.4 units to a pixel: 450 by 1050 becomes 1080 by 2520. At 1600 by
    // 800 the canvas stops at 1440 units, or 600 pixels in the middle of the window, so its right
    // edge is at 800 + 300 = 1100.
    for (const Case& each : {Case{{540, 960}, {1080, 1920}, {540, 0}}, Case{{450, 1050}, {1080, 2520}, {450, 0}},
                             Case{{1600, 800}, {1440, 1920}, {1100, 0}}})
    {
        Screen::SetWindowSize(each.window.x, each.window.y);
        Runtime::Step(0);
        EXPECT_LT(Distance(Get<GameObject>("Canvas").Size(), each.canvas), 0.01f);
        EXPECT_LT(Distance(Screen::ToWindow(Canvas::ScreenPosition(root->Find("Corner"))), each.cornerInWindow), 0.01f);
    }
}

TEST_F(RenderTest, CanvasMovedIntoAnotherTakesItsUnits)
{
    Make("<Canvas name='Outer'/><Canvas name='Inner'><Image name='Box' size='540 960'/></Canvas>");
    root->Find("Inner")->SetParent(root->Find("Outer"));
    Runtime::Step(0);
    // 540 by 960 is half the design each way. If Inner kept a screen scale of its own inside
    // Outer's, the box would be scaled twice.
    EXPECT_LT(Distance(Canvas::ScreenRect(root->Find("Box")).size, Screen::Size() / 2.0f), 0.01f);
}

TEST_F(RenderTest, OrdersByCameraThenSortingOrderThenHierarchy)
{
    Make(R"(<Canvas name='Overlay' sortingOrder='-9'><Image name='E' size='99'/></Canvas>
            <Camera name='Near' depth='1' layers='1'/><Camera name='Far' layers='2'/>
            <Canvas name='Front' camera='#Near' sortingOrder='1'>
              <Canvas name='Raised' sortingOrder='2'><Image name='D' size='99'/></Canvas>
              <Image name='B' size='99'><Image name='C' size='99'/></Image>
            </Canvas>
            <Canvas name='World' mode='World' layer='2' sortingOrder='50'><Image name='A' size='1'/></Canvas>)");
    // An overlay beats cameras even at order -9, and Near's depth beats A's order of 50. Within
    // Near, Raised comes above B and C through its order of 2 although it stands before them, and
    // C covers its parent B.
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("E", "D", "C", "B", "A"));
    Get<Canvas>("Front").SetEnabled(false);
    // Disabling a canvas takes the canvas nested in it along, so D goes too.
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("E", "A"));
    Get<Camera>("Far").SetEnabled(false);
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("E"));
}

TEST_F(RenderTest, HitsAndVisibilityFollowMasksGroupsAndScale)
{
    MakeOverlay(R"(<Object name='View' size='200'><RectMask/><Image name='Cut' size='600'/>)"
                R"(<Image name='Out' at='0 500' size='99'/></Object>
                   <Image name='Faded' size='600'><CanvasGroup alpha='0'/></Image>
                   <Image name='Through' size='600'><CanvasGroup blocksRaycasts='false'/></Image>
                   <Image name='Collapsed' size='600' scale='0'/>
                   <Image name='Mirrored' at='0 -600' size='200' pivot='left' scale='-1 1'/>)");
    // A group's alpha of 0 does not stop a hit, but one that does not block raycasts does, and
    // Collapsed has no area left to hit. Cut is 600 wide yet answers only within the 200 of its
    // View.
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("Faded", "Cut"));
    EXPECT_THAT(HitsAt({200, 0}), ElementsAre("Faded"));
    // The pivot is on the left edge and the x scale is negative, so Mirrored reaches from 0 to
    // -200 and not to the right.
    EXPECT_THAT(HitsAt({-100, -600}), ElementsAre("Mirrored"));
    EXPECT_THAT(HitsAt({100, -600}), IsEmpty());

    std::vector<std::string> shown;
    // Visibility differs from hits: Faded drops out and Through comes in. Widths are in screen
    // pixels, ten units each, and already clipped, hence 20 for Cut. Out lies wholly outside its
    // View.
    for (const auto& [graphic, rect] : Stage::VisibleGraphics())
        shown.push_back(fmt::format("{} {}", graphic->Owner()->Name(), RoundToInt(rect.size.x)));
    EXPECT_THAT(shown, ElementsAre("Cut 20", "Through 60", "Mirrored 20"));
}

TEST_F(RenderTest, BlendsFadesAndGreys)
{
    MakeOverlay(black + R"(<Object name='Group'><CanvasGroup alpha='0.5'/>)"
                        R"(<Image name='Faded' at='0 600' size='200' alpha='0.4'/></Object>
                           <Image name='Grey' size='200' color='#FF0000' greyscale='1'/>
                           <Image name='Red' at='0 -600' size='200' color='#FF0000'>)"
                        R"(<Image name='Light' size='200' color='#0000FF' additive='true'/></Image>)");
    // Alphas multiply: 0.5 * 0.4 = 0.2, and 0.2 * 255 = 51 = 0x33. Pure red turns into the grey of
    // its luminance, 0.299 * 255 = 76 = 0x4C. The additive blue is added to the red below it
    // instead of replacing it.
    ExpectColors(Renderer::Capture(), {{{0, 600}, "#333333"}, {{0, 0}, "#4C4C4C"}, {{0, -600}, "#FF00FF"}});
}

TEST_F(RenderTest, MasksNestAndEndWithTheirObject)
{
    MakeOverlay(black + R"(<Image name='Diamond' at='0 300' size='600' rotation='45'><Mask showGraphic='false'/>
                             <Image name='Red' size='2000' color='#FF0000'/>
                             <Object name='Upright' rotation='-45'><Image name='Right' size='900' pivot='left'><Mask/>
                               <Image name='Green' size='3000' color='#00FF00'/></Image></Object></Image>
                           <Object name='View' at='0 -600' size='200'><RectMask/>)"
                        R"(<Image name='Blue' size='600' color='#0000FF'/></Object>
                           <Image name='After' at='-400 700' size='100'/>)");
    // The probe 300 right and 300 up from the diamond's centre lies inside Right but outside the
    // diamond, whose half diagonal is about 424. It stays black only if the inner mask cuts into
    // the outer one instead of replacing it. The last probe shows that no mask reaches the image
    // that follows.
    ExpectColors(Renderer::Capture(), {{{-200, 300}, "#FF0000"},
                                       {{200, 300}, "#00FF00"},
                                       {{300, 600}, "#000000"},
                                       {{0, -600}, "#0000FF"},
                                       {{200, -600}, "#000000"},
                                       {{-400, 700}, "#FFFFFF"}});
}

TEST_F(RenderTest, FillsGrowTheWayTheyAreNamed)
{
    MakeOverlay(black + "<Image name='Box' size='800' fillAmount='0.3'/>");
    // One probe for each quadrant, clockwise from the upper right, in the order of the characters
    // in the patterns.
    const std::array<Vec2, 4> probes{{{300, 200}, {200, -300}, {-300, -200}, {-200, 300}}};
    const std::vector<std::pair<EImageFill, std::string>> cases{
        {EImageFill::Right, "..##"}, {EImageFill::Left, "##.."},      {EImageFill::Up, ".##."},
        {EImageFill::Down, "#..#"},  {EImageFill::Clockwise, "#..."}, {EImageFill::Anticlockwise, "...#"}};
    for (const auto& [fill, expected] : cases)
    {
        // A fill of 0.3 is 240 of 800 units deep: Right covers x from -400 to -160 and catches the
        // third and fourth probe. Clockwise sweeps 108 degrees from the top, past the first probe
        // at 56 but short of the second at 146.
        Get<Image>("Box").SetFill(fill);
        const Bitmap picture = Renderer::Capture();
        std::string covered;
        for (const Vec2 probe : probes)
            covered += ColorAt(picture, probe) == "#FFFFFF" ? '#' : '.';
        EXPECT_EQ(covered, expected) << EnumName(fill);
    }
}

TEST_F(RenderTest, SlicedCornersKeepTheirSizeAndFitsKeepProportions)
{
    MakeOverlay(black + R"(<Image name='Sliced' at='0 600' size='1000 600' sprite='ui/rounded'/>
                           <Image name='Contain' size='1000 400' sprite='ui/circle' fit='Contain'/>
                           <Image name='Cover' at='0 -600' size='1000 200' sprite='ui/circle' fit='Cover'/>)");
    // The first probe is 35 units inside both edges of a corner. Contain makes a circle 400
    // across, so 150 is in and 250 is out. Cover makes one 1000 across and cuts it to 200 high;
    // the probe at 440, 70 above the centre, would miss an ellipse squashed into that box.
    ExpectColors(Renderer::Capture(), {{{465, 865}, "#FFFFFF"},
                                       {{150, 0}, "#FFFFFF"},
                                       {{250, 0}, "#000000"},
                                       {{440, -530}, "#FFFFFF"},
                                       {{0, -400}, "#000000"}});
}

TEST_F(RenderTest, PlacedImageLiesWhereItsViewBoxSays)
{
    MakeOverlay("<Image name='Disc' size='400' sprite='ui/circle' fit='Placed'/>");
    const Image& disc = Get<Image>("Disc");
    // Origin counts right and down from the image's upper left corner, so from -200, 200 the x is
    // added and the y subtracted. The rest of the rectangle is empty and takes no hit.
    const Vec2 center = disc.GetSprite().Origin() + disc.GetSprite().Size() / 2.0f;
    EXPECT_THAT(HitsAt({-200 + center.x, 200 - center.y}), ElementsAre("Disc"));
    EXPECT_THAT(HitsAt({100, -100}), IsEmpty());
}

TEST_F(RenderTest, SnapshotTakenWithoutAContextShowsLaterAsItWas)
{
    Make(R"(<Camera name='Camera' clearColor='#0000FF' enabled='false'/>
            <Canvas name='Subject' camera='#Camera'><Image name='Top' at='0 600' size='300' color='#FF0000'/></Canvas>
            <Canvas name='Overlay'><RawImage name='Raw' stretch='0'/></Canvas>)");
    const auto snapshot = RenderTexture::Temporary(54, 96);
    Get<Camera>("Camera").Render(snapshot);
    // Nothing has been captured yet, so there is no context to render with and reading gives a
    // default pixel. The drawing is kept for the captures below.
    EXPECT_EQ(snapshot->ReadPixels().At(0, 0), Pixel());

    // Changed after the snapshot, so the red found below proves that it kept the colours of its
    // own moment.
    Get<Image>("Top").SetColor(Color::White());
    Get<RawImage>("Raw").SetTexture(snapshot);
    ExpectColors(Renderer::Capture(), {{{0, 600}, "#FF0000"}, {{0, -600}, "#0000FF"}});
    ExpectColors(Bitmap::Decode(snapshot->EncodePng()).value(), {{{0, 600}, "#FF0000"}, {{0, -600}, "#0000FF"}});
}

TEST_F(RenderTest, TemporaryTexturesAreReusedOnlyOnceDroppedAndComeBackClear)
{
    ASSERT_FALSE(Renderer::Capture().IsEmpty());
    auto first = RenderTexture::Temporary(4, 4);
    const RenderTexture* address = first.get();
    first->Clear(Color::White());
    const auto second = RenderTexture::Temporary(4, 4);
    EXPECT_NE(second.get(), address);
    first.reset();
    // The same texture is handed out again, so the white written to it must be gone.
    const auto third = RenderTexture::Temporary(4, 4);
    EXPECT_EQ(third.get(), address);
    EXPECT_EQ(third->ReadPixels().At(0, 0), Pixel());
}

TEST_F(RenderTest, InterleavedTexturesOfOneKindShareDrawCallsAndKeepTheirColours)
{
    MakeOverlay("");
    std::vector<Sprite> sprites;
    for (std::uint8_t i = 0; i < 5; ++i)
        sprites.push_back(SolidSprite({i, 0, 0, 255}));
    std::vector<std::pair<Vec2, std::string>> expected;
    for (int i = 0; i < 17; ++i)
    {
        // Four textures take turns through sixteen cells and the fifth comes last. One draw call
        // holds four textures, so the interleaving costs nothing and the fifth starts the second
        // call.
        const int index = i == 16 ? 4 : i % 4;
        GameObject* object = GameObject::Create("Cell", root->Find("Canvas"));
        object->SetSize(Vec2(100));
        object->SetAnchoredPosition({0, i * 100 - 800});
        object->AddComponent<Image>()->SetSprite(sprites[index]);
        expected.emplace_back(object->AnchoredPosition(), fmt::format("#{:02X}0000", index));
    }
    ExpectColors(Renderer::Capture(), expected);
    EXPECT_EQ(Renderer::DrawCalls(), 2);
}

TEST_F(RenderTest, ShapesJoinAnEarlierDrawOfTheirPictureOnlyWhereNothingDrawnSinceLiesUnderThem)
{
    MakeOverlay("");
    // Four kinds of texture, which never share a draw call, and a fifth texture of the first kind.
    const std::array<Vec2Int, 5> sizes{{{8, 8}, {6, 8}, {8, 6}, {6, 6}, {4, 4}}};
    std::vector<Sprite> sprites;
    for (std::uint8_t i = 0; i < 5; ++i)
        sprites.push_back(SolidSprite({i, 0, 0, 255}, sizes[i]));
    const auto cell = [&](int index, Vec2 position, Vec2 size)
    {
        GameObject* object = GameObject::Create("Cell", root->Find("Canvas"));
        object->SetSize(size);
        object->SetAnchoredPosition(position);
        object->AddComponent<Image>()->SetSprite(sprites[index]);
    };

    // Apart from each other, seventeen cells take a draw call for each kind.
    std::vector<std::pair<Vec2, std::string>> expected;
    for (int i = 0; i < 17; ++i)
    {
        // Cell 16 uses the fifth texture, which is of the first kind. With 10 units between the
        // cells nothing lies under it, so it joins the first draw instead of making a fifth.
        const int index = i == 16 ? 4 : i % 4;
        cell(index, {0, i * 110 - 880}, Vec2(100));
        expected.emplace_back(Vec2(0, i * 110 - 880), fmt::format("#{:02X}0000", index));
    }
    ASSERT_EQ(expected[15].second, "#030000");
    ExpectColors(Renderer::Capture(), expected);
    EXPECT_EQ(Renderer::DrawCalls(), 4);

    // One that lies over a cell drawn after the last of its texture keeps its place above it.
    cell(0, {0, 110 * 15 - 880}, {300, 60});
    // The strip is 60 high and the cell 100, so the cell's centre changes colour while the point
    // 45 above it still shows the cell.
    expected[15].second = "#000000";
    expected.emplace_back(Vec2(0, 110 * 15 - 880 + 45), "#030000");
    ExpectColors(Renderer::Capture(), expected);
    EXPECT_EQ(Renderer::DrawCalls(), 5);
}

TEST_F(RenderTest, LargePlainColourGetsADrawThatSamplesNoPicture)
{
    MakeOverlay("<Image name='Picture' size='200'/><Image name='Plain' color='#00FF00'/>");
    Get<Image>("Picture").SetSprite(SolidSprite({255, 0, 0, 255}));
    // A small patch of plain colour rides along with the texture; every pixel of a large one would pay for sampling.
    for (const auto& [size, draws] : {std::pair{20.0f, 1}, std::pair{1500.0f, 2}})
    {
        root->Find("Plain")->SetSize(Vec2(size));
        // Keeps the lower edge at 150 for either size: clear of the picture, which ends at 100,
        // and just below the probe at 160.
        root->Find("Plain")->SetAnchoredPosition({0, size / 2 + 150});
        ExpectColors(Renderer::Capture(), {{{0, 0}, "#FF0000"}, {{0, 160}, "#00FF00"}});
        EXPECT_EQ(Renderer::DrawCalls(), draws) << size;
        EXPECT_EQ(Renderer::BuildFrame().Batches().back().textureCount, draws == 1 ? 1 : 0) << size;
    }
}

/// Whether the frame just built draws anything with this texture.
bool Draws(const DrawList& frame, const Texture& texture)
{
    // Textures are compared by address, and only the first textureCount entries of a batch count
    // as used.
    return std::ranges::any_of(frame.Batches(),
                               [&](const DrawList::Batch& batch)
                               {
                                   return std::ranges::any_of(std::span(batch.textures).first(batch.textureCount),
                                                              [&](const TexturePtr& used)
                                                              { return used.get() == &texture; });
                               });
}

TEST_F(RenderTest, NothingIsDrawnUnderAnOpaqueCoverButItsPicturesAreStillRead)
{
    MakeOverlay(R"(<Image name='Under' stretch='0'/>
                   <Object name='Holder' stretch='0'>)"
                R"(<Image name='Cover' stretch='0' color='#00FF00' raycastTarget='false'/></Object>
                   <Image name='Over' size='100'/>)");
    Get<Image>("Under").SetSprite(SolidSprite({255, 0, 0, 255}));
    Get<Image>("Over").SetSprite(SolidSprite({0, 0, 255, 255}));
    const Texture& under = *Get<Image>("Under").GetSprite().GetTexture();
    GameObject* cover = root->Find("Cover");

    ExpectColors(Renderer::Capture(), {{{0, 0}, "#0000FF"}, {{300, 500}, "#00FF00"}});
    EXPECT_FALSE(Draws(Renderer::BuildFrame(), under));
    // Leaving out the draw does not leave out the upload: the hidden texture is on the GPU all the
    // same.
    EXPECT_TRUE(Gpu::Current()->Holds(under));
    // What lies under it may have changed meanwhile: it shows as it is now once the cover goes.
    Get<Image>("Under").SetSprite(SolidSprite({255, 255, 0, 255}));
    cover->SetActive(false);
    ExpectColors(Renderer::Capture(), {{{0, 0}, "#0000FF"}, {{300, 500}, "#FFFF00"}});

    // Each of these lets something under it show, so all of it is drawn.
    const std::vector<std::pair<std::string, std::function<void()>>> seeThrough{
        {"nearly opaque", [&] { cover->GetComponent<Image>()->SetAlpha(0.99f); }},
        {"a faded group above", [&] { root->Find("Holder")->AddComponent<CanvasGroup>()->SetAlpha(0.99f); }},
        {"additive", [&] { cover->GetComponent<Image>()->SetAdditive(true); }},
        {"short of an edge",
         [&] {
             // Makes the stretched cover 20 units shorter than its parent, so a strip of Under
             // stays uncovered.
             cover->SetSizeDelta({0, -20});
         }},
        {"turned", [&] { cover->SetRotation(1); }},
        {"a sprite not known to be opaque",
         [&] {
             cover->GetComponent<Image>()->SetSprite(SolidSprite({0, 255, 0, 255}));
         }},
        {"partly filled", [&] { cover->GetComponent<Image>()->SetFill(EImageFill::Right); }},
    };
    for (const auto& [name, change] : seeThrough)
    {
        MakeOverlay(R"(<Image name='Under' stretch='0'/>
                       <Object name='Holder' stretch='0'><Image name='Cover' stretch='0' color='#00FF00'/></Object>)");
        Get<Image>("Under").SetSprite(SolidSprite({255, 0, 0, 255}));
        // The changes capture this variable by reference, so it must point into the new scene
        // before change() runs. Building a scene for each case keeps one change from carrying over
        // into the next.
        cover = root->Find("Cover");
        change();
        EXPECT_TRUE(Draws(Renderer::BuildFrame(), *Get<Image>("Under").GetSprite().GetTexture())) << name;
    }

    // A sprite declared opaque covers as plain colour does, also when it is cropped to its rectangle.
    MakeOverlay(R"(<Image name='Under' stretch='0'/><Image name='Cover' size='1080 4000' fit='Cover' opaque='true'/>)");
    // The square sprite is scaled to 4000 by 4000 to cover its box and cut to 1080 wide. The probe
    // near the corner checks that it still reaches there.
    Get<Image>("Under").SetSprite(SolidSprite({255, 0, 0, 255}));
    Get<Image>("Cover").SetSprite(SolidSprite({0, 255, 0, 255}));
    ExpectColors(Renderer::Capture(), {{{0, 0}, "#00FF00"}, {{-500, 900}, "#00FF00"}});
    EXPECT_FALSE(Draws(Renderer::BuildFrame(), *Get<Image>("Under").GetSprite().GetTexture()));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RenderTest, AnOpaqueSlicedSpriteHidesWhatLiesBetweenItsBordersButNotUnderItsCorners)
{
    // Card reaches 500 and 300 units from the centre. The 40 by 40 patch at -480, 280 fills its
    // upper left corner exactly, where the rounding lets it show; the 200 square lies under the
    // solid middle.
    for (const auto& [under, hidden] : {std::pair{"size='200'", true}, std::pair{"at='-480 280' size='40'", false}})
    {
        MakeOverlay(fmt::format(R"(<Image name='Under' {}/>
                                   <Image name='Card' size='1000 600' sprite='ui/rounded' opaque='true'/>)",
                                under));
        Get<Image>("Under").SetSprite(SolidSprite({255, 0, 0, 255}));
        EXPECT_EQ(Draws(Renderer::BuildFrame(), *Get<Image>("Under").GetSprite().GetTexture()), !hidden) << under;
    }
}

TEST_F(RenderTest, ShapesWhollyUnderAnOpaqueOneAreLeftOutAlsoWhenBothAreTurned)
{
    MakeOverlay(black + R"(<Object name='Turned' size='1000' rotation='10'>
                               <Image name='Inside' size='600'/>
                               <Image name='Poking' at='400 0' size='200'/>
                               <Image name='Window' size='300'><Mask/><Image name='Masked' size='300'/></Image>
                               <Image name='Cover' size='800' color='#00FF00'/>
                           </Object>)");
    // Of another kind than the one beside it, so that it has a draw call of its own.
    Get<Image>("Inside").SetSprite(SolidSprite({255, 0, 0, 255}, {6, 6}));
    // Poking reaches from 300 to 500 along the turned axis, while the cover ends at 400. The probe
    // at 470, 80 is about 477 out along that axis, so it must show this blue.
    Get<Image>("Poking").SetSprite(SolidSprite({0, 0, 255, 255}));
    Get<Image>("Masked").SetSprite(SolidSprite({255, 255, 0, 255}));
    Get<Image>("Window").SetSprite(SolidSprite({255, 255, 255, 255}));
    const Texture& inside = *Get<Image>("Inside").GetSprite().GetTexture();

    // The turned cover hides a texture turned with it, but not one that reaches past its edge.
    ExpectColors(Renderer::Capture(), {{{0, 0}, "#00FF00"}, {{470, 80}, "#0000FF"}, {{0, 480}, "#000000"}});
    const DrawList& frame = Renderer::BuildFrame();
    EXPECT_FALSE(Draws(frame, inside));
    EXPECT_TRUE(Draws(frame, *Get<Image>("Poking").GetSprite().GetTexture()));
    EXPECT_TRUE(Gpu::Current()->Holds(inside));
    // The mask's own shape is still drawn, as the GPU needs it to end the mask; what it shows is not.
    EXPECT_TRUE(Draws(frame, *Get<Image>("Window").GetSprite().GetTexture()));
    EXPECT_FALSE(Draws(frame, *Get<Image>("Masked").GetSprite().GetTexture()));

    // Faded, it hides nothing.
    Get<Image>("Cover").SetAlpha(0.5f);
    EXPECT_TRUE(Draws(Renderer::BuildFrame(), inside));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RenderTest, APictureDrawnIntoOverAnOpaqueShapeCoversAsAnOpaqueSpriteDoes)
{
    MakeOverlay(R"(<Image name='Under' stretch='0'/><RawImage name='Still' stretch='0'/>)");
    Get<Image>("Under").SetSprite(SolidSprite({255, 0, 0, 255}));
    const Texture& under = *Get<Image>("Under").GetSprite().GetTexture();
    RawImage& still = Get<RawImage>("Still");

    // A fresh temporary texture is transparent, so it hides nothing although it fills the screen.
    const RenderTexturePtr clear = RenderTexture::Temporary(8, 8);
    still.SetTexture(clear);
    EXPECT_TRUE(Draws(Renderer::BuildFrame(), under));

    // Drawn from a list whose first shape fills it at full alpha.
    DrawList list;
    list.Reset({8, 8});
    Painter painter(list, Affine());
    painter.SetStyle(Color::White(), 0, false);
    list.Cover();
    painter.DrawQuad(nullptr, {Vec2(0), Vec2(8)}, Painter::WholeTexture, Color{0, 0, 1, 1});
    const RenderTexturePtr filled = RenderTexture::Temporary(8, 8);
    filled->Draw(std::move(list));
    EXPECT_TRUE(filled->IsOpaque());
    still.SetTexture(filled);
    ExpectColors(Renderer::Capture(), {{{0, 0}, "#0000FF"}});
    EXPECT_FALSE(Draws(Renderer::BuildFrame(), under));

    // Cleared, it is opaque only if the colour is.
    filled->Clear();
    EXPECT_FALSE(filled->IsOpaque());
    filled->Clear(Color::White());
    EXPECT_TRUE(filled->IsOpaque());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RenderTest, LargePicturesShownNearTheirSizeAreSampledOnlyAtFullSize)
{
    // A screen large enough for a texture to be worth it.
    Screen::SetWindowSize(540, 960);
    MakeOverlay(black + "<Image name='Picture' size='512'/>");
    Bitmap halves(256, 256, {255, 0, 0, 255});
    // Red on the left and blue on the right, so that probes a quarter of the size from the middle
    // lie deep in one colour.
    for (int y = 0; y < 256; ++y)
        for (int x = 128; x < 256; ++x)
            halves.At(x, y) = {0, 0, 255, 255};
    Get<Image>("Picture").SetSprite(Sprite(Texture::FromBitmap(std::move(halves))));
    const auto isFullSize = []
    {
        // Picture is drawn last, so the last batch is its own. A batch without the Mipmapped bit
        // samples at full size.
        const DrawList::Batch& batch = Renderer::BuildFrame().Batches().back();
        return (batch.samplingKind & Texture::Mipmapped) == 0;
    };

    // Shown at its size, and at a third more: each pixel spans a texel or less.
    for (const float size : {512.0f, 683.0f})
    {
        // At 540 by 960 a pixel covers two units: 512 units are 256 pixels, one for each texel,
        // and 683 are about 341. The 170 further down leave 85 pixels for 256 texels.
        root->Find("Picture")->SetSize(Vec2(size));
        ExpectColors(Renderer::Capture(), {{{-size / 4, 0}, "#FF0000"}, {{size / 4, 0}, "#0000FF"}});
        EXPECT_TRUE(isFullSize()) << size;
    }
    // Shown at a third of its size the GPU takes a smaller mip level, and so does the list.
    root->Find("Picture")->SetSize(Vec2(170));
    EXPECT_FALSE(isFullSize());
    // As are small textures, which are not worth a draw call of their own.
    Screen::SetWindowSize(108, 192);
    root->Find("Picture")->SetSize(Vec2(512));
    EXPECT_FALSE(isFullSize());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RenderTest, PagesLoadWhenFirstShownAndOnlyTheLatestStayAfterARelease)
{
    MakeOverlay(black + "<Image name='Picture' at='0 5000' size='1080 1920'/>");
    GameObject& picture = *root->Find("Picture");
    const auto release = []
    {
        // ReleaseUnused goes by what recent frames showed, so a frame of the present scene comes
        // first.
        Renderer::Capture();
        Renderer::ReleaseUnused();
    };
    // Picture starts far above the screen and has no sprite yet, so hardly any texture memory is
    // in use. The end of the test comes back to this level.
    release();
    EXPECT_LT(Renderer::TextureMegabytes(), 0.5);

    // Each location's backdrop has an atlas page of its own.
    std::vector<Sprite> backdrops;
    const std::string index = Content::Read("art/index.txt").value_or("");
    const std::regex backdrop(R"x("(locations/[a-z_]+/backdrop)")x");
    for (auto match = std::sregex_iterator(index.begin(), index.end(), backdrop); match != std::sregex_iterator();
         ++match)
        backdrops.push_back(Sprite::Load((*match)[1].str()));
    // Also stops the test when the index could not be read, and makes front() and end()[-2] below
    // valid.
    ASSERT_GE(backdrops.size(), 8U);
    std::vector<std::string> colors;
    for (const Sprite& backdrop : backdrops)
    {
        picture.GetComponent<Image>()->SetSprite(backdrop);
        picture.SetAnchoredPosition({0, 0});
        colors.push_back(ColorAt(Renderer::Capture(), {0, 0}));
        EXPECT_NE(colors.back(), "#000000") << backdrop.Name();
        // Moved out of view so that the release sees a frame without the backdrop. The limit is
        // checked in each round and breaks if the pages of earlier backdrops pile up.
        picture.SetAnchoredPosition({0, 5000});
        release();
        EXPECT_LT(Renderer::TextureMegabytes(), 100) << backdrop.Name();
    }
    const Gpu& gpu = *Gpu::Current();
    // What the last two screens showed stays, whatever its size; what came before goes.
    EXPECT_TRUE(gpu.Holds(*backdrops.back().GetTexture()));
    EXPECT_TRUE(gpu.Holds(*backdrops.end()[-2].GetTexture()));
    EXPECT_FALSE(gpu.Holds(*backdrops.front().GetTexture()));

    // One let go is read again when it comes back.
    picture.GetComponent<Image>()->SetSprite(backdrops.front());
    picture.SetAnchoredPosition({0, 0});
    ExpectColors(Renderer::Capture(), {{{0, 0}, colors.front()}});

    // Once nothing shows them, the atlas pages go after a few releases, and no budget of them stays behind.
    picture.SetAnchoredPosition({0, 5000});
    // A single release keeps what the latest screens showed, as checked above, so it takes several
    // in a row to let the last two go.
    for (int i = 0; i < 8; ++i)
        release();
    EXPECT_FALSE(gpu.Holds(*backdrops.front().GetTexture()));
    EXPECT_FALSE(gpu.Holds(*backdrops.back().GetTexture()));
    EXPECT_LT(Renderer::TextureMegabytes(), 0.5);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RenderTest, PagesOfWhatIsMadeReachTheCardBeforeTheyShowAndDrawAsReadInTheirFrame)
{
    MakeOverlay(black);
    Renderer::Capture();
    const Gpu& gpu = *Gpu::Current();
    const TexturePtr page = Sprite::Find("ui/circle").GetTexture();
    ASSERT_FALSE(gpu.Holds(*page));

    // Made hidden, as a popup or a room waits for its turn.
    GameObject* disc = Instantiate(
        Templates::Parse(
            "<Object name='Holder'><Image name='Disc' size='600' sprite='ui/circle' active='false'/></Object>"),
        root->Find("Canvas"));
    // The loader's threads take their time; frames go on meanwhile.
    for (int frame = 0; frame < 500 && !gpu.Holds(*page); ++frame)
    {
        // At most 500 waits of 10 ms, about five seconds, before the assertion below gives up. The
        // capture in each round gives loaded pages a frame in which to reach the GPU.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Renderer::Capture();
    }
    ASSERT_TRUE(gpu.Holds(*page));
    // Warmed atlas pages stay across the release that follows their scene.
    Renderer::ReleaseUnused();
    EXPECT_TRUE(gpu.Holds(*page));
    disc->Find("Disc")->SetActive(true);
    const Bitmap warmed = Renderer::Capture();

    // Drops what the GPU holds, so the next capture has to read the page within its own frame. The
    // gpu reference is not used after this.
    Renderer::Shutdown();
    const Bitmap readInItsFrame = Renderer::Capture();
    ASSERT_TRUE(warmed.Data() != nullptr && readInItsFrame.Data() != nullptr);
    // Compares the whole picture, so the way a page arrived must leave no trace in any pixel.
    EXPECT_TRUE(std::ranges::equal(std::span(warmed.Data(), warmed.Width() * warmed.Height()),
                                   std::span(readInItsFrame.Data(), readInItsFrame.Width() * readInItsFrame.Height())));
    ExpectColors(warmed, {{{0, 0}, "#FFFFFF"}, {{0, 400}, "#000000"}});
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RenderTest, PagesOfAPopupNotYetMadeReachTheCardWhenWarmedAndItShowsInItsFirstFrame)
{
    MakeOverlay(black);
    Renderer::Capture();
    const Gpu& gpu = *Gpu::Current();
    const TexturePtr page = Sprite::Find("ui/circle").GetTexture();
    ASSERT_FALSE(gpu.Holds(*page));

    // A popup that will be made and shown in one frame, later.
    const TemplateNode* popup =
        Templates::Parse("<Object name='Popup'><Image name='Disc' size='600' sprite='ui/circle'/></Object>");
    ASSERT_NE(popup, nullptr);
    // Works from the parsed template and makes no object, as the search for Popup below confirms.
    Templates::Warm(*popup);
    for (int frame = 0; frame < 500 && !gpu.Holds(*page); ++frame)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Renderer::Capture();
    }
    ASSERT_TRUE(gpu.Holds(*page));
    EXPECT_EQ(root->Find("Canvas")->Find("Popup"), nullptr);
    // It outlives the release of the scene it was warmed in.
    Renderer::ReleaseUnused();
    ASSERT_TRUE(gpu.Holds(*page));

    Instantiate(popup, root->Find("Canvas"));
    ExpectColors(Renderer::Capture(), {{{0, 0}, "#FFFFFF"}, {{0, 400}, "#000000"}});
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RenderTest, PagePreloadedWhileItsSceneLoadsDrawsAsOneReadInItsFrame)
{
    MakeOverlay(black + "<Image name='Disc' size='600' sprite='ui/circle'/>");
    const Bitmap readInItsFrame = Renderer::Capture();
    Renderer::Shutdown();

    const TexturePtr page = Sprite::Find("ui/circle").GetTexture();
    // Only starts the reading. The capture that follows takes the page over and draws with it in
    // the same frame, after which it no longer counts as preloading.
    Renderer::Preload({&page, 1});
    EXPECT_TRUE(TextureLoader::IsPreloading(*page));
    const Bitmap preloaded = Renderer::Capture();
    EXPECT_FALSE(TextureLoader::IsPreloading(*page));
    EXPECT_TRUE(preloaded.Data() != nullptr && readInItsFrame.Data() != nullptr);
    EXPECT_TRUE(std::ranges::equal(std::span(preloaded.Data(), preloaded.Width() * preloaded.Height()),
                                   std::span(readInItsFrame.Data(), readInItsFrame.Width() * readInItsFrame.Height())));
    ExpectColors(preloaded, {{{0, 0}, "#FFFFFF"}, {{0, 400}, "#000000"}});

    // An atlas page on the GPU is not read again, and one that is never shown is let go.
    Renderer::Preload({&page, 1});
    EXPECT_FALSE(TextureLoader::IsPreloading(*page));
    const TexturePtr other = Sprite::Find("menu/backdrop").GetTexture();
    Renderer::Preload({&other, 1});
    for (int frame = 0; frame < 200; ++frame)
        Renderer::Capture();
    EXPECT_FALSE(TextureLoader::IsPreloading(*other));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RenderTest, TextureIsReadWithItsMipLevelsOrNotAtAll)
{
    const TestHome home;
    const std::string path = (home.Folder() / "page.png").string();
    Bitmap picture(16, 8, {255, 0, 0, 255});
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            picture.At(x, y) = {0, 0, 0, 0};
    ASSERT_TRUE(picture.SavePng(path));

    const TextureLoader::Levels levels = TextureLoader::Read(path, 16, 8);
    std::vector<std::pair<int, int>> sizes;
    for (const Bitmap& level : levels)
        sizes.emplace_back(level.Width(), level.Height());
    // Sides halve until one of them reaches 1, so 16 by 8 gives four levels and no 1 by 1. The
    // border between clear and red falls between boxes at each level, so nothing bleeds across and
    // the last level is one clear and one red pixel.
    EXPECT_THAT(sizes, ElementsAre(std::pair(16, 8), std::pair(8, 4), std::pair(4, 2), std::pair(2, 1)));
    EXPECT_EQ(levels.back().At(0, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(levels.back().At(1, 0), (Pixel{255, 0, 0, 255}));

    // The file is 16 by 8. A size other than the one asked for gives no levels at all, not even
    // the first.
    EXPECT_THAT(TextureLoader::Read(path, 16, 16), IsEmpty());
    EXPECT_THAT(TextureLoader::Read(path + ".missing", 16, 8), IsEmpty());
    ASSERT_TRUE(Bitmap(1, 1).SavePng(path));
    EXPECT_THAT(TextureLoader::Read(path, 1, 1), testing::SizeIs(1));
}

TEST_F(RenderTest, EachMipLevelAveragesBoxesOfFourPremultipliedPixels)
{
    Bitmap box(3, 3, {0, 0, 0, 0});
    box.At(0, 0) = {200, 100, 0, 200};
    box.At(1, 0) = {0, 0, 0, 0};
    box.At(0, 1) = {1, 0, 0, 1};
    box.At(1, 1) = {2, 2, 0, 2};
    box.At(2, 2) = {255, 255, 255, 255};
    // Red is (200 + 0 + 1 + 2) / 4 = 50.75, rounded to 51, and green 102 / 4 = 25.5 becomes 26.
    // Three pixels halve to one, and the odd row and column are left out, so the white pixel does
    // not count.
    const Bitmap half = TextureLoader::Halve(box);
    ASSERT_EQ(half.Width(), 1);
    ASSERT_EQ(half.Height(), 1);
    EXPECT_EQ(half.At(0, 0), (Pixel{51, 26, 0, 51}));
    // A side cannot go below 1, so a single pixel halves to itself.
    EXPECT_EQ(TextureLoader::Halve(Bitmap(1, 1, {9, 9, 9, 9})).At(0, 0), (Pixel{9, 9, 9, 9}));
}

TEST_F(RenderTest, LineHasRoundEndsAndCornersAndSurvivesRepeatedPoints)
{
    MakeOverlay(black + "<LineRenderer name='Line' width='200' worldSpace='false'/>");
    // The repeated point makes a segment without length, which has no direction to build a side
    // from.
    Get<LineRenderer>("Line").SetPoints({{-300, 0}, {300, 0}, {300, 0}, {300, 600}});
    // The line reaches 100 to either side. At -370 the probe is 70 from the end, inside the round
    // cap; at -390, 90 it is about 127 away, where a square cap would still cover it. The corner
    // at 300, 0 is probed in the same way, and the last probe shows that the shape is neither
    // closed nor filled.
    ExpectColors(Renderer::Capture(), {{{0, 0}, "#FFFFFF"},
                                       {{-370, 0}, "#FFFFFF"},
                                       {{-390, 90}, "#000000"},
                                       {{350, -50}, "#FFFFFF"},
                                       {{390, -90}, "#000000"},
                                       {{0, 300}, "#000000"}});
}

TEST_F(RenderTest, TrailFollowsItsObjectAndRunsOut)
{
    MakeOverlay(black + "<TrailRenderer name='Trail' time='1' width='200'/>");
    // Three steps of 0.1 s stay well within the trail's time of 1, so the stretch around -200 is
    // still there. The 1.5 s that follow outlast it.
    for (const float x : {-400, 0, 400})
    {
        root->Find("Trail")->SetAnchoredPosition({x, 0});
        Runtime::Step(0.1f);
    }
    EXPECT_NE(ColorAt(Renderer::Capture(), {-200, 0}), "#000000");
    Runtime::Step(1.5f);
    EXPECT_EQ(ColorAt(Renderer::Capture(), {-200, 0}), "#000000");
}

TEST_F(RenderTest, UnknownSpriteInATemplateIsAnError)
{
    MakeOverlay("<Image name='Typo' sprite='ui/cirle'/>");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("ui/cirle")));
}
} // namespace
} // namespace VELKO
