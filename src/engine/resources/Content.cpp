/*
 * Finds and reads the game's files across several root folders that act as one tree. Roots holds
 * the folders in order of precedence, and Locate returns the first match, so a file in an earlier
 * root hides its namesakes in later ones. Read and ReadConfig go through Locate and give nothing
 * when it does.
 */
#include "engine/resources/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace VELKO
{
namespace
{
namespace fs = std::filesystem;

fs::path DataFolder()
{
    // A program at /opt/game/bin/run gets /opt/game/share/tallowfern, whatever the working
    // directory is.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tallowfern";
}

std::vector<fs::path>& Roots()
{
    static std::vector<fs::path> roots = {DataFolder() / "content", DataFolder() / "baked"};
    return roots;
}

bool StaysInside(const fs::path& path)
{
    // Any ".." is refused, even in "a/../b", which would stay inside.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}
} // namespace

std::optional<std::string> Content::Locate(std::string_view path)
{
    std::error_code ignored;
    if (StaysInside(path))
        for (const auto& root : Roots())
            if (fs::is_regular_file(root / path, ignored))
                return root / path;
    return std::nullopt;
}

bool Content::Holds(std::string_view path)
{
    std::error_code error;
    const fs::path file = fs::weakly_canonical(fs::path(path), error);
    if (error || !fs::is_regular_file(file, error))
        return false;
    // Both sides are resolved first, so links and ".." do not distort the comparison. A relative
    // path that begins with ".." leads out of the root.
    return std::ranges::any_of(Roots(),
                               [&](const fs::path& root)
                               {
                                   std::error_code ignored;
                                   const fs::path inside = file.lexically_relative(fs::weakly_canonical(root, ignored));
                                   return !ignored && !inside.empty() && *inside.begin() != "..";
                               });
}

std::optional<std::string> Content::Read(std::string_view path)
{
    std::ifstream file(Locate(path).value_or(""), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::optional<std::string> Content::ReadConfig(std::string_view resourcePath)
{
    constexpr std::string_view Prefix = "Configs/";
    if (resourcePath.starts_with(Prefix))
        resourcePath.remove_prefix(Prefix.size());
    return Read("configs/" + std::string(resourcePath) + ".json");
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension)
{
    // The set sorts the paths and merges a file that several roots hold into one entry.
    std::set<std::string> paths;
    std::error_code ignored;
    if (StaysInside(folder))
        for (const auto& root : Roots())
            for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
                if (entry.path().extension() == extension)
                    paths.insert(entry.path().lexically_relative(root));
    return {paths.begin(), paths.end()};
}

void Content::AddRoot(std::string_view folder)
{
    const fs::path root = DataFolder() / folder;
    // Adding a root again moves it to the front instead of listing it twice. An absolute folder
    // replaces the data folder in the join above.
    std::erase(Roots(), root);
    Roots().insert(Roots().begin(), root);
}
} // namespace VELKO
