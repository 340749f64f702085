#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
/// Gives its object the rectangle that a sprite was drawn in, counted from the parent's top left corner. So only the
/// art says where an object of a location stands. Field: sprite.
class SpriteFrame : public Component
{
public:
    void Bind(Fields& fields) override { fields.Required("sprite", _sprite); }
    void OnCreate() override;

private:
    Sprite _sprite;
};
} // namespace VELKO::Levels
