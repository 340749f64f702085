/*
 * Fills a list with words and their descriptions, using pooled items. SetWords returns the used
 * items to the pool, takes one for each word that has a description, and reports whether the list
 * holds anything.
 */
#include "screens/extra_words/ExtraWordsDictionaryUI.h"

#include "puzzle/dictionary/WordsDictionaryConfigs.h"

namespace VELKO::Screens
{
REGISTER_COMPONENT(ExtraWordsDictionaryItemUI);
REGISTER_COMPONENT(ExtraWordsDictionaryUI);

void ExtraWordsDictionaryItemUI::SetWordItem(const std::u16string& word, const std::string& description)
{
    GetComponent<Text>()->SetText(fmt::format("<b>{}</b>\n{}\n", ToUtf8(word), description));
}

bool ExtraWordsDictionaryUI::SetWords(ELanguage language, const std::vector<std::u16string>& words)
{
    // Must come first, since the result is read from the used items and those of an earlier call
    // would count too.
    _pool.ClearUsedObjects(false);
    Words::WordsDictionaryConfigs& dictionary = *Words::WordsDictionaryConfigs::Instance();
    for (const std::u16string& word : words)
    {
        // The heading is written as the language writes it, accents included, unlike the grid's capitals.
        const auto description = dictionary.GetDescription(language, word);
        // Words with a missing or empty description are skipped: three words of which one has none
        // give two items and true.
        if (description && !description->empty())
            _pool.GetObject()->SetWordItem(dictionary.GetWrittenForm(language, word), *description);
    }
    _pool.DisableCreatedObjects();
    return !_pool.UsedItems().empty();
}

void ExtraWordsDictionaryUI::Bind(Fields& fields)
{
    Ref<GameObject> rootItems;
    Prefab<ExtraWordsDictionaryItemUI> baseItem;
    fields.Required("rootItems", rootItems);
    fields.Required("baseItem", baseItem);
    _pool = {baseItem, rootItems};
}
} // namespace VELKO::Screens
