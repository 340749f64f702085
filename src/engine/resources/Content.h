#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VELKO
{
/// The files that ship with the game, by relative path such as "scenes/L1_Menu.xml". What was written by hand and
/// what the build baked form one tree, in ../share/tallowfern beside the program.
class Content
{
public:
    /// Where the file is on disk; nothing when it does not exist or the path tries to leave the tree.
    static std::optional<std::string> Locate(std::string_view path);
    /// Whether a file on disk, named by any path, is one of the tree's own.
    static bool Holds(std::string_view path);
    static std::optional<std::string> Read(std::string_view path);
    /// The text of a configuration asset: "Configs/RemoteConfig" is configs/RemoteConfig.json.
    static std::optional<std::string> ReadConfig(std::string_view resourcePath);
    /// The sorted paths of all files with this extension (".xml") in a folder and below it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Lays another folder over the tree, as tests do with "test-content". A relative one lies beside "content".
    static void AddRoot(std::string_view folder);
};
} // namespace VELKO
