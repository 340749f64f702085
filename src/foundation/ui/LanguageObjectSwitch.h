#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/ELanguage.h"

namespace VELKO
{
/// Shows the object of the current language, or else the English one. Its fields are named after the languages.
class LanguageObjectSwitch : public Component
{
public:
    void SetLanguage(ELanguage language);
    void OnChangeLocalization();

    void Bind(Fields& fields) override;
    void Start() override { OnChangeLocalization(); }

private:
    std::map<ELanguage, Ref<GameObject>> _objects;
};
} // namespace VELKO
