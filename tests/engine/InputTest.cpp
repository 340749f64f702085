/*
 * Plays pointer input into small canvases and checks who reacts. Show builds a canvas from XML and
 * makes its buttons and discs write to the journal; Send queues one event and runs one frame, and
 * Pull, Drag and Tap are made of Sends. TakeJournal empties the journal, so each check sees only
 * what happened since the one before. Time passes only through these frames of 1/60 s, so the
 * speed of a gesture is its length divided by its number of frames.
 */
#include "engine/EngineTest.h"
#include "engine/ui/RecyclingList.h"

namespace VELKO
{
namespace
{
/// Can be hit within 40 units of its pivot.
struct Disc : Component, IPointerHandler, IHitFilter
{
    void OnPointerDown(const PointerEvent&) override { noted("down:" + Owner()->Name()); }
    void OnPointerEnter(const PointerEvent&) override { noted("enter:" + Owner()->Name()); }
    // Narrows the hit area further: a disc may be 200 wide and still ignore a point 60 from its
    // pivot.
    bool IsRaycastLocationValid(Vec2 point, Camera*) override
    {
        return Length(Canvas::ScreenToLocal(Owner(), point)) < 40;
    }

    Event<std::string> noted;
};
REGISTER_COMPONENT(Disc);

struct NamedRows : RecyclingList
{
    void ShowRow(GameObject* cell, int row) override { cell->SetName(fmt::format("Row{}", row)); }
};
REGISTER_COMPONENT(NamedRows);

/// Points count from the centre of the screen, as the positions on the canvas do.
struct InputTest : EngineTest
{
    void Show(const std::string& xml)
    {
        canvas = Make("<Canvas name='UI'>" + xml + "</Canvas>");
        for (Button* button : canvas->GetComponentsInChildren<Button>())
            button->onClick.Add(this, Note(button->Owner()->Name()));
        for (Disc* disc : canvas->GetComponentsInChildren<Disc>())
            disc->noted.Add(this, [this](std::string text) { journal.push_back(std::move(text)); });
        // Layouts place their children during a frame, so one has to run before the first event.
        Step();
    }
    template <class T>
    T* Get(std::string_view name)
    {
        return canvas->Find(name)->GetComponent<T>();
    }

    static Vec2 OnScreen(Vec2 point) { return point + Screen::Size() / 2.0f; }
    // Takes one of the Input::Queue functions. The frame after each event keeps events apart; a
    // test that wants two in one frame calls the queue function itself.
    static void Send(void (*queue)(int, Vec2), Vec2 point, int pointer = Input::Mouse)
    {
        queue(pointer, OnScreen(point));
        Step();
    }
    // Leaves the pointer down. The last move lands exactly on the target, and with 0 frames the
    // loop does not run, so nothing is divided by zero.
    static void Pull(Vec2 from, Vec2 to, int frames)
    {
        Send(Input::QueueDown, from);
        for (int i = 1; i <= frames; ++i)
            Send(Input::QueueMove, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    static void Drag(Vec2 from, Vec2 to, int frames = 10)
    {
        Pull(from, to, frames);
        Send(Input::QueueUp, to);
    }
    static void Tap(Vec2 point) { Drag(point, point, 0); }

    GameObject* canvas = nullptr;
};

// Back fills the screen and Front covers the middle 200 by 200 above it, since Panel comes later.
// Front has no HitArea and is hit through its Face.
constexpr auto TwoButtons = R"(
    <Button name="Back" stretch="0"><HitArea/></Button>
    <Object name="Panel"><CanvasGroup/><Button name="Front" size="200 200"><Image name="Face" stretch="0"/>)"
                            R"(</Button></Object>)";

// The content is 500 + 900 = 1400 high in a view of 400, which leaves 1000 units to scroll.
constexpr auto List = R"(
    <ScrollRect name="List" size="400 400" content="#Content"><HitArea/><RectMask/>
      <Object name="Content" anchor="0 1 1 1" pivot="top"><ColumnLayout/><ContentFitter height="true"/>
        <Button name="First" size="400 500"><HitArea/></Button>
        <Button name="Second" size="400 900"><HitArea/></Button>
      </Object>
    </ScrollRect>)";

TEST_F(InputTest, ATapReachesTheTopmostButtonThatTakesIt)
{
    Show(TwoButtons);
    Tap({0, 0});
    Tap({300, 0});
    // Front ends at 100, so the release at 130 lies outside it. Back is under that point but was
    // not pressed, so neither clicks.
    Drag({90, 0}, {130, 0});
    EXPECT_EQ(TakeJournal(), "Front Back") << "sliding off a button takes the press back";

    Get<Button>("Front")->SetInteractable(false);
    // A button that is not interactable still takes the tap: Front stays silent and Back beneath
    // it hears nothing.
    Tap({0, 0});
    EXPECT_EQ(Get<Image>("Face")->Greyscale(), 1);
    Get<Button>("Front")->SetInteractable(true);
    Get<CanvasGroup>("Panel")->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_THAT(HitTest::Tappable(), testing::ElementsAre(canvas->Find("Back")));

    Get<CanvasGroup>("Panel")->SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), "Back");
}

