#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Modes
{
/// A panel under the title of the level's intro. Fields: object and canvas, which are switched with it.
class BaseLevelStartInfoUI : public Component
{
public:
    virtual bool CheckActive(const Levels::LevelItem& level) const = 0;
    virtual void SetLevel(Levels::LevelItem& level) = 0;
    void Show() { SetShown(true); }
    virtual void Hide() { SetShown(false); }

    void Bind(Fields& fields) override;

private:
    void SetShown(bool shown);

    Ref<GameObject> _object;
    Ref<Canvas> _canvas;
};
} // namespace VELKO::Modes
