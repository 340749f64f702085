#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/Layout.h"

namespace VELKO
{
/// Gives its object the width or height that its own layout group or text asks for.
class ContentFitter : public LayoutController
{
public:
    void Bind(Fields& fields) override;

private:
    void Arrange(int axis) override;
    bool SizesItself() const override { return true; }

    std::array<bool, 2> _fits{};
};

VELKO_ENUM(EAspectMode, int, FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth);

/// Keeps its object's width at a multiple of its height.
class AspectFitter : public LayoutController
{
public:
    void SetAspectRatio(float ratio);

    void Bind(Fields& fields) override;

private:
    void Arrange(int axis) override;
    bool SizesItself() const override { return true; }

    EAspectMode _mode = EAspectMode::FitInParent;
    float _ratio = 1;
};
} // namespace VELKO
