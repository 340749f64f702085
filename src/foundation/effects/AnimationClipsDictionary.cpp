/*
 * Fills a map of seconds from words of the form name:seconds, keyed by the name's hash.
 */
#include "foundation/effects/AnimationClipsDictionary.h"

namespace VELKO
{
bool ParseField(Fields& fields, std::string_view text, AnimationClipsDictionary& clips)
{
    // Stops at the first malformed entry; those before it stay in `clips`. A repeated name
    // overwrites the earlier length.
    return std::ranges::all_of(SplitWords(text),
                               [&](const std::string& entry)
                               {
                                   const auto pieces = Split(entry, ':');
                                   return pieces.size() == 2 &&
                                          ParseField(fields, pieces[1], clips[Animator::StringToHash(pieces[0])]);
                               });
}
} // namespace VELKO
