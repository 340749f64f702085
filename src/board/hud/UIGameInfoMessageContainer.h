#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::Board
{
/// The line that tells why a word did not count.
/// Fields: panel, mainCanvasGroup, backImage, messageText, restColor.
class UIGameInfoMessageContainer : public SceneSingleton<UIGameInfoMessageContainer>
{
public:
    void Initialize() { Hide(); }
    /// Replaces any earlier message; it starts to fade after `time` seconds. An empty text hides the line.
    void Show(const std::string& text, float time);
    void Hide();
    void SetColor(Color color);

    void Bind(Fields& fields) override;

private:
    Ref<GameObject> _panel;
    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<Image> _backImage;
    Ref<Text> _messageText;
    Color _restColor{0, 0, 0, 1};
    Sequence _showSequence;
};
} // namespace VELKO::Board
