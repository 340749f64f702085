/*
 * Turns the finger's path over the letters into an ordered selection and a line. Letters come in
 * through OnLetterPointerEnter, while Update drags the loose end of the line and ends the word on
 * release. The line holds a point for each chosen letter plus the loose end, so _lastLetterPoint
 * and _lastPoint must be kept in step with it. Ending a word empties the selection but leaves the
 * drawing until ResetLine is called.
 */
#include "puzzle/wheel/LetterConnectionController.h"

#include "app/sound/SoundManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/scaling/CamerasController.h"

namespace VELKO::Words
{
using namespace App;

REGISTER_COMPONENT(LetterConnectionController);

void LetterConnectionController::Bind(Fields& fields)
{
    fields.Optional("raycasterTransform", _raycasterTransform);
    fields.Optional("lineRenderer", _lineRenderer);
    fields.Required("curvedLine", _curvedLine);
}

void LetterConnectionController::OnEnable()
{
    _gameCamera = CamerasController::GetCamera(ECameraType::GAME);
    ResetLine();
}

void LetterConnectionController::OnDisable()
{
    ResetLine();
    // Update stops while this is disabled, so a task has to wait for the release. The handle keeps
    // a second pause from starting another watch while the first still waits.
    if (HaveSelectedLetters() && !_releaseWatch)
        _releaseWatch = Tasks::Start(DropSelectionOnRelease(), this);
}

void LetterConnectionController::Update()
{
    if (!_gameCamera)
        return;
    if (Input::IsPressed())
    {
        const Vec2 finger = _gameCamera->ScreenToWorld(Input::PointerPosition());
        if (_raycasterTransform)
            _raycasterTransform->SetPosition(finger);
        if (_lastPoint)
            _lastPoint->Owner()->SetPosition(finger);
    }
    else if (Input::WasReleased() && HaveSelectedLetters())
        OnLineEndSelected();
}

/// Update misses a release during a pause, and the letters would then begin the next word.
Task LetterConnectionController::DropSelectionOnRelease()
{
    co_await WaitUntil([] { return !Input::IsPressed(); });
    // The selection may have ended during the wait, for example through OnApplicationPause.
    if (!HaveSelectedLetters())
        co_return;
    ClearSelection();
    ResetLine();
    onLetterRemoved(_letterObjects);
}

void LetterConnectionController::OnLetterPointerEnter(ILetterObject* letter)
{
    if (!IsActiveAndEnabled())
        return;
    // With A, B, C chosen, entering B gives place 1 = 3 - 2 and takes C back, while entering A or
    // C again changes nothing.
    const int place = IndexOf(_letterObjects, letter);
    if (place < 0)
        AddLetter(letter);
    else if (place == Count(_letterObjects) - 2)
        RemoveLastLetter();
}

void LetterConnectionController::AddLetter(ILetterObject* letter)
{
    if (!HaveSelectedLetters())
        onLineStartSelected();
    _letterObjects.push_back(letter);
    letter->SetSelected(true);
    PlayNote();
    ExtendLineTo(*letter);
    onNewLetterSelected(_letterObjects);
}

void LetterConnectionController::ExtendLineTo(const ILetterObject& letter)
{
    // The loose end becomes the new letter's point and a fresh one replaces it. Only the first
    // letter after a reset adds two points.
    _lastLetterPoint = _lastPoint ? _lastPoint.Get() : _curvedLine->AddPoint();
    _lastLetterPoint->Owner()->SetPosition(letter.WorldPosition());
    _lastPoint = _curvedLine->AddPoint();
    _lastPoint->Owner()->SetPosition(letter.WorldPosition());
}

void LetterConnectionController::RemoveLastLetter()
{
    _letterObjects.back()->SetSelected(false);
    _letterObjects.pop_back();
    _curvedLine->RemovePoint(_lastLetterPoint);
    const auto& points = _curvedLine->LinePoints();
    // The loose end is last, so the letter before it is second from the end: A, B, C and the end,
    // less C, leave B at index 3 - 2 = 1.
    _lastLetterPoint = points.size() > 1 ? points[points.size() - 2] : nullptr;
    onLetterRemoved(_letterObjects);
    PlayNote();
}

void LetterConnectionController::PlayNote() const
{
    // Callers change the selection first, so the third letter plays letter_select + 3 and taking
    // it back plays letter_select + 2. The base note stands in where there is no such sound.
    const ESound note = ESound::letter_select + Count(_letterObjects);
    SoundManager::PlaySound(SoundManager::HasSound(note) ? note : ESound::letter_select, SoundManager::FromTable,
                            SoundManager::FromTable, false);
}

void LetterConnectionController::OnLineEndSelected()
{
    onLineEndSelected(_letterObjects);
    ClearSelection();
}

void LetterConnectionController::ClearSelection()
{
    for (ILetterObject* letter : std::exchange(_letterObjects, {}))
        if (letter)
            letter->SetSelected(false);
}

void LetterConnectionController::ResetLine()
{
    if (!_curvedLine || !_lineRenderer)
        return;
    _curvedLine->ClearLine(false);
    // ClearLine keeps the points for reuse, so holding on to them here would move points that are
    // no longer in the line.
    _lastPoint = nullptr;
    _lastLetterPoint = nullptr;
    _lineRenderer->Clear();
    if (_raycasterTransform)
        _raycasterTransform->SetPosition(Vec2(0));
}

void LetterConnectionController::SetColor(Color color)
{
    if (_lineRenderer)
        _lineRenderer->SetColor(color);
}

void LetterConnectionController::ClearEvents()
{
    onLineStartSelected.Clear();
    onLineEndSelected.Clear();
    onNewLetterSelected.Clear();
    onLetterRemoved.Clear();
}
} // namespace VELKO::Words
