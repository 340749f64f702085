/*
 * Runs Templates::Check over the .xml files listed under scenes and templates, and expects no
 * error or missing name from it.
 */
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace VELKO
{
namespace
{
using TemplatesTest = PlatformTest;

TEST_F(TemplatesTest, EverySceneAndTemplateBindsWithoutAFault)
{
    Log::OnMissing().Add(this, [this](std::string_view kind, std::string_view name)
                         { errors.push_back(fmt::format("missing {} {}", kind, name)); });
    for (const char* folder : {"scenes", "templates"})
    {
        const auto files = Content::List(folder, ".xml");
        ASSERT_FALSE(files.empty()) << folder;
        for (const std::string& file : files)
        {
            Templates::Check(file);
            // Taking the errors out here charges each file only with its own.
            EXPECT_THAT(std::exchange(errors, {}), testing::IsEmpty()) << file;
        }
    }
}
} // namespace
} // namespace VELKO
