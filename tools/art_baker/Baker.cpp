/*
 * Turns a tree of sprite drawings into atlas pages and one text index, with one atlas for each
 * folder. Bake gathers the folders, and BakeAtlas hashes all that shapes a folder's atlas: if the
 * cache knows that hash, index and pages are restored, otherwise sprites are drawn and packed in
 * parallel. Page names contain the hash, so changed art gets new names, and the pages no index
 * line mentions are deleted at the end.
 */
#include "Baker.h"

#include "Atlas.h"
#include "Rasteriser.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <set>
#include <sstream>
#include <thread>

namespace VELKO::ArtBaker
{
namespace
{
namespace fs = std::filesystem;

/// Part of every atlas's cache key: change it together with the packing or the index.
constexpr std::string_view FormatVersion = "2";
constexpr std::string_view IndexName = "index.txt";

// Workers draw indices from one shared counter until it reaches the count. Jobs run at the same
// time in no fixed order, so each may write only to its own slot.
template <class Job>
void InParallel(std::size_t count, const Job& job)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&]
    {
        for (std::size_t i = next++; i < count; i = next++)
            job(i);
    };
    // Declared after the counter and the lambda on purpose: if get() rethrows a job's exception,
    // these futures are destroyed first, and their destructors wait for the threads that still use
    // both. hardware_concurrency may return 0, hence the minimum of one.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
}

// The key is the document alone, so whatever changes the drawing has to show in it. A cached entry
// that does not decode counts as a miss, and a new one is stored only after it has decoded.
Bitmap PictureOf(const SpriteSource& sprite, const Cache& cache)
{
    const std::string name = HashOf(sprite.document) + ".png";
    std::optional<Bitmap> picture = Bitmap::Decode(cache.Get(name).value_or(""));
    if (!picture)
    {
        const std::string png = Rasterise(sprite);
        picture = Bitmap::Decode(png);
        if (!picture)
            throw std::runtime_error(fmt::format("{}: error: no picture for {}", sprite.file.string(), sprite.name));
        cache.Put(name, png);
    }
    return std::move(*picture);
}

// Serves both the cache key and the index line, so a changed border or size also leads to a new
// atlas.
std::string Describe(const SpriteSource& sprite)
{
    return fmt::format("sprite \"{}\" {} {} {} {}", sprite.name, fmt::join(sprite.viewBox, " "),
                       fmt::join(sprite.border, " "), sprite.pixelWidth, sprite.pixelHeight);
}

std::set<std::string> PagesIn(const std::string& index)
{
    std::set<std::string> pages;
    std::istringstream lines(index);
    for (std::string kind, name, rest; lines >> kind >> name && std::getline(lines, rest);)
    {
        if (kind == "page")
            pages.insert(name);
    }
    return pages;
}

// A page already in the output is left as it is, since its name holds the hash of its content's
// recipe. False means that the cache lacks a page, and the caller then bakes the whole atlas
// again.
bool RestorePages(const std::string& index, const fs::path& output, const Cache& cache)
{
    for (const std::string& page : PagesIn(index))
    {
        if (fs::exists(output / page))
            continue;
        const auto png = cache.Get(page);
        if (!png)
            return false;
        WriteFile(output / page, *png);
    }
    return true;
}

/// Puts one folder's pages into the output and returns its lines of the index.
std::string BakeAtlas(const std::vector<SpriteSource>& sprites, const fs::path& output, const Cache& cache)
{
    std::string recipe(FormatVersion);
    for (const SpriteSource& sprite : sprites)
        recipe += Describe(sprite) + sprite.document;
    const std::string key = HashOf(recipe);
    if (const auto index = cache.Get(key + ".txt"); index && RestorePages(*index, output, cache))
        return *index;

    std::vector<Bitmap> pictures(sprites.size());
    InParallel(sprites.size(), [&](std::size_t i) { pictures[i] = PictureOf(sprites[i], cache); });
    const Atlas atlas = Pack(pictures);

    std::vector<std::string> lines(atlas.pages.size());
    InParallel(atlas.pages.size(),
               [&](std::size_t i)
               {
                   const std::string name = fmt::format("{}-{}.png", key, i);
                   const std::string png = atlas.pages[i].EncodePng();
                   WriteFile(output / name, png);
                   cache.Put(name, png);
                   lines[i] = fmt::format("page {} {} {}\n", name, atlas.pages[i].Width(), atlas.pages[i].Height());
               });
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        const auto& [box, page, x, y] = atlas.placements[i];
        // Each sprite's line is added after the line of its page, so a reader of the index knows
        // the page from the last "page" line above.
        lines[page] +=
            fmt::format("{} {} {} {} {} {} {}\n", Describe(sprites[i]), box.x, box.y, box.width, box.height, x, y);
    }
    std::string index = fmt::to_string(fmt::join(lines, ""));
    // Stored last, so that a bake that fails earlier leaves no cached index naming pages that were
    // never stored.
    cache.Put(key + ".txt", index);
    return index;
}

// Needs the index of all folders together; with one folder's lines it would delete the pages of
// the others.
void RemoveStalePages(const std::string& index, const fs::path& output)
{
    const std::set<std::string> pages = PagesIn(index);
    for (const auto& entry : fs::directory_iterator(output))
    {
        if (entry.path().extension() == ".png" && !pages.contains(entry.path().filename()))
            fs::remove(entry.path());
    }
}
} // namespace

void Bake(const fs::path& source, const fs::path& output, const Cache& cache)
{
    // The sorted set keeps the order of the index independent of the order in which the file
    // system lists folders.
    std::set<fs::path> folders{source};
    for (const auto& entry : fs::recursive_directory_iterator(source))
    {
        if (entry.is_directory())
            folders.insert(entry.path());
    }

    fs::create_directories(output);
    std::string index;
    for (const fs::path& folder : folders)
        index += BakeAtlas(ReadFolder(source, folder), output, cache);
    // Written after the new pages and before the old ones are removed, so a bake that throws in
    // between leaves the previous index with its pages.
    WriteFile(output / IndexName, index);
    RemoveStalePages(index, output);
}
} // namespace VELKO::ArtBaker
