#pragma once

#include "modes/rules/BaseSpecialGameModeController.h"
#include "modes/rules/MovesCounter.h"
#include "modes/rules/ScorePoints.h"

namespace VELKO::Modes
{
/// Reaching a score within a number of moves; longer words earn more.
/// Further fields: scoreCountText, progressValueSlider and those of MovesCounter.
class SpecialScoreGameModeController : public BaseSpecialGameModeController<SpecialScoreGameModeController>
{
public:
    using LevelParams = SpecialScoreLevelParams;

    /// Points by word length; other lengths earn nothing.
    static inline const std::map<int, int>& Scores = ScorePoints;

    void Bind(Fields& fields) override;

private:
    bool CheckMode(const Levels::LevelItem& levelItem, Levels::ELevelType style) const override;
    void ActivateMode(const Levels::LevelItem& levelItem) override;
    void SubscribeEvents() override;
    void OnCheckCompleteLevel() override;
    void OnWordSolved(const std::u16string& word, EInventoryItem hintInventoryItem);
    void OnWordsSolved();
    void LoseWithFinalScore();
    void UpdateItemCount(bool animated);
    void ShowScore(float score);

    Ref<Text> _scoreCountText;
    Ref<Slider> _progressValueSlider;
    MovesCounter _moves;
    int _getSpecialScore = 0;
    int _needSpecialScore = 0;
    float _shownScore = 0;
    Sequence _progressSequence;
};
} // namespace VELKO::Modes