TEST_F(InputTest, AButtonDipsAtOnceWithoutDisturbingItsTweens)
{
    Show(TwoButtons);
    GameObject* front = canvas->Find("Front");
    Send(Input::QueueDown, {0, 0});
    EXPECT_LT(front->LocalScale().x, 0.98f);
    // The punch runs on the same scale while the button is held down. Were either to store the
    // other's momentary value, the scale would not return to exactly 1.
    Tweens::PunchScale(front, Vec2(0.2f), 0.3f);
    Step(5);
    Send(Input::QueueUp, {0, 0});
    Step(60);
    EXPECT_EQ(front->LocalScale(), Vec2(1));
}

TEST_F(InputTest, AButtonMayVanishUnderThePointer)
{
    Show(TwoButtons);
    Send(Input::QueueDown, {0, 0});
    Destroy(canvas->Find("Panel"));
    Step();
    // Back now lies under the pointer, but the press was not its own, so the release does not
    // click it.
    Send(Input::QueueUp, {0, 0});
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(InputTest, OnlyAPressedPointerEntersAndAFastOneSkipsNothing)
{
    Show(R"(<Disc name="A" at="-300 0" size="200"><HitArea/></Disc>
            <Disc name="B" size="200"><HitArea/></Disc>
            <Disc name="Grazed" at="150 60" size="200"><HitArea/></Disc>
            <Disc name="C" at="300 0" size="200"><HitArea/></Disc>)");
    Send(Input::QueueMove, {0, 0});
    // A single move jumps the 600 units, so B is found only by following the path between the two
    // frames. The path passes Grazed at a distance of 60, beyond its 40. A was pressed and is not
    // entered as well.
    Drag({-300, 0}, {300, 0}, 1);
    EXPECT_EQ(TakeJournal(), "down:A enter:B enter:C");
}

TEST_F(InputTest, TheGameSeesEveryReleaseAndOnlyTheFingersItAskedFor)
{
    Send(Input::QueueDown, {0, 0});
    Input::QueueUp(Input::Mouse, {0, 0});
    // The release and this press fall into one frame. The release is shown first and the press
    // waits for the next frame, so neither is lost.
    Send(Input::QueueDown, {0, 0});
    EXPECT_TRUE(Input::WasReleased() && !Input::IsPressed());
    Step();
    EXPECT_TRUE(Input::IsPressed());
    Input::QueueCancel();
    Step();

    Send(Input::QueueDown, {1, 0}, 1);
    Send(Input::QueueDown, {2, 0}, 2);
    Input::SetMultiTouchEnabled(false);
    Send(Input::QueueDown, {3, 0}, 3);
    EXPECT_EQ(Input::Touches().size(), 2u);
    // Finger 2 is still down, so this is no release for the game, and the pointer moves over to
    // that finger.
    Send(Input::QueueUp, {1, 0}, 1);
    EXPECT_FALSE(Input::WasReleased());
    EXPECT_EQ(Input::PointerPosition(), OnScreen({2, 0}));
}

TEST_F(InputTest, QuickStraightStrokesAreSwipesAndNotClicks)
{
    Show("<Button name='Tap' stretch='0'><HitArea/></Button>");
    Input::swiped.Add(this, [this](ESwipeDirection direction) { journal.push_back(EnumName(direction)); });
    // The button fills the screen, so whatever is not a swipe ends as a click on it: 60 units are
    // too short, 300 by 300 is too slanted, and 400 units in 120 frames take two seconds.
    const std::tuple<Vec2, int, const char*> cases[] = {{{20, 400}, 10, "Up"},   {{0, -400}, 10, "Down"},
                                                        {{-400, 0}, 10, "Left"}, {{0, 60}, 10, "Tap"},
                                                        {{300, 300}, 10, "Tap"}, {{0, 400}, 120, "Tap"}};
    for (const auto& [to, frames, expected] : cases)
    {
        Drag({0, 0}, to, frames);
        EXPECT_EQ(TakeJournal(), expected);
    }
}

TEST_F(InputTest, OnlyTheOverlayAnswersWhileTheGameIsFrozen)
{
    Show(TwoButtons);
    Send(Input::QueueDown, {300, 0});
    Runtime::SetFrozen(true);
    Input::SetExclusiveRoot(canvas->Find("Panel"));
    // The press began on Back before the freeze. Its release must not click now, and the game gets
    // to see it only after thawing.
    Send(Input::QueueUp, {300, 0});
    Tap({300, 0});
    Tap({0, 0});
    EXPECT_EQ(TakeJournal(), "Front");

    Input::SetExclusiveRoot(nullptr);
    Runtime::SetFrozen(false);
    Step();
    EXPECT_TRUE(Input::WasReleased()) << "the press that the overlay cut off";
}

TEST_F(InputTest, AListTakesTheDragFromItsButtonsCoastsAndSpringsBack)
{
    Show(List);
    auto* list = Get<ScrollRect>("List");
    const auto scrolled = [list] { return list->Content()->AnchoredPosition().y; };
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1);

    Drag({0, -50}, {0, 50}, 20);
    const float released = scrolled();
    // Part of the 100 units is spent before the press turns into a drag. At 5 units a frame, or
    // 300 a second, the list then coasts about 150 further.
    EXPECT_NEAR(released, 85, 15);
    Step(300);
    EXPECT_NEAR(scrolled(), released + 150, 20);
    EXPECT_EQ(list->Velocity(), Vec2(0));

    list->SetVerticalNormalizedPosition(0);
    // The list is already at its end of 1000, so 300 units of pull move it only about 100 beyond,
    // and it springs back on release.
    Pull({0, -150}, {0, 150}, 10);
    EXPECT_NEAR(scrolled(), 1100, 30);
    Send(Input::QueueUp, {0, 150});
    Step(90);
    EXPECT_NEAR(scrolled(), 1000, 0.1f);

    Tap({0, 0});
    Tap({0, 300});
    EXPECT_EQ(TakeJournal(), "Second") << "neither the drags nor the masked part click";
}

