#pragma once

#include "app/sound/SoundItem.h"

#include <vector>

namespace VELKO::App
{
/// Sounds that stand in for one identifier, in turn.
class VariantSoundItem
{
public:
    explicit VariantSoundItem(std::vector<ESound> items) : _items(std::move(items)) {}

    /// Starts the rotation afresh with the variants that the table holds.
    void GenerateVariantSounds(const SoundTable& sounds, bool shuffle);
    /// NoSound when the table holds none of them.
    ESound GetNextSound(const SoundTable& sounds);
    const std::deque<ESound>& RuntimeVariantSounds() const { return _runtimeVariantSounds; }

private:
    std::vector<ESound> _items;
    std::deque<ESound> _runtimeVariantSounds;
};
} // namespace VELKO::App
