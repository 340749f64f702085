#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EStickersType.h"
#include "story/cards/SelectorCard.h"

namespace VELKO::Story
{
/// A sticker card. It gets its face only when it is turned.
class UIStickerItem : public SelectorCard
{
public:
    using SelectorCard::Initialize;
    void InitializeOnOpenCard(EStickersType type);
    EStickersType StickerType() const { return _stickerType; }

    void Bind(Fields& fields) override;
    void OnEnable() override;

private:
    void TrackClick() const override;

    Ref<GameObject> _coins;
    EStickersType _stickerType = EStickersType::none;
};
} // namespace VELKO::Story
