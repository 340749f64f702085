#pragma once

#include "Vocabulary.h"

#include <array>
#include <filesystem>
#include <span>

namespace VELKO::LevelMaker
{
class WordCollector;

struct Language
{
    /// The name and the number of its ELanguage.
    std::string_view name;
    int number;
    /// Its folder in words/, and the locales of its frequencies: a word counts as often as in the one where it is
    /// most frequent.
    std::string_view code;
    std::string_view locales;
    std::u16string_view alphabet;
    std::string_view levelName;
    /// The wheels of the first two levels, which the tutorial plays.
    std::array<std::u16string_view, 2> openingWheels;
    void (*collect)(WordCollector&);
};

std::span<const Language> Languages();

/// Reads the installed dictionaries and applies our own lists from `listsFolder`.
Vocabulary LoadVocabulary(const Language& language, const std::filesystem::path& listsFolder);
} // namespace VELKO::LevelMaker
