/*
 * Symbols in a folder's SVG files become standalone SVG documents with a name, a border and a size
 * in pixels. ReadSymbols cuts them out, taking definitions from the symbol's own file and from
 * shared files, whose names start with an underscore. ReadFolder then has a Lender replace
 * references to sprites of other folders with their drawings. Broken input throws an error that
 * names the file.
 */
#include "SpriteSource.h"

#include "Cache.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <set>
#include <sstream>

namespace VELKO::ArtBaker
{
namespace
{
namespace fs = std::filesystem;

// Applies to the longer side after scaling: at a data-scale of 2, a side of 2040 just passes and
// 2041 fails.
constexpr float MaxSpritePixels = 4080;

[[noreturn]] void Fail(const fs::path& file, std::string_view message)
{
    throw std::runtime_error(fmt::format("{}: error: {}", file.string(), message));
}

/// A parsed file with its elements indexed by id.
class SvgFile
{
public:
    explicit SvgFile(fs::path path) : _path(std::move(path))
    {
        // An unreadable file counts as empty text, which the parser rejects, so it also ends in
        // Fail.
        const std::string text = ReadFile(_path).value_or("");
        const auto result = _xml.load_buffer(text.data(), text.size());
        if (!result)
        {
            const auto end = text.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(text));
            Fail(_path, fmt::format("line {}: {}", 1 + std::count(text.begin(), end, '\n'), result.description()));
        }
        if (!Root())
            Fail(_path, "no <svg> element");
        // With duplicate ids the first one found stays, as emplace does not overwrite. The stored
        // nodes are handles into _xml and are valid only while this object lives.
        for (const auto& found : _xml.select_nodes("//*[@id]"))
            _ids.emplace(found.node().attribute("id").value(), found.node());
    }

    const fs::path& Path() const { return _path; }
    pugi::xml_node Root() const { return _xml.child("svg"); }

    pugi::xml_node Find(const std::string& id) const
    {
        const auto found = _ids.find(id);
        return found == _ids.end() ? pugi::xml_node() : found->second;
    }

private:
    fs::path _path;
    pugi::xml_document _xml;
    std::map<std::string, pugi::xml_node> _ids;
};

/// The files in which ids are looked up, the sprite's own first.
using Scope = std::vector<const SvgFile*>;

std::string ToText(pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// Adds the ids that the text refers to: fill="url(#a)" gives a, and href="#b" gives b. The second
// pattern also matches the end of xlink:href.
void CollectReferences(std::string_view text, std::set<std::string>& ids)
{
    for (const std::string_view opening : {"url(#", "href=\"#"})
    {
        for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at))
        {
            at += opening.size();
            ids.emplace(text.substr(at, text.find_first_of(")\"", at) - at));
        }
    }
}

/// Leaving out unused definitions keeps a sprite's cache entry valid when its neighbours are edited.
std::string DefinitionsUsedBy(pugi::xml_node symbol, const Scope& scope)
{
    std::string definitions;
    for (const SvgFile* file : scope)
    {
        // Style sheets are taken whole from every file in scope, used or not, because their
        // selectors are not matched against the symbol.
        for (const auto& style : file->Root().select_nodes("style | defs/style"))
            definitions += ToText(style.node());
    }

    std::set<std::string> pending;
    std::set<std::string> done;
    CollectReferences(definitions + ToText(symbol), pending);
    // Definitions can refer to further ones, so each text found is searched as well. Taking the
    // smallest id first makes the order, and thus the document, the same on every run.
    while (!pending.empty())
    {
        const std::string id = pending.extract(pending.begin()).value();
        // Ends cycles: if a refers to b and b back to a, each is added once.
        if (!done.insert(id).second)
            continue;
        // The first file that has the id wins, so a sprite's own file overrides the shared ones.
        const auto owner = std::ranges::find_if(scope, [&](const SvgFile* file) { return !file->Find(id).empty(); });
        if (owner == scope.end())
        {
            fmt::print(stderr, "{}: warning: nothing has the id \"{}\"\n", scope.front()->Path().string(), id);
            continue;
        }
        const std::string text = ToText((*owner)->Find(id));
        CollectReferences(text, pending);
        definitions += text;
    }
    return definitions;
}

bool ReadFourNumbers(std::string text, std::array<float, 4>& numbers)
{
    // Commas and spaces both separate, so "0,0 64,32" is accepted; text after the fourth number is
    // ignored.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return static_cast<bool>(stream >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]);
}

