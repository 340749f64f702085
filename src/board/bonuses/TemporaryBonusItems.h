#pragma once

#include "board/bonuses/ITemporaryBonusItem.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
/// Doubles the coins earned. It is earned only in a level in which the lucky wheel was shown.
class TemporaryBonusX2CoinsItem : public ITemporaryBonusItem
{
public:
    int WordsCountForActivate() const override;
    int BonusTimeLength() const override;
    ETemporaryBonusType BonusType() const override { return ETemporaryBonusType::X2_COINS; }
    std::string MinLevel() const override;
    bool CheckActivateBonus(const Levels::LevelItem* level, int wordsCount) override;

private:
    void OnGameEventHandler(EGameAction action, const ActionData& data) override;
    void TrackChangeStatus(bool enable) override;
};

/// The easy mode: the wheel shows how each unsolved word begins.
class TemporaryBonusFreeHintsItem : public ITemporaryBonusItem
{
public:
    int WordsCountForActivate() const override;
    int BonusTimeLength() const override;
    ETemporaryBonusType BonusType() const override { return ETemporaryBonusType::EASY_MODE; }
    std::string MinLevel() const override;

private:
    void OnGameEventHandler(EGameAction action, const ActionData& data) override;
    void TrackChangeStatus(bool enable) override;
};
} // namespace VELKO::Board
