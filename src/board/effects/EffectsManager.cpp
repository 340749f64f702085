/*
 * Looks up a full-screen effect by its id and plays it on a canvas that is switched on only for
 * that time. The scene data fills the table in Bind, and OnCreate switches the layers off until an
 * effect is asked for.
 */
#include "board/effects/EffectsManager.h"

#include "board/effects/EffectItems.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(EffectsManager);

namespace
{
void SwitchLayer(Canvas* layer, bool on)
{
    layer->Owner()->SetActive(on);
    layer->SetEnabled(on);
}
} // namespace

void EffectsManager::Play(EEffect effect, Action callback)
{
    const auto found = _effects.find(effect);
    if (found == _effects.end())
        return;
    SwitchLayer(_mainCanvas, true);
    found->second->Play(
        [this, callback = std::move(callback)]
        {
            // The layer goes off before the caller hears of the end, so a callback that plays the
            // next effect leaves the layer on.
            SwitchLayer(_mainCanvas, false);
            Invoke(callback);
        });
}

void EffectsManager::Bind(Fields& fields)
{
    fields.Required("mainCanvas", _mainCanvas);
    fields.Required("fadeCanvas", _fadeCanvas);
    fields.Required("fadeCanvasGroup", _fadeCanvasGroup);
    fields.ForEach("Effect",
                   [this](Fields& entry)
                   {
                       // The id has to be read before the item, because it picks the table entry
                       // that the item is written to.
                       EEffect id = EEffect::NONE;
                       entry.Required("id", id);
                       entry.Required("item", _effects[id]);
                   });
}

void EffectsManager::OnCreate()
{
    SceneSingleton::OnCreate();
    SwitchLayer(_mainCanvas, false);
    SwitchLayer(_fadeCanvas, false);
    CanvasGroupAdvancedMethods::Hide(_fadeCanvasGroup, true);
}
} // namespace VELKO::Board
