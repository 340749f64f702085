/*
 * Shows a bonus countdown as a bar and a number. The first time report starts the bar, which then
 * drains by itself, while later reports only fade the number from one text object to the other.
 * SetState shows or hides the panel and stops the bar.
 */
#include "board/bonuses/TempBoosterProgressUI.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(TempBoosterProgressUI);

void TempBoosterProgressUI::SetState(bool state, float progress)
{
    _progressBar->SetValue(_animationCurve.Evaluate(state ? progress : 0));
    _progressBar->Owner()->SetActive(_enableProgressBar);
    _progressPanel->SetActive(state);
    // The next time report then starts the bar afresh from its own seconds.
    _timeBar.Stop();
}

void TempBoosterProgressUI::StartProgress(float seconds, int total)
{
    const int number = RoundToInt(seconds);
    // An unfinished fade would otherwise end later and put its older number back.
    _progressTimeSequence.Kill();
    // With the bar disabled nothing ever runs here, so even the first number is faded in.
    if (_timeBar.IsRunning() || !_enableProgressBar)
        return CrossFadeTo(number);
    ShowNumber(number);
    _timeBar.Start(this, _progressBar, _animationCurve, seconds, total);
}

// Also undoes what a fade leaves behind: the main text's tint and scale and the second text.
void TempBoosterProgressUI::ShowNumber(int number)
{
    _tempProgressTimerText->Owner()->SetActive(false);
    _progressTimerText->SetNumber(number);
    _progressTimerText->SetColor(_showTextColor);
    _progressTimerText->Owner()->SetLocalScale(1);
    _progressTimerText->Owner()->SetActive(true);
}

void TempBoosterProgressUI::CrossFadeTo(int number)
{
    _tempProgressTimerText->SetNumber(number);
    _tempProgressTimerText->SetColor(_hideTextColor);
    _tempProgressTimerText->Owner()->SetActive(true);
    // With the default times the old number fades for 0.5 seconds and the new one appears at 0.5 -
    // 0.05 = 0.45. The callback then moves the new number to the main text, ready for the next
    // fade.
    _progressTimeSequence =
        Sequence(this)
            .Append(Tweens::Tint(_progressTimerText, _hideTextColor, _hideTextTime))
            .Join(Tweens::Scale(_progressTimerText->Owner(), _hideTextSize, _hideTextTime))
            .Insert(_hideTextTime - _showTextTime, Tweens::Tint(_tempProgressTimerText, _showTextColor, _showTextTime))
            .AppendCallback([this, number] { ShowNumber(number); });
}

void TempBoosterProgressUI::Bind(Fields& fields)
{
    fields.Required("progressPanel", _progressPanel);
    fields.Required("progressBar", _progressBar);
    fields.Optional("enableProgressBar", _enableProgressBar);
    fields.Required("progressTimerText", _progressTimerText);
    fields.Required("tempProgressTimerText", _tempProgressTimerText);
    fields.Optional("animationCurve", _animationCurve);
    fields.Optional("hideTextColor", _hideTextColor);
    fields.Optional("hideTextSize", _hideTextSize);
    fields.Optional("hideTextTime", _hideTextTime);
    fields.Optional("showTextColor", _showTextColor);
    fields.Optional("showTextTime", _showTextTime);
}
} // namespace VELKO::Board
