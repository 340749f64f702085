/*
 * Plays a dialogue bubble as one tween sequence: the bubble opens, then the text types itself.
 * Show and Hide each kill the old sequence and start a new one, to which the virtual steps append
 * their tweens, so the order of the calls is the order on screen. Initialize prepares the canvas
 * before Show, and OnClick either completes the sequence or passes the tap on.
 */
#include "story/narrative/NarrativeUIData.h"

#include "services/analytics/AnalyticsController.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(NarrativeUIData);

namespace
{
constexpr float SymbolsPerBlock = 10;
}

void NarrativeUIData::Bind(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Optional("useSafeArea", _useSafeArea);
    fields.Optional("characterType", _characterType);
    fields.Optional("messageText", _messageText);
    fields.Optional("sendShownEvent", _sendShownEvent);
    fields.Optional("bubble", _bubbleTransform);
    fields.Optional("bubbleImage", _bubbleImageTransform);
    fields.Optional("bubbleLeftPosition", _bubbleTransformLeftPosition);
    fields.Optional("bubbleLeftPivot", _bubbleTransformLeftPivot);
    fields.Optional("bubbleRightPosition", _bubbleTransformRightPosition);
    fields.Optional("bubbleRightPivot", _bubbleTransformRightPivot);
    fields.Optional("bubbleScaleTime", _bubbleScaleTime);
    fields.Optional("typingTime", _textTypingFor10SymbolsTime);
}

void NarrativeUIData::Initialize(ENarrativeShowSide, bool justUpdateText)
{
    if (_sendShownEvent)
        Services::AnalyticsController::TrackNarrativeShown(_characterType);
    // A view that only changes its text stays visible; a new one stays dark until Show.
    _canvas->SetEnabled(justUpdateText);
}

void NarrativeUIData::Show(const std::string& localizedText, bool justUpdateText)
{
    Owner()->SetActive(true);
    _canvas->SetEnabled(true);
    // The sequence must be new before the bubble steps append to it, and the text is cleared at
    // once so that the bubble does not move with the old page in it.
    RestartSequence();
    ClearText();
    if (justUpdateText)
        ShowJustUpdateText();
    else
        ShowFull();
    // Typing time grows in whole blocks of ten UTF-16 units, not bytes: 25 units give 3 blocks,
    // which at 0.3 seconds each take 0.9 seconds. Appended last, the typing starts when the bubble
    // is open.
    const float blocks = std::ceil(static_cast<float>(ToUtf16(localizedText).size()) / SymbolsPerBlock);
    DOText(localizedText, _textTypingFor10SymbolsTime * blocks);
}

void NarrativeUIData::OnClick(const Action& callback)
{
    // The member is emptied before Complete runs, so the next tap reaches the callback unless a
    // new sequence has been started.
    if (_currentNarrativeSequence)
        std::exchange(_currentNarrativeSequence, {}).Complete();
    else
        Invoke(callback);
}

void NarrativeUIData::Hide(Action callback)
{
    RestartSequence();
    HideNarrative();
    // Appended after the hiding steps, so it runs when they are done. A caller that passes a
    // callback has to switch the view off itself.
    _currentNarrativeSequence.AppendCallback(callback ? callback : Action([this] { Deactivate(true); }));
}

void NarrativeUIData::Deactivate(bool full)
{
    _canvas->SetEnabled(false);
    if (full)
        Owner()->SetActive(false);
}

void NarrativeUIData::ShowFull()
{
    SetBubbleScale(0);
    DOBubbleScale(1, _bubbleScaleTime);
}

void NarrativeUIData::ShowJustUpdateText()
{
    // Starting from full size, the bubble shrinks and grows again, which takes twice the scale
    // time before the typing begins.
    SetBubbleScale(1);
    DOBubbleScale(0, _bubbleScaleTime);
    DOBubbleScale(1, _bubbleScaleTime);
}

void NarrativeUIData::HideNarrative()
{
    DOBubbleScale(0, _bubbleScaleTime);
}

void NarrativeUIData::SetBubbleSide(bool left)
{
    if (!_bubbleTransform || !_bubbleImageTransform)
        return;
    // The right side uses the same image mirrored by a negative x scale.
    _bubbleImageTransform->SetLocalScale({left ? 1 : -1, 1});
    _bubbleTransform->SetPivot(left ? _bubbleTransformLeftPivot : _bubbleTransformRightPivot);
    _bubbleTransform->SetAnchoredPosition(left ? _bubbleTransformLeftPosition : _bubbleTransformRightPosition);
}

void NarrativeUIData::RestartSequence()
{
    _currentNarrativeSequence.Kill();
    _currentNarrativeSequence = Sequence(this);
}

void NarrativeUIData::ClearText()
{
    if (_messageText)
        _messageText->SetText("");
}

void NarrativeUIData::DOText(const std::string& text, float time)
{
    _currentNarrativeSequence.Append(Tweens::Type(_messageText, text, time));
}

void NarrativeUIData::DOBubbleScale(float scale, float time)
{
    // OutBack overshoots its target, which suits growing; on the way to 0 it would push the scale
    // below zero, so shrinking uses OutQuad.
    _currentNarrativeSequence.Append(
        Tweens::Scale(_bubbleTransform, scale, time).SetEase(scale > 0 ? Ease::OutBack : Ease::OutQuad));
}

void NarrativeUIData::SetBubbleScale(float scale)
{
    if (_bubbleTransform)
        _bubbleTransform->SetLocalScale(scale);
}
} // namespace VELKO::Story
