/*
 * Packs a list of letters or words into one JSON text and unpacks it again. The mode of the object
 * decides the way: writing hands a text on to the member call, reading takes it apart in a member
 * visitor, so an absent or null member leaves the caller's list untouched.
 */
#include "foundation/json/ArrayConverters.h"

namespace VELKO
{
void ArrayChar::Describe(JsonMembers& json, std::string_view name, std::u16string& letters) const
{
    if (!json.IsReading())
        return json(name, letters);
    json.Value().Member(name,
                        [&](JsonValue member)
                        {
                            letters = member.IsText() ? ToUtf16(member.AsText()) : u"";
                            if (_toUpper)
                                letters = ToUpper(letters);
                        });
}

void ArrayString::Describe(JsonMembers& json, std::string_view name, std::vector<std::u16string>& words) const
{
    if (!json.IsReading())
    {
        std::vector<std::string> pieces;
        for (const auto& word : words)
            pieces.push_back(ToUtf8(word));
        std::string joined = Join(pieces, {&_delimiter, 1});
        return json(name, joined);
    }
    json.Value().Member(name,
                        [&](JsonValue member)
                        {
                            words.clear();
                            // With ',' as the delimiter " cat,,Dog" gives CAT and DOG. A member
                            // that is not a text splits as "" and leaves no words.
                            for (const std::string& piece : Split(member.IsText() ? member.AsText() : "", _delimiter))
                                if (!Trim(piece).empty())
                                    words.push_back(ToUpper(ToUtf16(Trim(piece))));
                        });
}
} // namespace VELKO
