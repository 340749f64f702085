/*
 * Checks where layout groups and fitters put their children after a frame. A test builds a tree
 * from XML, steps once so that the layout runs, and compares the text that Boxes makes of the
 * children. Changes to text, size or visibility must take effect in the very next step, through
 * any nesting.
 */
#include "engine/EngineTest.h"

namespace VELKO
{
namespace
{
using LayoutTest = EngineTest;

/// Each active child as "x,y,width,height" from the upper left corner of its parent.
std::string Boxes(const GameObject* parent)
{
    std::vector<std::string> boxes;
    // World y points up, so the distance from the top is the parent's upper edge minus the
    // child's. Rounding keeps float noise out of the texts.
    for (const GameObject* child : parent->Children())
        if (const Rect rect = child->WorldRect(); child->ActiveSelf())
            boxes.push_back(fmt::format("{},{},{},{}", RoundToInt(rect.Min().x - parent->WorldRect().Min().x),
                                        RoundToInt(parent->WorldRect().Max().y - rect.Max().y), RoundToInt(rect.size.x),
                                        RoundToInt(rect.size.y)));
    return Join(boxes, " ");
}

TEST_F(LayoutTest, GroupsPlaceTheirChildren)
{
    // In the first case the row takes 100 + 20 + 200 = 320 of 400, so it starts at 40. With
    // expandWidth the spare 100 is shared: the slots are 150 and 250 wide and the children are
    // centred in them, at 25 and 150 + 25 = 175. Hidden takes no room in any case.
    const std::pair<std::string, std::string> cases[] = {
        {"<RowLayout spacing='20'/>", "40,80,100,40 160,70,200,60"},
        {"<RowLayout align='bottom-right' padding='10'/>", "90,150,100,40 190,130,200,60"},
        {"<RowLayout controlWidth='true' controlHeight='true' expandHeight='true'/>", "0,0,100,200 100,0,300,200"},
        {"<RowLayout expandWidth='true'/>", "25,80,100,40 175,70,200,60"},
        {"<ColumnLayout align='top-left' padding='5 10' spacing='4'/>", "5,10,100,40 5,54,200,60"},
        {"<GridLayout cellSize='300 50' spacing='10' align='top'/>", "50,0,300,50 50,60,300,50"},
        {"<GridLayout cellSize='50' columns='2'/>", "150,75,50,50 200,75,50,50"}};
    for (const auto& [group, expected] : cases)
    {
        const GameObject* panel = Make("<Object name='Panel' size='400 200'>" + group + R"(
            <Object name="Small" size="100 40" pivot="top-left"/>
            <Object name="Hidden" size="500" active="false"/>
            <Object name="Wide" size="200 60"><LayoutElement flexible="1 -1"/></Object>
          </Object>)");
        Step();
        EXPECT_EQ(Boxes(panel), expected) << group;
    }
}

TEST_F(LayoutTest, NestedLayoutsFollowAChangeWithinTheFrame)
{
    GameObject* list = Make(R"(
        <Object name="List" size="300 0"><ColumnLayout/><ContentFitter height="true"/>
          <Object name="Card" size="300 0">
            <ColumnLayout controlWidth="true" controlHeight="true" padding="10"/><ContentFitter height="true"/>
            <Text name="Label" text="One"/>
          </Object>
          <Object name="Footer" size="300 50"/>
        </Object>)");
    auto* label = list->Find("Label")->GetComponent<Text>();
    Step();
    const float oneLine = list->Size().y;

    label->SetText("A much longer text that has to wrap");
    Step();
    EXPECT_GT(list->Size().y, oneLine);
    // The label gets 300 - 2 * 10 = 280 in width; the 70 is 20 of padding and 50 of footer.
    EXPECT_NEAR(list->Size().y, label->PreferredHeight(280) + 70, 0.01f);
    list->Find("Card")->SetActive(false);
    Step();
    EXPECT_EQ(list->Size().y, 50);
}

TEST_F(LayoutTest, ACrowdedRowSqueezesItsTextAndNotItsIcon)
{
    const GameObject* row = Make(R"(
        <RowLayout name="Row" size="300 80" controlWidth="true" controlHeight="true" expandHeight="true">
          <Object name="Icon" size="100"/>
          <Text name="Label" text="Far too long for this button"/>
        </RowLayout>)");
    Step();
    // Icon keeps its size of 100, and Label gets the 200 that remain however long its text.
    EXPECT_EQ(Boxes(row), "0,0,100,80 100,0,200,80");
}

TEST_F(LayoutTest, ACleanLayoutLeavesItsChildrenAlone)
{
    GameObject* row = Make("<RowLayout name='Row' size='300'><Object name='Item' size='100'/></RowLayout>");
    Step();
    row->Find("Item")->SetAnchoredPosition({0, 0});
    // Moving a child does not mark the row for layout, so this step leaves it centred on the row's
    // upper left corner. Rebuild works regardless and puts it back at (300 - 100) / 2 = 100.
    Step();
    EXPECT_EQ(Boxes(row), "-50,-50,100,100");
    Layout::Rebuild(row);
    EXPECT_EQ(Boxes(row), "100,100,100,100");
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent)
{
    GameObject* frame = Make("<Object name='Frame' size='400'><AspectFitter name='Picture' ratio='2'/></Object>");
    Step();
    EXPECT_EQ(Boxes(frame), "0,100,400,200");
    frame->SetSize({400, 100});
    Step();
    EXPECT_EQ(Boxes(frame), "100,0,200,100");
}
} // namespace
} // namespace VELKO
