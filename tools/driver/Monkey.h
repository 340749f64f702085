#pragma once

#include "driver/Driver.h"

namespace VELKO
{

/// Something that the monkey may do. Defining one, in any source file of this folder, adds it to the choice:
///
///     const MonkeyAction SpellAnyWord("word", 20, [](Driver& game) { ... });
class MonkeyAction
{
public:
    /// The weights of the basic actions add up to 100. An action takes its chances from `Driver::Chance` and does
    /// nothing where it does not apply.
    MonkeyAction(std::string_view name, int weight, void (*act)(Driver& game));
};

/// Does this many random things, with a short wait after each.
void RunMonkey(Driver& game, int actions);

} // namespace VELKO
