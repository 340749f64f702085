#pragma once

#include "engine/Engine.h"

namespace VELKO::App
{
enum class EVibrationMode : std::uint8_t;
}

namespace VELKO
{
/// A button that logs the feedback it is set up for. Playing it is left to whoever listens to the click.
class ButtonExt : public Button
{
public:
    App::EVibrationMode impactType{};
    bool PlayClickSound = true;
    bool PlayCloseSound = false;

    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
};
} // namespace VELKO
