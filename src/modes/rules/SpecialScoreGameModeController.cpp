/*
 * Adds up points as words are solved and decides the level on score, moves and remaining words.
 * OnWordSolved reports the move and adds the points; OnCheckCompleteLevel then picks win, loss or
 * neither. OnWordsSolved covers the case where the board is finished with the score still short.
 * The slider and the text go through UpdateItemCount, which either animates to the current score
 * or sets it at once.
 */
#include "modes/rules/SpecialScoreGameModeController.h"

#include "foundation/helpers/CollectionExtensions.h"
#include "levels/model/LevelItem.h"

namespace VELKO::Modes
{
using Levels::ELevelType;

REGISTER_COMPONENT(SpecialScoreGameModeController);

namespace
{
constexpr float CountTime = 0.25f;
}

void SpecialScoreGameModeController::Bind(Fields& fields)
{
    BaseSpecialGameModeController::Bind(fields);
    fields.Required("scoreCountText", _scoreCountText);
    fields.Required("progressValueSlider", _progressValueSlider);
    _moves.Bind(fields);
}

bool SpecialScoreGameModeController::CheckMode(const Levels::LevelItem& levelItem, ELevelType style) const
{
    return levelItem.TableStyle == ELevelType::SpecialScore && style == ELevelType::SpecialScore;
}

void SpecialScoreGameModeController::ActivateMode(const Levels::LevelItem& levelItem)
{
    BaseSpecialGameModeController::ActivateMode(levelItem);
    const LevelParams params(levelItem.Params);
    _getSpecialScore = 0;
    _needSpecialScore = params.Score;
    _moves.Reset(params.Turns);
    // Runs after the target is set, because ShowScore writes it into the text. Without animation
    // the new level starts at its own zero.
    UpdateItemCount(false);
}

void SpecialScoreGameModeController::SubscribeEvents()
{
    BaseSpecialGameModeController::SubscribeEvents();
    Level()->onWordSolved.Add(this, &SpecialScoreGameModeController::OnWordSolved);
    Level()->onWordsSolved.Add(this, &SpecialScoreGameModeController::OnWordsSolved);
}

void SpecialScoreGameModeController::UpdateItemCount(bool animated)
{
    // A count still running would keep writing older values over those set below, so it is stopped
    // in both cases.
    _progressSequence.Kill();
    const float progress = Progress(_getSpecialScore, _needSpecialScore);
    if (animated)
    {
        // The number starts from _shownScore, which ShowScore updates at every step. If a count
        // from 0 to 10 is interrupted at 7 by a new score of 15, it goes on from 7 without a jump.
        _progressSequence = Sequence(this)
                                .Append(Tweens::Value(_progressValueSlider, progress, CountTime))
                                .Join(Tweens::Number(this, _shownScore, _getSpecialScore, CountTime,
                                                     [this](float score) { ShowScore(score); }));
        return;
    }
    _progressValueSlider->SetValue(progress);
    ShowScore(_getSpecialScore);
}

void SpecialScoreGameModeController::ShowScore(float score)
{
    _shownScore = score;
    _scoreCountText->SetText(fmt::format("{}/{}", std::lround(score), _needSpecialScore));
}

void SpecialScoreGameModeController::OnWordSolved(const std::u16string& word, EInventoryItem hintInventoryItem)
{
    // The move is reported before the points are looked up, so a word whose length earns nothing
    // still reaches the counter.
    _moves.OnWordSolved(hintInventoryItem);
    if (const auto points = Scores.find(Count(word)); points != Scores.end())
    {
        _getSpecialScore += points->second;
        UpdateItemCount(true);
    }
}

void SpecialScoreGameModeController::OnWordsSolved()
{
    // Handles only the loss. With the target reached, the win is left to OnCheckCompleteLevel.
    if (!Level()->IsAllCompleted() || _getSpecialScore >= _needSpecialScore)
        return;
    Log::Info("SpecialScoreGameModeController -> OnWordsSolved -> _needSpecialScore = {} _getSpecialScore = {}",
              _needSpecialScore, _getSpecialScore);
    LoseWithFinalScore();
}

void SpecialScoreGameModeController::LoseWithFinalScore()
{
    // The failed screen shows a picture of the level taken now, so the counter may not be left mid-count.
    UpdateItemCount(false);
    Lose();
}

void SpecialScoreGameModeController::OnCheckCompleteLevel()
{
    UpdateItemCount(true);
    // The score is tested before the moves, so reaching the target with the last move wins.
    if (_getSpecialScore >= _needSpecialScore)
    {
        Log::Info(
            "SpecialScoreGameModeController -> OnSpecialItemCellOpen -> _getSpecialScore = {} _needSpecialScore = {}",
            _getSpecialScore, _needSpecialScore);
        Win();
    }
    else if (Level()->IsAllCompleted() || !_moves.AreLeft())
    {
        Log::Info("SpecialScoreGameModeController -> OnSpecialItemCellOpen -> _currentMove = {} _maxMoves = {}",
                  _moves.Made(), _moves.Max());
        LoseWithFinalScore();
    }
}
} // namespace VELKO::Modes
