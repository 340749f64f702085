/*
 * Holds the source tree to its include rules: each file of the listed folders is read line by
 * line, and each include is judged by the rank of the folder it stands in and of the folder it
 * names. The rank is the position in Layers. A test with short made-up texts runs through the same
 * code as the scan of the tree, so a rule that no longer finds its breach is noticed there.
 */
#include "engine/Engine.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <regex>
#include <sstream>

namespace VELKO
{
namespace
{
namespace fs = std::filesystem;

// The order is the rule: a header may include its own folder and those before it, so moving a name
// changes what is allowed. A folder missing from this list isn't scanned, and an include that
// names it is refused.
constexpr std::string_view Layers[] = {"engine", "platform", "foundation",   "app",     "levels",
                                       "puzzle", "board",    "screens",      "rewards", "modes",
                                       "story",  "services", "monetization", "devtools"};
// The index of foundation; the two folders before it may use the system headers.
constexpr std::ptrdiff_t FirstGameLayer = 2;
/// The window, drawing, storage, files and the libraries behind them belong to the engine and the platform.
constexpr std::string_view SystemHeaders[] = {"SDL",      "GLES",    "GL/",        "EGL",     "KHR/",     "sqlite3",
                                              "curl",     "imgui",   "filesystem", "fstream", "cstdio",   "stdio.h",
                                              "unistd.h", "fcntl.h", "dirent.h",   "sys/",    "ft2build", "freetype",
                                              "hb.h",     "hb-",     "png.h",      "sndfile", "utf8proc"};
/// Costs seconds in every file that includes it; a header declares what it needs from the forward header.
constexpr std::string_view FullJsonHeader = "nlohmann/json.hpp";

// Looks up the text before the first slash, so "board/grid/UILetterCell.h" gives 6. A path without
// a slash is looked up whole. An unknown name gives the size of the list, 14, and not a negative
// number.
std::ptrdiff_t LayerOf(std::string_view path)
{
    return std::ranges::find(Layers, path.substr(0, path.find('/'))) - Layers;
}

/// Why an include of `target` must not stand in a file of this layer; empty when it may.
std::string_view Objection(std::string_view target, bool isSystem, std::ptrdiff_t layer, bool isHeader)
{
    if (isSystem)
    {
        // Comes before the question of layers, because it binds the headers of the engine and the
        // platform too. The match is exact, so the forward header passes.
        if (isHeader && target == FullJsonHeader)
            return "a header includes only the forward declarations of JSON";
        // The names are prefixes: "SDL" covers SDL.h as well as SDL_image.h, and "sys/" a whole
        // folder.
        const bool isHidden =
            std::ranges::any_of(SystemHeaders, [target](auto name) { return target.starts_with(name); });
        return isHidden && layer >= FirstGameLayer
                   ? "game code reaches the system only through the engine and the platform"
                   : "";
    }
    const auto included = LayerOf(target);
    // Has to precede the comparisons below, which would take the size of the list for the rank of
    // a very late folder.
    if (included == std::ssize(Layers))
        return "an include names its path from the source folder";
    // Binds source files as well as headers, unlike the rule after it: the source files of later
    // folders may include any listed folder.
    if (layer < FirstGameLayer && included >= FirstGameLayer)
        return "the engine and the platform know nothing of the game";
    return isHeader && included > layer ? "a header includes only its own folder and those before it" : "";
}

/// Each breach in one file's text, as "line: why".
std::vector<std::string> Breaches(std::istream& text, std::ptrdiff_t layer, bool isHeader)
{
    // The first group is the opening mark, which tells a system include from a quoted one, and the
    // second is the path. Spaces may stand around the hash, but a line that begins with a comment
    // sign doesn't match. It is static so that the expression is compiled once and not for each
    // file.
    static const std::regex Directive(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
    std::vector<std::string> found;
    std::smatch match;
    // The match points into the line and is used up before the next one is read. The path passed
    // on is a temporary string, yet the answer stays valid, because Objection returns nothing but
    // literals.
    for (std::string line; std::getline(text, line);)
        if (std::regex_search(line, match, Directive))
            if (const auto why = Objection(match[2].str(), match[1] == "<", layer, isHeader); !why.empty())
                found.push_back(line + ": " + std::string(why));
    return found;
}

std::vector<std::string> Breaches(std::string_view text, std::string_view layer, bool isHeader)
{
    std::istringstream stream{std::string(text)};
    return Breaches(stream, LayerOf(layer), isHeader);
}

// The link is resolved before the path climbs: taken from the link itself, the steps upward could
// end in the build tree. The outer call folds the dots and throws if there is no such folder.
fs::path Sources()
{
    // The content folder of a build tree is a link into the checkout.
    return fs::canonical(fs::canonical(Content::Locate("texts/en.txt").value()).parent_path() / "../../src");
}

TEST(IncludeRules, EachRuleFindsItsBreach)
{
    struct Case
    {
        std::string_view layer;
        bool isHeader;
        std::string_view text;
        bool breaks;
    };
    const Case cases[] = {
        {"engine", true, "#include \"engine/core/Ref.h\"", false},
        {"engine", false, "#include \"board/grid/UILetterCell.h\"", true},
        {"platform", true, "#include \"engine/core/Ref.h\"", false},
        {"engine", true, "#include \"platform/files/Files.h\"", true},
        {"board", true, "#include \"puzzle/wheel/SelectableLetterUICell.h\"", false},
        {"board", true, "#  include \"screens/menu/MenuUIManager.h\"", true},
        {"board", false, "#include \"screens/menu/MenuUIManager.h\"", false},
        {"board", false, "#include \"UILetterCell.h\"", true},
        {"app", false, "#include <SDL.h>", true},
        {"story", false, "#include <filesystem>", true},
        {"rewards", false, "#include <sqlite3.h>", true},
        {"platform", false, "#include <sqlite3.h>", false},
        {"app", false, "#include <nlohmann/json.hpp>", false},
        {"app", true, "#include <nlohmann/json.hpp>", true},
        {"engine", true, "#include <nlohmann/json.hpp>", true},
        {"app", true, "#include <nlohmann/json_fwd.hpp>", false},
        {"levels", false, "#include <vector>", false},
    };
    // Compares whether there is a breach, not which rule found it.
    for (const Case& test : cases)
        EXPECT_EQ(!Breaches(test.text, test.layer, test.isHeader).empty(), test.breaks)
            << test.layer << ": " << test.text;
}

TEST(IncludeRules, EveryFileKeepsToItsLayer)
{
    const fs::path sources = Sources();
    // The iterator throws for a folder that doesn't exist, so a renamed one fails here and isn't
    // passed over.
    for (std::ptrdiff_t layer = 0; layer < std::ssize(Layers); ++layer)
        for (const auto& entry : fs::recursive_directory_iterator(sources / Layers[layer]))
        {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path());
            // Files with any other extension than .h are judged as source files.
            for (const std::string& breach : Breaches(file, layer, entry.path().extension() == ".h"))
                ADD_FAILURE() << entry.path() << ": " << breach;
        }
}

TEST(IncludeRules, EachGameFolderKeepsItsFeaturesInFoldersOfTheirOwn)
{
    const fs::path sources = Sources();
    // The engine and the platform are not held to this.
    for (std::ptrdiff_t layer = FirstGameLayer; layer < std::ssize(Layers); ++layer)
    {
        const fs::path folder = sources / Layers[layer];
        EXPECT_TRUE(fs::is_regular_file(folder / "CMakeLists.txt")) << folder;
        // Looks at the top level alone; deeper folders may hold any files.
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_TRUE(entry.is_directory() || entry.path().filename() == "CMakeLists.txt") << entry.path();
    }
}
} // namespace
} // namespace VELKO
