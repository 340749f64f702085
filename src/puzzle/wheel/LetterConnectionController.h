#pragma once

#include "puzzle/wheel/CurvedLineRenderer.h"
#include "puzzle/wheel/ILetterObject.h"

namespace VELKO::Words
{
/// Keeps the letters that the finger has passed over and draws the line through them.
/// Fields: lineRenderer, curvedLine; raycasterTransform, an object that follows the finger.
class LetterConnectionController : public Component
{
public:
    /// Paused means disabled: the line neither follows the finger nor takes letters.
    bool IsPaused() const { return !IsEnabled(); }
    void SetIsPaused(bool isPaused) { SetEnabled(!isPaused); }
    bool HaveSelectedLetters() const { return !_letterObjects.empty(); }

    /// Adds a new letter, or takes the last one back when the finger returns to the one before it.
    void OnLetterPointerEnter(ILetterObject* letter);
    /// Reports the selection and empties it.
    void OnLineEndSelected();
    /// Wipes the drawing and keeps the selection.
    void ResetLine();
    void SetColor(Color color);
    void ClearEvents();

    Event<> onLineStartSelected;
    Event<const LetterObjects&> onLineEndSelected;
    Event<const LetterObjects&> onNewLetterSelected;
    Event<const LetterObjects&> onLetterRemoved;

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool) override { OnLineEndSelected(); }

private:
    void AddLetter(ILetterObject* letter);
    void RemoveLastLetter();
    void ExtendLineTo(const ILetterObject& letter);
    void ClearSelection();
    void PlayNote() const;
    Task DropSelectionOnRelease();

    Ref<GameObject> _raycasterTransform;
    Ref<LineRenderer> _lineRenderer;
    Ref<CurvedLineRenderer> _curvedLine;
    /// The end that follows the finger, and the point on the last letter.
    Ref<CurvedLinePoint> _lastPoint;
    Ref<CurvedLinePoint> _lastLetterPoint;
    LetterObjects _letterObjects;
    Ref<Camera> _gameCamera;
    TaskHandle _releaseWatch;
};
} // namespace VELKO::Words
