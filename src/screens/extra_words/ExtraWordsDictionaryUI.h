#pragma once

#include "engine/Engine.h"
#include "foundation/tasks/PoolManager.h"
#include "foundation/vocabulary/ELanguage.h"

namespace VELKO::Screens
{
/// One word with its description, on the own object's Text.
class ExtraWordsDictionaryItemUI : public Component
{
public:
    void SetWordItem(const std::u16string& word, const std::string& description);
};

/// The list of words that have a description.
class ExtraWordsDictionaryUI : public Component
{
public:
    /// False when none of the words has one.
    bool SetWords(ELanguage language, const std::vector<std::u16string>& words);
    void Bind(Fields& fields) override;

private:
    PoolManager<ExtraWordsDictionaryItemUI> _pool;
};
} // namespace VELKO::Screens
