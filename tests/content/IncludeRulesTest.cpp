#include "engine/Engine.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace VELKO
{
namespace
{
namespace fs = std::filesystem;

constexpr std::string_view Layers[] = {"engine", "platform", "foundation", "app", "levels", "puzzle", "board", "screens",
                                       "rewards", "modes", "story", "services", "monetization", "devtools"};
constexpr std::ptrdiff_t FirstGameLayer = 2;
constexpr std::string_view SystemHeaders[] = {"<SDL", "<GLES", "<EGL", "<sqlite3", "<curl", "<imgui", "<filesystem", "<fstream"};

/// Why a line must not stand in a file of this layer; empty when it may.
std::string_view Objection(std::string_view line, std::ptrdiff_t layer, bool isHeader)
{
    constexpr std::string_view Directive = "#include ";
    if (!line.starts_with(Directive))
        return "";
    line.remove_prefix(Directive.size());

    if (line.starts_with('<'))
    {
        const bool isSystem = std::ranges::any_of(SystemHeaders, [line](auto name) { return line.starts_with(name); });
        return isSystem && layer >= FirstGameLayer ? "game code reaches the system only through the engine and the platform" : "";
    }
    const auto included = std::ranges::find(Layers, line.substr(1, line.find('/') - 1)) - Layers;
    if (layer < FirstGameLayer && included >= FirstGameLayer)
        return "the engine and the platform know nothing of the game";
    return isHeader && included > layer ? "a header includes only its own folder and those before it" : "";
}

TEST(IncludeRules, EveryFileKeepsToItsLayer)
{
    // The content folder of a build tree is a link into the checkout.
    const fs::path sources = fs::canonical(Content::Locate("texts/en.txt").value()).parent_path() / "../../src";
    for (std::ptrdiff_t layer = 0; layer < std::ssize(Layers); ++layer)
        for (const auto& entry : fs::recursive_directory_iterator(sources / Layers[layer]))
        {
            std::ifstream file(entry.is_regular_file() ? entry.path() : "");
            for (std::string line; std::getline(file, line);)
                EXPECT_EQ(Objection(line, layer, entry.path().extension() == ".h"), "") << entry.path() << ": " << line;
        }
}
}
}
