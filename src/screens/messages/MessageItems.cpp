/*
 * Adds to the timed message what each kind does besides appearing: a backdrop, a flight to the
 * letters, or a chest thrown to the top bar. The base class keeps the time and runs the callback,
 * while the effects here run on their own sequences. The flights start from an animation event
 * that the base class subscribes to, so they depend on the message's animator. Objects moved by
 * one showing are put back at the start of the next.
 */
#include "screens/messages/MessageItems.h"

#include "foundation/helpers/CollectionExtensions.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "screens/top_bar/TopBarUIManager.h"

namespace VELKO::Screens
{
using Words::SelectorLettersController;

REGISTER_COMPONENT(MessageTextItemController);
REGISTER_COMPONENT(MessageEasyItemController);
REGISTER_COMPONENT(MessageAdditionalItem);
REGISTER_COMPONENT(MessageAchievementsItemController);
REGISTER_COMPONENT(MessageClothesCompleteController);

namespace
{
// An animation has to send exactly this name to start the flight of the easy message or of the
// chest; other events are ignored.
constexpr std::string_view ShownEvent = "shown";
constexpr float BackdropFadeTime = 0.5f;
constexpr float MoveTime = 0.5f;
const Color Transparent{0, 0, 0, 0};
} // namespace

void MessageTextItemController::ShowMessage(const std::string& text, bool withFade, Action callback)
{
    _messageText->SetText(text);
    // With the default time of 2 the pause is 1.5, so the backdrop takes 0.5 to darken, holds for
    // 1.5 and begins to clear at 2 seconds, about when the message goes.
    if (withFade)
        ShowFadeImage(_time - BackdropFadeTime);
    // The base class ignores a call while its task runs, so the old task is stopped first and the
    // new text gets its full time. The callback of the interrupted message does not run.
    _showTask.Stop();
    MessageItemController::ShowMessage(std::move(callback));
}

void MessageTextItemController::SetActive(bool active)
{
    MessageItemController::SetActive(active);
    // Covers a message switched off from outside. One that runs out its time switches its object
    // off directly, not through this method, and leaves the backdrop to its sequence.
    if (!active)
        ResetFade();
}

void MessageTextItemController::ShowFadeImage(float time)
{
    _fadeSequence.Kill();
    _fadeImage->Owner()->SetActive(true);
    _fadeSequence = Sequence(this)
                        .Append(Tweens::Tint(_fadeImage, _fadeColor, BackdropFadeTime))
                        .AppendInterval(time)
                        .Append(Tweens::Tint(_fadeImage, Transparent, BackdropFadeTime))
                        .AppendCallback([this] { ResetFade(); });
}

void MessageTextItemController::ResetFade()
{
    _fadeSequence.Kill();
    _fadeImage->Owner()->SetActive(false);
    _fadeImage->SetColor(Transparent);
}

void MessageTextItemController::Bind(Fields& fields)
{
    MessageItemController::Bind(fields);
    fields.Required("messageText", _messageText);
    fields.Required("fadeImage", _fadeImage);
    fields.Optional("fadeColor", _fadeColor);
}

void MessageEasyItemController::ShowMessage(Action callback)
{
    // The previous showing left the panel down at the letters.
    _mainPanel->SetLocalPosition(Vec2(0));
    MessageItemController::ShowMessage(std::move(callback));
}

void MessageEasyItemController::OnAnimationEvent(const std::string& param)
{
    if (param == ShownEvent)
        MoveToLetters();
}

Vec2 MessageEasyItemController::ConvertPositionFromGameScreen(const GameObject* object) const
{
    return Canvas::ScreenToWorld(Owner(), Canvas::ScreenPosition(object));
}

void MessageEasyItemController::MoveToLetters()
{
    const auto level = SelectorLettersController::Instance();
    if (!level)
        return;
    // Only the height comes from the letters; the panel keeps its own x and sinks straight down.
    const Vec2 target(_mainPanel->Position().x, ConvertPositionFromGameScreen(level->GetLettersRootTransform()).y);
    Tweens::Move(_mainPanel, target, MoveTime).SetEase(Ease::InSine).OnComplete([this] { CreateTrails(); });
}

void MessageEasyItemController::CreateTrails()
{
    // Looked up again, since the level may have closed while the panel was moving.
    const auto level = SelectorLettersController::Instance();
    if (!level)
        return;
    // Trails stay active after their flight, so those of the last showing are cleared before they
    // are placed at the start again.
    HideTrails();
    const auto& letters = level->LettersList();
    const auto placeOf = [&](int i) { return ConvertPositionFromGameScreen(letters[i % Count(letters)]->Owner()); };
    Sequence flights(this);
    for (int i = 0; i < Count(letters); ++i)
    {
        GameObject* trail = GetTrail(i)->Owner();
        trail->SetLocalPosition(Vec2(0));
        trail->SetActive(true);
        // Each trail flies to its own letter in the first half second and on to the next letter in
        // the second half. The index wraps around: with 5 letters, trail 4 goes from letter 4 to
        // letter 5 % 5 = 0, which closes the circle. With no letters the loop does not run, so the
        // remainder is never taken by zero.
        flights.Insert(0, Tweens::Move(trail, placeOf(i), MoveTime));
        flights.Insert(MoveTime, Tweens::Move(trail, placeOf(i + 1), MoveTime));
    }
}

ParticleSystem* MessageEasyItemController::GetTrail(int index)
{
    // Trails are created on demand and reused, so the list grows only to the largest number of
    // letters met so far.
    while (!HasIndex(_createdTrails, index))
        _createdTrails.push_back(_baseTrail.Instantiate(_rootTrails));
    return _createdTrails[index];
}

void MessageEasyItemController::HideTrails()
{
    for (ParticleSystem* trail : _createdTrails)
    {
        if (!trail)
            continue;
        trail->Clear();
        trail->Owner()->SetActive(false);
    }
}

void MessageEasyItemController::Bind(Fields& fields)
{
    MessageItemController::Bind(fields);
    fields.Required("mainPanel", _mainPanel);
    fields.Required("rootTrails", _rootTrails);
    fields.Required("baseTrail", _baseTrail);
}

void MessageEasyItemController::OnDisable()
{
    MessageItemController::OnDisable();
    HideTrails();
}

void MessageAchievementsItemController::ShowMessage(Action callback)
{
    if (_mainChestItem && _chestItem)
    {
        // The last flight left the copy under the message itself. It goes back under the chest
        // picture, because MoveToTopBanner starts it from that parent's origin. On the first
        // showing there is no copy yet, and GetAnimators makes it.
        _chestItem->SetActive(false);
        _chestItem->SetParent(_mainChestItem->Owner());
    }
    MessageItemController::ShowMessage(std::move(callback));
}

void MessageAchievementsItemController::GetAnimators()
{
    MessageItemController::GetAnimators();
    if (_chestItem)
        return;
    _mainChestItem = Owner()->GetComponentInChildren<MessageAdditionalItem>(true);
    if (!_mainChestItem)
        return;
    _chestItem = Instantiate(_mainChestItem->Owner()->Source(), _mainChestItem->Owner());
    _chestItem->SetActive(false);
}

void MessageAchievementsItemController::OnAnimationEvent(const std::string& param)
{
    if (param == ShownEvent)
        MoveToTopBanner();
}

void MessageAchievementsItemController::MoveToTopBanner()
{
    constexpr float jumpHeight = 50;
    constexpr float shrinkStart = 0.15f;
    constexpr float shrinkTime = 0.45f;

    const auto topBar = TopBarUIManager::Instance();
    if (!topBar || !_chestItem)
        return;
    _chestItem->SetLocalScale(1);
    _chestItem->SetLocalPosition(Vec2(0));
    // Moved out of the picture only after being placed on it, so the flight starts where the chest
    // is seen.
    _chestItem->SetParent(Owner(), true);
    _chestItem->SetActive(true);
    const Vec2 button = Canvas::ScreenPosition(topBar->AchievementsButton()->AchievementsTargetTransform());
    // The shrinking ends at 0.15 + 0.45 = 0.6 seconds, a tenth after the jump lands. The jump
    // height is multiplied by the message's scale because the flight runs in world units.
    Sequence(this)
        .Append(Tweens::Jump(_chestItem, Canvas::ScreenToWorld(Owner(), button), jumpHeight * Owner()->LossyScale().y,
                             1, MoveTime))
        .Insert(shrinkStart, Tweens::Scale(_chestItem, 0, shrinkTime))
        .AppendCallback([this] { _chestItem->SetActive(false); });
}

void MessageClothesCompleteController::ShowMessage(Action callback)
{
    // The base class would ignore this call anyway; returning here keeps the backdrop of the
    // running message from starting over.
    if (_showTask)
        return;
    MessageItemController::ShowMessage(std::move(callback));
    _fadeSequence.Kill();
    _fadeImage->SetAlpha(0);
    _canvas->SetEnabled(true);
    // A quarter, a half and a quarter add up to the message's time: with 2 seconds, 0.5 in, 1 held
    // and 0.5 out.
    _fadeSequence = Sequence(this)
                        .Append(Tweens::Fade(_fadeImage, _fadeValue, _time / 4))
                        .AppendInterval(_time / 2)
                        .Append(Tweens::Fade(_fadeImage, 0, _time / 4))
                        .AppendCallback([this] { _canvas->SetEnabled(false); });
}

void MessageClothesCompleteController::Bind(Fields& fields)
{
    MessageItemController::Bind(fields);
    fields.Required("canvas", _canvas);
    fields.Required("fadeImage", _fadeImage);
    fields.Optional("fadeValue", _fadeValue);
}
} // namespace VELKO::Screens
