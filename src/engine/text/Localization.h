#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace VELKO
{
/// The translations in content/texts/<code>.txt: one "Term = text" per line, "\n" for a line break, "#" for comments.
class Localization
{
public:
    /// "English", "Russian" and "Spanish"; the first is current at the start.
    static std::vector<std::string> Languages();
    static const std::string& Language();
    /// "en", "ru" or "es".
    static const std::string& LanguageCode();
    /// An unknown name changes nothing.
    static void SetLanguage(std::string_view name);

    /// Null for an unknown term.
    static const std::string* Find(std::string_view term);
    /// Reports an unknown term as missing and answers with the term itself.
    static std::string Get(std::string_view term);
    /// Of the current language, sorted.
    static std::vector<std::string> Terms();

    /// Lays lines in the files' format over a language.
    static void AddTexts(std::string_view language, std::string_view lines);
    /// Changes whenever a translation may have.
    static int Version();

    static inline Event<> languageChanged;
};
} // namespace VELKO
