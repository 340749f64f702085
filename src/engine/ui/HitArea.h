#pragma once

#include "engine/ui/Graphic.h"

namespace VELKO
{
/// Takes input over its object's rectangle and draws nothing: for a button or a scroll view without a picture.
class HitArea final : public Graphic
{
public:
    void Draw(Painter&) override {}
};
} // namespace VELKO
