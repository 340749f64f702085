#pragma once

#include "engine/scene/Component.h"

namespace VELKO
{
/// Cuts the children off at the upright box around its object's rectangle. Cheaper than Mask.
class RectMask final : public Component
{
public:
    EDrawRole DrawRole() const override { return EDrawRole::RectMask; }
};

/// Shows the children only where the graphic on its object is at least half opaque.
class Mask final : public Component
{
public:
    bool ShowsGraphic() const { return _showGraphic; }

    void Bind(Fields& fields) override;
    EDrawRole DrawRole() const override { return EDrawRole::Mask; }

private:
    bool _showGraphic = true;
};
} // namespace VELKO
