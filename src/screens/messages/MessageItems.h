#pragma once

#include "engine/Engine.h"
#include "screens/messages/MessageItemController.h"

namespace VELKO::Screens
{
/// The toast. A new text restarts its time.
class MessageTextItemController : public MessageItemController
{
public:
    using MessageItemController::ShowMessage;
    void ShowMessage(const std::string& text, bool withFade, Action callback);
    void SetActive(bool active) override;
    void Bind(Fields& fields) override;

private:
    void ShowFadeImage(float time);
    void ResetFade();

    Ref<Text> _messageText;
    Ref<Image> _fadeImage;
    Color _fadeColor{0, 0, 0, 0.5f};
    Sequence _fadeSequence;
};

/// Announces the easy mode, then sinks to the wheel and sends a trail of sparks around its letters.
class MessageEasyItemController : public MessageItemController
{
public:
    void ShowMessage(Action callback) override;
    void Bind(Fields& fields) override;
    void OnDisable() override;

private:
    void OnAnimationEvent(const std::string& param) override;
    Vec2 ConvertPositionFromGameScreen(const GameObject* object) const;
    void MoveToLetters();
    void CreateTrails();
    ParticleSystem* GetTrail(int index);
    void HideTrails();

    Ref<GameObject> _mainPanel;
    Ref<GameObject> _rootTrails;
    Prefab<ParticleSystem> _baseTrail;
    std::vector<Ref<ParticleSystem>> _createdTrails;
};

/// Marks the chest picture inside a message.
class MessageAdditionalItem : public Component
{
};

/// Announces a completed task, and throws a copy of its chest to the top bar.
class MessageAchievementsItemController : public MessageItemController
{
public:
    void ShowMessage(Action callback) override;

private:
    void GetAnimators() override;
    void OnAnimationEvent(const std::string& param) override;
    void MoveToTopBanner();

    Ref<MessageAdditionalItem> _mainChestItem;
    Ref<GameObject> _chestItem;
};

/// Celebrates a completed collection over a darkened screen.
class MessageClothesCompleteController : public MessageItemController
{
public:
    void ShowMessage(Action callback) override;
    void Bind(Fields& fields) override;

private:
    Ref<Canvas> _canvas;
    Ref<Graphic> _fadeImage;
    float _fadeValue = 0.8f;
    Sequence _fadeSequence;
};
} // namespace VELKO::Screens