SpriteSource ReadSymbol(pugi::xml_node symbol, const fs::path& folderName, const Scope& scope)
{
    SpriteSource sprite;
    sprite.file = scope.front()->Path();
    const std::string id = symbol.attribute("id").value();
    if (id.empty())
        Fail(sprite.file, "a symbol has no id");
    // For files directly in the root the folder name is ".", and normalising turns "./logo" into
    // "logo".
    sprite.name = (folderName / id).lexically_normal().generic_string();

    if (!ReadFourNumbers(symbol.attribute("viewBox").value(), sprite.viewBox))
        Fail(sprite.file, id + " needs a viewBox of four numbers");
    const auto border = symbol.attribute("data-border");
    if (border && !ReadFourNumbers(border.value(), sprite.border))
        Fail(sprite.file, id + " needs a data-border of four numbers");

    const auto [x, y, width, height] = sprite.viewBox;
    // A missing data-scale means 1. Text that is no number reads as 0 and is refused below.
    const float scale = symbol.attribute("data-scale").as_float(1);
    if (scale <= 0 || std::min(width, height) <= 0 || std::max(width, height) * scale > MaxSpritePixels)
        Fail(sprite.file, fmt::format("{} must be 1 to {} pixels wide and high", id, MaxSpritePixels));
    // A viewBox of 33 by 21 at scale 1.5 gives 49.5 by 31.5, rounded up to 50 by 32. The
    // document's preserveAspectRatio="none" then stretches the drawing to fill those whole pixels.
    sprite.pixelWidth = static_cast<int>(std::ceil(width * scale));
    sprite.pixelHeight = static_cast<int>(std::ceil(height * scale));

    // As a plain group under the same viewBox the shapes need no clipping layer, which is slow to draw.
    pugi::xml_document scratch;
    pugi::xml_node group = scratch.append_copy(symbol);
    group.set_name("g");
    group.remove_attribute("id");
    sprite.document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
        R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">)"
        "<defs>{}</defs>{}</svg>",
        sprite.pixelWidth, sprite.pixelHeight, x, y, width, height, DefinitionsUsedBy(symbol, scope), ToText(group));
    return sprite;
}

// Returns either the shared files or the others, never both. The set sorts them, since directory
// iteration has no fixed order.
std::set<fs::path> SvgFilesIn(const fs::path& folder, bool shared)
{
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        if (entry.path().extension() == ".svg" && entry.path().filename().string().starts_with('_') == shared)
            files.insert(entry.path());
    }
    return files;
}

std::vector<SpriteSource> ReadSymbols(const fs::path& root, const fs::path& folder)
{
    // A list never moves its elements as it grows, so the pointers in scope stay valid.
    std::list<SvgFile> sharedFiles;
    // The empty first place is for the file being read and must be filled before ReadSymbol, which
    // takes the path from it.
    Scope scope{nullptr};
    for (const fs::path& place : {root, folder})
    {
        for (const fs::path& path : SvgFilesIn(place, true))
            scope.push_back(&sharedFiles.emplace_back(path));
    }

    std::vector<SpriteSource> sprites;
    std::set<std::string> names;
    for (const fs::path& path : SvgFilesIn(folder, false))
    {
        const SvgFile file(path);
        scope.front() = &file;
        for (const pugi::xml_node symbol : file.Root().children("symbol"))
        {
            sprites.push_back(ReadSymbol(symbol, folder.lexically_relative(root), scope));
            // The names are collected across the whole folder, so two files in it cannot both
            // define the same symbol id.
            if (!names.insert(sprites.back().name).second)
                Fail(path, "a second sprite is named " + sprites.back().name);
        }
    }
    return sprites;
}

/// Lends the drawings of other folders to <use data-sprite="folder/name"/>, in the coordinates they were drawn in.
class Lender
{
public:
    explicit Lender(fs::path root) : _root(std::move(root)) {}

    void ResolveUses(SpriteSource& sprite)
    {
        if (sprite.document.find("data-sprite") == std::string::npos)
            return;
        pugi::xml_document xml;
        xml.load_string(sprite.document.c_str());
        int count = 0;
        for (const auto& found : xml.select_nodes("//use[@data-sprite]"))
        {
            pugi::xml_node use = found.node();
            const std::string& document = DocumentOf(use.attribute("data-sprite").value(), sprite.file);
            pugi::xml_document lent;
            // The counter gives each use its own prefix: id="a" becomes id="lent1-a" in the first
            // and id="lent2-a" in the second. Even one sprite borrowed twice causes no clash.
            lent.load_string(WithIdPrefix(document, fmt::format("lent{}-", ++count)).c_str());
            // Renaming the element keeps its attributes, so a transform on the use now moves the
            // group with the copied shapes.
            use.set_name("g");
            for (const pugi::xml_node child : lent.child("svg").children())
                use.append_copy(child);
        }
        sprite.document = ToText(xml);
    }

private:
    /// Different files are free to use the same ids.
    static std::string WithIdPrefix(std::string text, const std::string& prefix)
    {
        // The space before id keeps attributes such as data-id out. References get the same prefix
        // as the ids, so they still meet.
        for (const std::string_view opening : {" id=\"", "url(#", "href=\"#"})
        {
            for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at))
                text.insert(at += opening.size(), prefix);
        }
        return text;
    }

    const std::string& DocumentOf(const std::string& name, const fs::path& borrower)
    {
        const fs::path folder = _root / fs::path(name).parent_path();
        // The first request for a folder stores all its sprites for later ones. A folder that does
        // not exist is skipped here, so that the error below names the borrowing file.
        if (!_documents.contains(name) && fs::is_directory(folder))
        {
            for (SpriteSource& sprite : ReadSymbols(_root, folder))
                _documents.emplace(sprite.name, std::move(sprite.document));
        }
        if (!_documents.contains(name))
            Fail(borrower, "there is no sprite " + name);
        return _documents.at(name);
    }

    fs::path _root;
    std::map<std::string, std::string> _documents;
};
} // namespace

std::vector<SpriteSource> ReadFolder(const fs::path& root, const fs::path& folder)
{
    std::vector<SpriteSource> sprites = ReadSymbols(root, folder);
    // One Lender serves the whole folder, so documents it has loaded are reused between sprites.
    Lender lender(root);
    for (SpriteSource& sprite : sprites)
        lender.ResolveUses(sprite);
    return sprites;
}
} // namespace VELKO::ArtBaker
