#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "foundation/tasks/PoolManager.h"
#include "puzzle/wheel/FlyingLetterUICell.h"

namespace VELKO::Board
{
VELKO_ENUM(EFlyingLetterType, std::uint8_t, EXTRA = 1, SPLASH, SWEET);

/// Sends copies of letters from the wheel or the grid to a counter, one after another.
/// Fields: parentTransform, addedTimeForDistance; a record <Letter type template/> per type.
class UIFlyingLettersController : public SceneSingleton<UIFlyingLettersController>
{
public:
    struct Source
    {
        Ref<GameObject> image;
        Sprite sprite;
    };

    /// The letters share `timeToFly` between them. Both callbacks run once per letter; `target` is a world point.
    void PlayFly(std::vector<Source> sources, EFlyingLetterType type, Vec2 target, float timeToFly,
                 bool useDuplicateForSizeDetect, Action letterStartFlyCallback = {},
                 Action letterFinishFlyCallback = {});
    void PlayFly(const Words::LetterObjects& letters, EFlyingLetterType type, Vec2 target, float timeToFly,
                 bool useDuplicateForSizeDetect, Action letterStartFlyCallback = {},
                 Action letterFinishFlyCallback = {});
    void PlayFly(GameObject* image, Sprite sprite, EFlyingLetterType type, Vec2 target, float timeToFly,
                 bool useDuplicateForSizeDetect, Action letterStartFlyCallback = {},
                 Action letterFinishFlyCallback = {});

    void Bind(Fields& fields) override;

private:
    Task Launch(std::vector<Source> sources, EFlyingLetterType type, Vec2 target, float timeToFly,
                bool useDuplicateForSizeDetect, Action letterStartFlyCallback, Action letterFinishFlyCallback);

    Ref<GameObject> _parentTransform;
    /// Seconds between two letters.
    float _addedTimeForDistance = 0.3f;
    std::map<EFlyingLetterType, PoolManager<Words::FlyingLetterUICell>> _letterPools;
};
} // namespace VELKO::Board