TEST_F(InputTest, TheWheelScrollsAListNoFurtherThanItsEnds)
{
    Show(List);
    auto* list = Get<ScrollRect>("List");
    float reported = -1;
    list->onValueChanged.Add(this, [&](Vec2 position) { reported = position.y; });
    // Two notches move 320 of the 1000 units, and 1 - 0.32 = 0.68. Twenty would overshoot and stop
    // at the end.
    for (const auto& [notches, expected] : {std::pair(-2.0f, 0.68f), {-20, 0}, {20, 1}})
    {
        Input::QueueScroll(OnScreen({0, 0}), {0, notches});
        Step(60);
        EXPECT_NEAR(reported, expected, 0.001f);
    }
}

TEST_F(InputTest, ASnappingListComesToRestOnACell)
{
    Show(R"(<ListScroller name="List" size="900" direction="Horizontal" snap="true" lastPosition="9"><HitArea/>)"
         R"(</ListScroller>)");
    auto* list = Get<ListScroller>("List");
    list->onSelectionChanged.Add(this, [this](int cell) { journal.push_back(std::to_string(cell)); });
    Pull({0, 0}, {-300, 0}, 10);
    // Half a second of holding still takes the speed out of the drag, so the release snaps without
    // coasting.
    Step(30);
    Send(Input::QueueUp, {-300, 0});
    Step(60);
    EXPECT_EQ(list->Position(), 3);
    EXPECT_EQ(TakeJournal(), "3");
}

