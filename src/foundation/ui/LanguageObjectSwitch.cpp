/*
 * Keeps one object per language and leaves at most one of them active. The choice is made at start
 * and again whenever OnChangeLocalization is called.
 */
#include "foundation/ui/LanguageObjectSwitch.h"

#include "app/localization/LocalizationManager.h"

namespace VELKO
{
REGISTER_COMPONENT(LanguageObjectSwitch);

void LanguageObjectSwitch::SetLanguage(ELanguage language)
{
    // The test is for an entry in the map. If English has none either, the loop turns every object
    // off and nothing is shown.
    const ELanguage shown = _objects.contains(language) ? language : ELanguage::English;
    for (const auto& [own, object] : _objects)
        if (object && own != shown)
            object->SetActive(false);
    if (const auto found = _objects.find(shown); found != _objects.end() && found->second)
        found->second->SetActive(true);
}

void LanguageObjectSwitch::OnChangeLocalization()
{
    SetLanguage(App::LocalizationManager::CurrentLanguage());
}

void LanguageObjectSwitch::Bind(Fields& fields)
{
    for (const ELanguage language : EnumValues<ELanguage>())
        if (Ref<GameObject> object; fields.Optional(EnumName(language), object))
            _objects[language] = object;
}
} // namespace VELKO
