/*
 * Flies copies of letter images to a target, with one pool of cells per letter type. The PlayFly
 * overloads all end in the Launch coroutine, which starts the cells one after another and gives
 * each a landing callback that returns it to its pool and informs the caller. Bind fills the
 * pools, so it must have read a record for the wanted type before PlayFly is used.
 */
#include "board/hud/UIFlyingLettersController.h"

#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO::Board
{
using Words::FlyingLetterUICell;

REGISTER_COMPONENT(UIFlyingLettersController);

void UIFlyingLettersController::Bind(Fields& fields)
{
    fields.Required("parentTransform", _parentTransform);
    fields.Optional("addedTimeForDistance", _addedTimeForDistance);
    fields.ForEach("Letter",
                   [this](Fields& record)
                   {
                       EFlyingLetterType type = EFlyingLetterType::EXTRA;
                       Prefab<FlyingLetterUICell> baseLetter;
                       record.Required("type", type);
                       record.Required("template", baseLetter);
                       // Assigning through the key means that a second record of the same type
                       // replaces the pool of the first.
                       _letterPools[type] = PoolManager(baseLetter, _parentTransform.Get());
                   });
}

void UIFlyingLettersController::PlayFly(std::vector<Source> sources, EFlyingLetterType type, Vec2 target,
                                        float timeToFly, bool useDuplicateForSizeDetect, Action letterStartFlyCallback,
                                        Action letterFinishFlyCallback)
{
    CoroutineExecutor::LocalExecute(Launch(std::move(sources), type, target, timeToFly, useDuplicateForSizeDetect,
                                           std::move(letterStartFlyCallback), std::move(letterFinishFlyCallback)),
                                    this);
}

void UIFlyingLettersController::PlayFly(const Words::LetterObjects& letters, EFlyingLetterType type, Vec2 target,
                                        float timeToFly, bool useDuplicateForSizeDetect, Action letterStartFlyCallback,
                                        Action letterFinishFlyCallback)
{
    std::vector<Source> sources;
    for (const auto& letter : letters)
        sources.push_back({letter->ImageRectTransform(), letter->GetSprite()});
    PlayFly(std::move(sources), type, target, timeToFly, useDuplicateForSizeDetect, std::move(letterStartFlyCallback),
            std::move(letterFinishFlyCallback));
}

void UIFlyingLettersController::PlayFly(GameObject* image, Sprite sprite, EFlyingLetterType type, Vec2 target,
                                        float timeToFly, bool useDuplicateForSizeDetect, Action letterStartFlyCallback,
                                        Action letterFinishFlyCallback)
{
    PlayFly(std::vector<Source>{{image, sprite}}, type, target, timeToFly, useDuplicateForSizeDetect,
            std::move(letterStartFlyCallback), std::move(letterFinishFlyCallback));
}

// The sources and callbacks are taken by value because the coroutine goes on after PlayFly has
// returned, when references to the caller's arguments could dangle.
Task UIFlyingLettersController::Launch(std::vector<Source> sources, EFlyingLetterType type, Vec2 target,
                                       float timeToFly, bool useDuplicateForSizeDetect, Action letterStartFlyCallback,
                                       Action letterFinishFlyCallback)
{
    // Throws for a type without a pool. A std::map does not move its elements, so `land` can keep
    // using this reference after the coroutine has ended.
    PoolManager<FlyingLetterUICell>& pool = _letterPools.at(type);
    // The last letters may land after the loop is over, so the finish callback is copied into the
    // lambda.
    const auto land = [&pool, letterFinishFlyCallback](FlyingLetterUICell* letter)
    {
        pool.EnqueueCreatedObject(letter);
        Invoke(letterFinishFlyCallback);
    };

    for (const Source& source : sources)
    {
        // A source without an image is skipped with no wait and without either callback.
        if (!source.image)
            continue;
        FlyingLetterUICell* letter = pool.GetObject();
        Invoke(letterStartFlyCallback);
        // The time is divided by the number of all sources, skipped ones included: 1.2 seconds for
        // 4 sources gives each flight 0.3.
        letter->Initialize(source.sprite, source.image, target, timeToFly / sources.size(), useDuplicateForSizeDetect,
                           land);
        co_await WaitForSeconds(_addedTimeForDistance);
    }
}
} // namespace VELKO::Board
