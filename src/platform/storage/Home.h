#pragma once

#include <filesystem>

namespace VELKO
{

/// The folder with all that is stored for one player, locked for as long as this object lives.
class Home
{
public:
    /// `$XDG_DATA_HOME/tallowfern`.
    static std::filesystem::path DefaultFolder();

    /// Throws, with a line fit to show the player, when the folder cannot be written or another game runs in it.
    explicit Home(const std::filesystem::path& folder);
    ~Home();
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path PreferencesFile() const { return _folder / "preferences.db"; }
    std::filesystem::path FilesFolder() const { return _folder / "files"; }
    std::filesystem::path CacheFolder() const { return _folder / "cache"; }
    std::filesystem::path ServicesFolder() const { return _folder / "services"; }

private:
    std::filesystem::path _folder;
    int _lock = -1;
};

} // namespace VELKO
