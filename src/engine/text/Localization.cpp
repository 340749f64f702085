/*
 * Holds one table of texts per language and answers look-ups from the current one. A table reads
 * its file at the first look-up or overlay, and texts added later win over the file's. Switching
 * languages or adding texts raises a counter, which callers compare to learn that a text they kept
 * is stale; a switch also fires an event.
 */
#include "engine/text/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/resources/Content.h"

#include <map>

namespace VELKO
{
namespace
{
/// One language; its file is read when a text is first needed.
class Table
{
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    Table(std::string name, std::string code) : name(std::move(name)), code(std::move(code)) {}

    const Texts& Loaded()
    {
        // The flag is set before Add runs, because Add calls this method again and the two would
        // otherwise recurse without end. When Read gives nothing, the table starts empty.
        if (!std::exchange(_isLoaded, true))
            Add(Content::Read("texts/" + code + ".txt").value_or(""));
        return _texts;
    }

    void Add(std::string_view lines)
    {
        // Reads the file first, so that its lines cannot later overwrite the added ones.
        Loaded();
        for (const std::string& raw : Split(lines, '\n'))
        {
            const std::string_view line = Trim(raw);
            if (line.empty() || line.starts_with('#'))
                continue;
            // Only the first "=" divides the line: "Sum = a=b" maps "Sum" to "a=b". A repeated
            // term takes the later text.
            if (const auto equals = line.find('='); equals == line.npos)
                Log::Error("texts/{}.txt: no \"=\" in the line \"{}\"", code, line);
            else
                _texts[std::string(Trim(line.substr(0, equals)))] =
                    Replace(std::string(Trim(line.substr(equals + 1))), "\\n", "\n");
        }
    }

    const std::string name;
    const std::string code;

private:
    Texts _texts;
    bool _isLoaded = false;
};

struct State
{
    std::array<Table, 3> tables{Table("English", "en"), Table("Russian", "ru"), Table("Spanish", "es")};
    Table* current = tables.data();
};

int version = 0;

State& GetState()
{
    static State state;
    return state;
}

Table* FindTable(std::string_view name)
{
    const auto found = std::ranges::find(GetState().tables, name, &Table::name);
    return found == GetState().tables.end() ? nullptr : &*found;
}
} // namespace

std::vector<std::string> Localization::Languages()
{
    std::vector<std::string> names;
    std::ranges::transform(GetState().tables, std::back_inserter(names), &Table::name);
    return names;
}

const std::string& Localization::Language()
{
    return GetState().current->name;
}

const std::string& Localization::LanguageCode()
{
    return GetState().current->code;
}

void Localization::SetLanguage(std::string_view name)
{
    Table* table = FindTable(name);
    if (!table || table == GetState().current)
        return;
    // Table and version change before the event, so a listener that asks for a text already gets
    // the new language.
    GetState().current = table;
    ++version;
    languageChanged();
}

// The pointer leads into the table's map, where entries are not erased, though AddTexts can change
// the string behind it.
const std::string* Localization::Find(std::string_view term)
{
    const Table::Texts& texts = GetState().current->Loaded();
    const auto found = texts.find(term);
    return found == texts.end() ? nullptr : &found->second;
}

std::string Localization::Get(std::string_view term)
{
    if (const std::string* text = Find(term))
        return *text;
    Log::Missing("text", term);
    return std::string(term);
}

std::vector<std::string> Localization::Terms()
{
    std::vector<std::string> terms;
    for (const auto& [term, text] : GetState().current->Loaded())
        terms.push_back(term);
    return terms;
}

void Localization::AddTexts(std::string_view language, std::string_view lines)
{
    if (Table* table = FindTable(language))
        table->Add(lines);
    ++version;
}

int Localization::Version()
{
    return version;
}
} // namespace VELKO
