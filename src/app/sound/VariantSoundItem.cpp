/*
 * Keeps the listed variants and a separate queue that is rotated as they are handed out.
 */
#include "app/sound/VariantSoundItem.h"

#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::App
{
void VariantSoundItem::GenerateVariantSounds(const SoundTable& sounds, bool shuffle)
{
    std::vector<ESound> items = _items;
    if (shuffle)
        CollectionExtensions::Shuffle(items);
    // Variants missing from the table are dropped from the copy only, so _items can start a later
    // rotation in full.
    std::erase_if(items, [&sounds](ESound sound) { return !sounds.contains(sound); });
    _runtimeVariantSounds.assign(items.begin(), items.end());
}

ESound VariantSoundItem::GetNextSound(const SoundTable& sounds)
{
    while (!_runtimeVariantSounds.empty())
    {
        const ESound sound = _runtimeVariantSounds.front();
        _runtimeVariantSounds.pop_front();
        // From A, B, C this returns A and leaves B, C, A.
        if (sounds.contains(sound))
        {
            _runtimeVariantSounds.push_back(sound);
            return sound;
        }
    }
    return NoSound;
}
} // namespace VELKO::App
