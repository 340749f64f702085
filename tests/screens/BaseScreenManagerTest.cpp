/*
 * Clones list children from a table of cases and compares the names, order and active states that
 * come out with one string.
 */
#include "screens/canvases/BaseScreenManager.h"

#include "support/PlatformTest.h"

namespace VELKO::Screens
{
namespace
{

using ChildLists = PlatformTest;

TEST_F(ChildLists, CloningLeavesTheWantedChildrenAndOneSpare)
{
    const struct
    {
        std::vector<std::string> children;
        int count;
        std::string result;
    } cases[] = {{{"Cell"}, 3, "Cell,Cell (000),Cell (001),-Cell (002)"},
                 {{"e", "D", "c", "b", "a"}, 2, "a,b,-e"},
                 {{"b", "a"}, 0, "a,b"}};
    for (const auto& [children, count, result] : cases)
    {
        GameObject* list = GameObject::Create("List");
        for (const std::string& name : children)
            GameObject::Create(name, list);
        EXPECT_EQ(Count(BaseScreenManager::CloneChildrens(list, count)), count);

        std::vector<std::string> names;
        // A "-" marks an inactive child. From e, D, c, b, a with count 2, a and b stay active, c
        // and D go, and e is the spare.
        for (const GameObject* child : BaseScreenManager::GetSortedChildrens(list, false))
            names.push_back((child->ActiveSelf() ? "" : "-") + child->Name());
        EXPECT_EQ(Join(names, ","), result);
    }
}

} // namespace
} // namespace VELKO::Screens
