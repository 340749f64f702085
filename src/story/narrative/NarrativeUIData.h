#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/ENarrativeShowSide.h"
#include "foundation/vocabulary/ENarrativeType.h"

namespace VELKO::Story
{
/// The view of a dialogue: a bubble whose text types itself. Every part but the canvas may be absent.
class NarrativeUIData : public Component
{
public:
    ENarrativeType CharacterType() const { return _characterType; }
    bool UseSafeArea() const { return _useSafeArea; }

    virtual void Initialize(ENarrativeShowSide showSide, bool justUpdateText);
    virtual void Show(const std::string& localizedText, bool justUpdateText);
    /// Completes a running show; only with none running does it call back.
    void OnClick(const Action& callback);
    /// Without a callback the view switches itself off at the end.
    void Hide(Action callback);
    void Deactivate(bool full);

    void Bind(Fields& fields) override;

protected:
    // These add their steps to the running sequence.
    virtual void ShowFull();
    virtual void ShowJustUpdateText();
    virtual void HideNarrative();

    void SetBubbleSide(bool left);

    ENarrativeType _characterType{};
    Sequence _currentNarrativeSequence;

private:
    void RestartSequence();
    void ClearText();
    void DOText(const std::string& text, float time);
    void DOBubbleScale(float scale, float time);
    void SetBubbleScale(float scale);

    Ref<Canvas> _canvas;
    bool _useSafeArea = false;
    Ref<Text> _messageText;
    bool _sendShownEvent = false;
    Ref<GameObject> _bubbleTransform;
    Ref<GameObject> _bubbleImageTransform;
    Vec2 _bubbleTransformLeftPosition{0};
    Vec2 _bubbleTransformLeftPivot{0.5f};
    Vec2 _bubbleTransformRightPosition{0};
    Vec2 _bubbleTransformRightPivot{0.5f};
    float _bubbleScaleTime = 0.2f;
    float _textTypingFor10SymbolsTime = 0.3f;
};
} // namespace VELKO::Story
