#pragma once

#include "driver/Driver.h"
#include "levels/model/LevelItem.h"

/// Reading the level on screen and spelling on its wheel.
namespace VELKO::LevelPlay
{
/// Null while no level is set up.
const Levels::LevelItem* CurrentLevel();
/// A level is in play, and a finger would reach every letter of its wheel.
bool AcceptsInput();
/// In level order.
std::vector<std::u16string> UnsolvedWords();

/// The points of a drag through the word's letters. It goes by way of the wheel's centre, to brush no other letter.
std::vector<Vec2> PathOf(const std::u16string& word);
void Spell(Driver& game, const std::u16string& word);
} // namespace VELKO::LevelPlay
