#pragma once

#include <string>
#include <vector>

namespace VELKO
{
class Driver;
}

/// Choosing words under the special rules, where the order of the words decides the level.
namespace VELKO::RulePlay
{
/// The unsolved words of the level on screen, from the best move to the worst. Under the classic rule and against the
/// clock they stay in level order.
std::vector<std::u16string> WordsByMerit();
/// An unsolved word at random, by the driver's chance, as a player picks who plans nothing but heeds the board: the
/// words that show bad food come last.
std::u16string AnyWord(Driver& game);
} // namespace VELKO::RulePlay