TEST_F(InputTest, ARecyclingListReusesTheCellsInView)
{
    Show(R"(<NamedRows name="List" size="400 500" cell="#Cell" cellSize="90" spacing="10"/>)"
         R"(<Object name="Cell" active="false"/>)");
    auto* list = Get<NamedRows>("List");
    list->SetRowCount(100);
    // A row takes 90 + 10 = 100 units, so five fill the view and six cells at most serve all 100
    // rows. The 0.5 puts row 50 in the middle, at y = 0.
    list->ScrollTo(list->PositionOfRow(50, 0.5f), 1);
    Step(60);
    EXPECT_NEAR(canvas->Find("Row50")->AnchoredPosition().y, 0, 0.01f);
    EXPECT_LE(list->Owner()->Children().size(), 6u);

    list->SetRowCount(2);
    EXPECT_EQ(std::ranges::count_if(list->Owner()->Children(), &GameObject::ActiveSelf), 2);
    EXPECT_EQ(list->Position(), 0);
}

TEST_F(InputTest, ATapFlipsAToggleAndItsMarks)
{
    Show(R"(<Toggle name="Sound" size="100" on="true" mark="#On" offMark="#Off">
              <HitArea/><Object name="On"/><Object name="Off"/>
            </Toggle>)");
    const auto marks = [this]
    { return std::pair(canvas->Find("On")->ActiveSelf(), canvas->Find("Off")->ActiveSelf()); };
    EXPECT_EQ(marks(), std::pair(true, false));
    Tap({0, 0});
    EXPECT_FALSE(Get<Toggle>("Sound")->IsOn());
    EXPECT_EQ(marks(), std::pair(false, true));
    Tap({0, 0});
    EXPECT_EQ(marks(), std::pair(true, false));
}

TEST_F(InputTest, ASliderFollowsThePointerButABarLetsItThrough)
{
    Show(R"(<Slider name="Volume" size="420 60" fill="#Fill" max="10" wholeNumbers="true" interactable="true">
              <HitArea/><Object name="Fill" stretch="10"/>
            </Slider>
            <Button name="Task" at="0 300"><Slider name="Bar" size="400 60"><HitArea/></Slider></Button>)");
    // Fill is 420 - 20 = 400 wide when full and 40 when empty, so it grows by 36 for each step: 40
    // + 5 * 36 = 220 and 40 + 36 = 76.
    for (const auto& [x, value, width] : {std::tuple(5.0f, 5.0f, 220.0f), {900, 10, 400}, {-170, 1, 76}})
    {
        Drag({0, 0}, {x, 0});
        EXPECT_EQ(Get<Slider>("Volume")->Value(), value);
        EXPECT_NEAR(canvas->Find("Fill")->Size().x, width, 0.01f);
    }
    // Bar is not marked interactable, so its HitArea leaves the tap to the button around it.
    Tap({0, 300});
    EXPECT_EQ(TakeJournal(), "Task");
}

TEST_F(InputTest, CollidersAnswerFromTheTopByLayerAndShape)
{
    GameObject* room = Make(R"(<Object name="Room" scale="0.01" layer="3">
        <Collider name="Wall" size="800"/>
        <Collider name="Lamp" polygon="-100 -100 100 -100 0 100"/>
        <Collider name="Elsewhere" size="800" layer="4"/>
      </Object>)");
    const auto collider = [room](std::string_view name) { return room->Find(name)->GetComponent<Collider>(); };
    EXPECT_THAT(Collider::At({0, 0}, 1 << 3), testing::ElementsAre(collider("Lamp"), collider("Wall")));
    // Within Lamp's bounding box but outside its triangle, which is only 0.05 wide to either side
    // at this height. The room's scale of 0.01 turns 100 units into 1.
    EXPECT_THAT(Collider::At({0.9f, 0.9f}, 1 << 3), testing::ElementsAre(collider("Wall")));
    EXPECT_THAT(Collider::At({0, 0}, Collider::AllLayers, 1), testing::ElementsAre(collider("Elsewhere")));
}
} // namespace
} // namespace VELKO
