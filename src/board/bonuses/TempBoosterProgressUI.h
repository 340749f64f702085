/*
 * Takes a bonus's status, time and pause reports; a pause holds the bar but not a number fade
 * already under way.
 */
#pragma once

#include "board/bonuses/BonusTimeBar.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
/// The countdown that covers a help button while its bonus is on.
class TempBoosterProgressUI : public Component
{
public:
    void SetState(bool state, float progress);
    void OnChangeTimer(float seconds, int total) { StartProgress(seconds, total); }
    void OnPauseStatus(bool paused) { _timeBar.SetPaused(paused); }

    void Bind(Fields& fields) override;

private:
    void StartProgress(float seconds, int total);
    void ShowNumber(int number);
    void CrossFadeTo(int number);

    Ref<GameObject> _progressPanel;
    Ref<Slider> _progressBar;
    // When false, the bar is hidden and never started.
    bool _enableProgressBar = true;
    Ref<Text> _progressTimerText;
    // Carries the incoming number during a fade and is hidden once the main text has taken it
    // over.
    Ref<Text> _tempProgressTimerText;
    // Maps the share of time left to the bar's value; the default line leaves it unchanged.
    AnimationCurve _animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    Color _hideTextColor{1, 1, 1, 0};
    Vec2 _hideTextSize{0.8f};
    float _hideTextTime = 0.5f;
    Color _showTextColor{1, 1, 1, 1};
    float _showTextTime = 0.05f;

    Sequence _progressTimeSequence;
    BonusTimeBar _timeBar;
};
} // namespace VELKO::Board
