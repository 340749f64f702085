#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EStickersType.h"

namespace VELKO::Story
{
/// A place for one sticker in the diary, filled or still empty.
class DiaryStickerCardUI : public Component
{
public:
    void Setup(EStickersType type, bool active);
    bool Active() const { return _active; }

    void Bind(Fields& fields) override;

private:
    Ref<Image> _activeImage;
    Ref<Image> _inActiveImage;
    bool _active = false;
};
} // namespace VELKO::Story
