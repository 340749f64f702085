/*
 * Flies a letter sprite from a start to a target in one tween sequence: it moves and scales to 1
 * together, waits, then passes itself to the finish callback. The overload that takes an object
 * only works out the starting scale and leaves the rest to the one that takes a position. The
 * animator runs beside the sequence and its "finish" event only switches it off, so the callback
 * does not depend on it.
 */
#include "puzzle/wheel/FlyingLetterUICell.h"

namespace VELKO::Words
{
REGISTER_COMPONENT(FlyingLetterUICell);

void FlyingLetterUICell::Bind(Fields& fields)
{
    ILetterObject::Bind(fields);
    fields.Optional("moveEase", _moveEase);
    fields.Optional("letterAnimation", _letterAnimation);
    fields.Optional("letterAnimationEventReceiver", _letterAnimationEventReceiver);
    fields.Optional("timeAnimation", _timeAnimation);
    fields.Optional("controlAnimationTime", _controlAnimationTime);
}

void FlyingLetterUICell::OnCreate()
{
    if (_letterAnimation)
        _letterAnimation->SetEnabled(true);
    if (_letterAnimationEventReceiver)
        _letterAnimationEventReceiver->onEvent.Add(this, &FlyingLetterUICell::OnAnimatorEventHandler);
}

void FlyingLetterUICell::Initialize(Sprite sprite, const GameObject* from, Vec2 moveTo, float timeToFly,
                                    bool useDuplicateForSizeDetect, FinishCallback finishCallback)
{
    const Vec2 sourceScale =
        useDuplicateForSizeDetect ? from->LossyScale() / Owner()->Parent()->LossyScale() : from->LocalScale();
    // Makes the image as large as the source. A source 120 wide at scale 0.5 and an image 60 wide
    // give 0.5 * 120 / 60 = 1.
    Owner()->SetLocalScale(sourceScale * from->Size() / ImageRectTransform()->Size());
    Initialize(sprite, from->Position(), moveTo, timeToFly, std::move(finishCallback));
}

void FlyingLetterUICell::Initialize(Sprite sprite, Vec2 worldPosition, Vec2 moveTo, float timeToFly,
                                    FinishCallback finishCallback)
{
    // A cell can be launched again in mid-flight, and two sequences would then move the same
    // object.
    _sequence.Kill();
    if (_letterAnimation)
    {
        _letterAnimation->SetEnabled(true);
        if (_controlAnimationTime && timeToFly > 0)
            _letterAnimation->SetSpeed(1 / timeToFly);
    }
    _letterImage->SetSprite(sprite);
    Owner()->SetPosition(worldPosition);
    _sequence = Sequence(this)
                    .Append(Tweens::Move(Owner(), moveTo, timeToFly).SetEase(_moveEase))
                    .Join(Tweens::Scale(Owner(), 1, timeToFly))
                    .AppendInterval(_timeAnimation)
                    .OnComplete([this, finishCallback] { Invoke(finishCallback, this); });
}

void FlyingLetterUICell::OnAnimatorEventHandler(const std::string& param)
{
    if (param == "finish" && _letterAnimation)
        _letterAnimation->SetEnabled(false);
}
} // namespace VELKO::Words
