/*
 * A fixture that builds objects from markup on a small screen, without a platform application.
 * Make parses the markup under a common root, Get looks a part up by the name of its object, and
 * logged errors and exceptions gather in a list that a test can check.
 */
#pragma once

#include "engine/Engine.h"

#include <gmock/gmock.h>

namespace VELKO
{
/// For tests of drawing and text: a screen of 108 by 192 pixels, a tenth of the design size.
class StageTest : public testing::Test, public Object
{
protected:
    StageTest()
    {
        Screen::SetWindowSize(108, 192);
        Log::OnMessage().Add(this,
                             [this](ELogType type, const std::string& line)
                             {
                                 if (type == ELogType::Error || type == ELogType::Exception)
                                     errors.push_back(line);
                             });
    }

    ~StageTest() override
    {
        // The engine's state is global, so it is shut down and the language and window size are
        // set again for whichever test runs next in this process.
        Runtime::Shutdown();
        Renderer::Shutdown();
        Localization::SetLanguage("English");
        Screen::SetWindowSize(1080, 1920);
    }

    void Make(const std::string& objects)
    {
        root = Instantiate(Templates::Parse("<Object name='Root'>" + objects + "</Object>"));
    }

    void MakeOverlay(const std::string& objects) { Make("<Canvas name='Canvas'>" + objects + "</Canvas>"); }

    template <class T>
    T& Get(std::string_view name) const
    {
        return *Ref(PartOf<T>(root->Find(name)));
    }

    Ref<GameObject> root;
    std::vector<std::string> errors;
};
} // namespace VELKO
