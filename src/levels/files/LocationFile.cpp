/*
 * Converts a location to and from its JSON text, and checks its levels against the rules of the
 * game. Read builds the levels through ReadLevel and the upgrades through ReadUpgrades, and Write
 * produces the same members through WriteLevel and WriteUpgrades. Read is lenient about missing
 * members but throws on text that is not JSON. It does not judge the levels: a caller that needs
 * this runs FindFault on the result.
 */
#include "levels/files/LocationFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace VELKO::Levels
{
namespace
{
constexpr int IndentWidth = 2;

/// Null for a member that is missing.
const Json& Member(const Json& object, const char* name)
{
    // Static, because a reference to it is returned and must outlive the call.
    static const Json missing;
    // find gives end() for a value that is not an object, so looking into a null yields null again
    // instead of throwing.
    const auto member = object.find(name);
    return member == object.end() ? missing : *member;
}

// Lets a caller loop over a missing or null list as if it were empty. Anything else that is not an
// array makes get_ref throw, and so makes Read fail.
const Json::array_t& Elements(const Json& array)
{
    static const Json::array_t none;
    return array.is_null() ? none : array.get_ref<const Json::array_t&>();
}

/// Visits the members that are named after an enumerator, in any case, or after its number.
template <class E, class Visit>
void ForEachEnumMember(const Json& object, Visit visit)
{
    if (object.is_null())
        return;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
    {
        // Members with unknown names are passed over without an error. The second check drops a
        // key that parses to a value without an enumerator.
        if (const std::optional<E> key = ParseEnum<E>(name, true); key && IsEnumDefined(*key))
            visit(*key, value);
    }
}

LevelItem::WordList ReadWords(const Json& array)
{
    LevelItem::WordList words;
    // The size of a null is 0, so a missing list needs no check here.
    words.reserve(array.size());
    for (const Json& word : Elements(array))
        words.push_back(ToUtf16(word.get_ref<const std::string&>()));
    return words;
}

LevelItem ReadLevel(const Json& object)
{
    LevelItem level;
    // value falls back to the default only when the member is absent; a null in its place throws.
    // Letters, seed and params, which WriteLevel may write as null, are therefore read through
    // Member.
    level.LocationIndex = object.value("location_index", 0);
    level.LevelUID = object.value("level_uid", 0);
    level.LevelIndex = object.value("level_index", 0);
    if (const Json& name = Member(object, "level_name"); !name.is_null())
        level.LevelName = name.get<std::string>();
    level.Score = object.value("score", 0);
    level.Gold = object.value("gold", 0);
    // The cast takes any number. FindLevelFault rejects a style that is not defined.
    level.TableStyle = static_cast<ELevelType>(object.value("table_style", 0));
    // The letters are stored as a list of texts and joined here: ["A", "B"] becomes "AB".
    for (const std::u16string& letter : ReadWords(Member(object, "letters")))
        level.Letters += letter;
    level.Words = ReadWords(Member(object, "words"));
    level.ExtraWords = ReadWords(Member(object, "extra_words"));
    level.SplashWords = ReadWords(Member(object, "splash_words"));
    level.TrashWords = ReadWords(Member(object, "trash_words"));
    level.HardWords = ReadWords(Member(object, "hard_words"));
    if (const Json& seed = Member(object, "seed"); !seed.is_null())
        level.Seed = seed.get<int>();
    for (const Json& param : Elements(Member(object, "params")))
        level.Params.push_back(param.get<std::string>());
    return level;
}

LocationUpgradesItems ReadUpgrades(const Json& object)
{
    LocationUpgradesItems table;
    ForEachEnumMember<EUpgradeItem>(
        Member(object, "items"),
        [&](EUpgradeItem key, const Json& item)
        {
            LocationUpgradeItem::CostMap costs;
            ForEachEnumMember<EUpgradeState>(Member(item, "costs"), [&](EUpgradeState tier, const Json& cost)
                                             { costs[tier] = cost.get<int>(); });
            // The key comes from the member's name, while the item itself takes the number in its
            // "item" member, or 0 without one.
            table.Add(key, {static_cast<EUpgradeItem>(item.value("item", 0)), std::move(costs)});
        });
    return table;
}

/// Takes a list of words, or the letters of one.
template <class Texts>
Json WriteWords(const Texts& words)
{
    // Starting from an array makes an empty list come out as [] and not as null.
    Json array = Json::array();
    // Looping over a single text visits its characters, so the letters "AB" become ["A", "B"], the
    // form that ReadLevel joins again.
    for (const auto& word : words)
        array.push_back(ToUtf8(word));
    return array;
}

Json WriteLevel(const LevelItem& level)
{
    Json object;
    object["location_index"] = level.LocationIndex;
    object["level_uid"] = level.LevelUID;
    object["level_index"] = level.LevelIndex;
    object["level_name"] = level.LevelName;
    object["score"] = level.Score;
    object["gold"] = level.Gold;
    object["table_style"] = ToInt(level.TableStyle);
    object["letters"] = level.Letters.empty() ? Json() : WriteWords(level.Letters);
    object["words"] = WriteWords(level.Words);
    object["extra_words"] = WriteWords(level.ExtraWords);
    object["splash_words"] = WriteWords(level.SplashWords);
    object["trash_words"] = WriteWords(level.TrashWords);
    object["hard_words"] = WriteWords(level.HardWords);
    // Null stands for no seed, so a level without one stays distinct from a level whose seed is 0.
    object["seed"] = level.Seed ? Json(*level.Seed) : Json();
    object["params"] = level.Params.empty() ? Json() : Json(level.Params);
    return object;
}

Json WriteUpgrades(const LocationUpgradesItems& table)
{
    Json object;
    Json& items = object["items"] = Json::object();
    for (const auto& [key, item] : table.Items())
    {
        Json& entry = items[EnumName(key)];
        entry["item"] = ToInt(item.UpgradeItem());
        Json& costs = entry["costs"] = Json::object();
        for (const auto& [tier, cost] : item.Costs())
            costs[EnumName(tier)] = cost;
    }
    return object;
}
// Takes a copy, so the letters of the level keep their order.
std::u16string Sorted(std::u16string letters)
{
    std::ranges::sort(letters);
    return letters;
}

// Returns the first fault without saying which level has it; FindFault puts the number in front.
std::optional<std::string> FindLevelFault(const LevelItem& level)
{
    if (!IsEnumDefined(level.TableStyle))
        return fmt::format("table style {}", ToInt(level.TableStyle));
    if (level.Letters.empty())
        return "no letters";
    if (level.Words.empty())
        return "no words";
    const std::u16string wheel = Sorted(level.Letters);
    // One set serves all five lists, so a word repeated within a list is caught as well as a word
    // in two lists. It holds views into the level's own strings, which outlive it.
    std::set<std::u16string_view> seen;
    for (const LevelItem::WordList* words :
         {&level.Words, &level.HardWords, &level.ExtraWords, &level.SplashWords, &level.TrashWords})
    {
        for (const std::u16string& word : *words)
        {
            // includes needs both sides sorted and counts repeated letters. On the wheel "TAB",
            // sorted "ABT", the word "BAT" passes, but "ABBA", sorted "AABB", needs a second A and
            // fails. An empty word would pass, so it is tested apart.
            if (word.empty() || !std::ranges::includes(wheel, Sorted(word)))
                return fmt::format("'{}' is not on the wheel '{}'", ToUtf8(word), ToUtf8(level.Letters));
            if (!seen.insert(word).second)
                return fmt::format("'{}' has two roles", ToUtf8(word));
        }
    }
    return std::nullopt;
}
} // namespace

std::optional<std::string> LocationFile::FindFault(const LocationItem& location)
{
    if (location.LevelsCount() == 0)
        return "no levels";
    for (int position = 0; position < location.LevelsCount(); ++position)
    {
        const LevelItem& level = *location.GetLevelItem(position);
        std::optional<std::string> fault;
        // Positions count from 0 and level numbers from 1. In location 3 the level at position 0
        // must be numbered 3_1; if it says 3_2, the result is "3_1: numbered 3_2" and its words
        // are not examined.
        if (level.LocationIndex != location.LocationIndex() || level.LevelIndex != position + 1)
            fault = fmt::format("numbered {}_{}", level.LocationIndex, level.LevelIndex);
        else
            fault = FindLevelFault(level);
        if (fault)
            return fmt::format("{}_{}: {}", location.LocationIndex(), position + 1, *fault);
    }
    return std::nullopt;
}

std::shared_ptr<LocationItem> LocationFile::Read(std::string_view text)
{
    const Json file = Json::parse(text);
    auto location = std::make_shared<LocationItem>();
    location->_language = static_cast<ELanguage>(file.value("language", 0));
    if (const Json& balance = Member(file, "balance"); !balance.is_null())
        location->_balance = balance.get<std::string>();
    location->_locationIndex = file.value("location_index", 0);
    location->_locationType = static_cast<ELocationType>(file.value("location_type", ToInt(ELocationType::Simple)));
    if (const Json& upgrades = Member(file, "upgrades"); !upgrades.is_null())
        location->_upgradesItem = ReadUpgrades(upgrades);

    std::vector<LevelItem> levels;
    // Unlike the other members, the levels are required: at throws without them. An empty array is
    // accepted here and left for FindFault to report.
    for (const Json& level : file.at("levels").get_ref<const Json::array_t&>())
        levels.push_back(ReadLevel(level));
    location->AdoptLevels(std::move(levels));
    return location;
}

std::string LocationFile::Write(const LocationItem& location, EFilesFormatting formatting)
{
    Json file;
    file["language"] = ToInt(location.Language());
    file["balance"] = location.Balance();
    file["location_index"] = location.LocationIndex();
    Json& levels = file["levels"] = Json::array();
    for (const LevelItem* level : location.Levels())
        levels.push_back(WriteLevel(*level));
    // A location without upgrades is written with a null, which Read takes as none.
    file["upgrades"] = location.UpgradesItem() ? WriteUpgrades(*location.UpgradesItem()) : Json();
    file["location_type"] = ToInt(location.LocationType());
    // A width of -1 makes dump write everything on one line.
    return file.dump(formatting == EFilesFormatting::Indented ? IndentWidth : -1);
}
} // namespace VELKO::Levels
