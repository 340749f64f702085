/*
 * Wraps Gui controls in a temporary indent and builds textures of a single colour.
 */
#include "devtools/panel/GUIExt.h"

namespace VELKO::DevTools
{
void GUIExt::IndentLabel(const std::string& label, float indentWidth)
{
    const Gui::Indent indent(indentWidth);
    Gui::Label(label);
}

bool GUIExt::IndentToggle(bool value, const std::string& label, float indentWidth)
{
    const Gui::Indent indent(indentWidth);
    return Gui::Toggle(value, label);
}

TexturePtr GUIExt::CreateTexture(Color color, int width, int height)
{
    // Clamping keeps a channel such as 1.2 from overflowing a byte; 0.5 becomes 127.5, rounded to
    // 128.
    const auto byte = [](float channel)
    { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    return Texture::FromBitmap(Bitmap(width, height, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}));
}
} // namespace VELKO::DevTools
