#pragma once

#include <string>
#include <vector>

/// Choosing words under the special rules, where the order of the words decides the level.
namespace VELKO::RulePlay
{
/// The unsolved words of the level on screen, from the best move to the worst. Under the classic rule and against the
/// clock they stay in level order.
std::vector<std::u16string> WordsByMerit();
} // namespace VELKO::RulePlay
