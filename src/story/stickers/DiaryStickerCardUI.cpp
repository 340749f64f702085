/*
 * Shows one sticker place by switching between two images that carry the same sprite.
 */
#include "story/stickers/DiaryStickerCardUI.h"

#include "app/sprites/SpriteDataConfigs.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(DiaryStickerCardUI);

void DiaryStickerCardUI::Bind(Fields& fields)
{
    fields.Required("activeImage", _activeImage);
    fields.Required("inactiveImage", _inActiveImage);
}

void DiaryStickerCardUI::Setup(EStickersType type, bool active)
{
    _active = active;
    for (const auto& image : {_activeImage, _inActiveImage})
    {
        image->SetSprite(App::SpriteDataConfigs::Instance()->GetStickerSprite(type));
        // The size is taken from the sprite, so this must follow SetSprite. Both images are set on
        // each call because the cards are reused for other stickers.
        image->SetNativeSize();
    }
    _activeImage->Owner()->SetActive(active);
    _inActiveImage->Owner()->SetActive(!active);
}
} // namespace VELKO::Story
