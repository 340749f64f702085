#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelEnums.h"
#include "story/diary/IdleQueue.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Story
{
/// A level's card in the diary. A tap starts the level, or has somebody explain why not.
class DiaryLocationLevelUI : public Component
{
public:
    virtual void SetLevel(Levels::LevelItem* level, Levels::ELevelState state);
    Levels::ELevelState State() const { return _state; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    /// Stores both and shows the level's number.
    void SetNumber(Levels::LevelItem* level, Levels::ELevelState state);
    virtual void OnPlayLevelClick();

    Ref<Text> _starsText;

private:
    void ExplainLock() const;

    Ref<Button> _playButton;
    Ref<Text> _nameText;
    Ref<Text> _levelText;
    Levels::ELevelState _state = Levels::ELevelState::Locked;
    Levels::LevelItem* _levelItem = nullptr;
};

/// Shows a few of the level's letters too.
class DiaryLocationOpenedLevelUI : public DiaryLocationLevelUI
{
public:
    void SetLevel(Levels::LevelItem* level, Levels::ELevelState state) override;

    void Bind(Fields& fields) override;

private:
    static inline IdleQueue<Image> _createdLetters;

    Ref<GameObject> _rootLetters;
    Prefab<Image> _baseLetterImage;
    float _radius = 52;
    std::vector<Ref<Image>> _letters;
};

/// The card of an event level that cannot be played from the diary.
class DiaryLocationParisLevelUI : public DiaryLocationLevelUI
{
public:
    void SetLevel(Levels::LevelItem* level, Levels::ELevelState state) override { SetNumber(level, state); }

private:
    void OnPlayLevelClick() override;
};
} // namespace VELKO::Story
