#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EDailyRewardItemType.h"

namespace VELKO::Rewards
{
/// Plays one state of an animator at a time and reports the clip's "invoke" and "finish" events.
class ClipPlayer : public Object
{
public:
    void Bind(Fields& fields);
    void Play(AnimatorId state, Action invokeCallback = nullptr, Action finishCallback = nullptr);

private:
    void OnAnimatorEvent(const std::string& param);

    Ref<Animator> _animator;
    Action _invokeCallback;
    Action _finishCallback;
};

/// A slot of the wheel. Field: id, its place clockwise from the top.
class DailyRewardItemUI : public Component
{
public:
    EDailyRewardItemType Type() const { return _type; }
    virtual void SetType(EDailyRewardItemType type) { _type = type; }
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

    void Bind(Fields& fields) override;

private:
    EDailyRewardItemType _type = EDailyRewardItemType::None;
    int _id = 0;
};

/// A slot that always holds coins.
class DailyRewardGoldItemUI : public DailyRewardItemUI
{
public:
    DailyRewardGoldItemUI() { DailyRewardItemUI::SetType(EDailyRewardItemType::Gold); }

    int Value() const { return ParseInt(_valueText->GetText()).value_or(0); }
    void SetCoinsValue(int value) { _valueText->SetNumber(value); }
    void PlayReward(Action callback = nullptr) { _clips.Play("Reward", nullptr, std::move(callback)); }
    void PlayChangeValue(int value, Action callback = nullptr);

    void Bind(Fields& fields) override;

private:
    Ref<Text> _valueText;
    ClipPlayer _clips;
};

/// The picture of a prize in a DailyRewardDynamicItemUI.
class DailyRewardRuntimeItemUI : public Component
{
};

class DailyRewardLetterItemUI : public DailyRewardRuntimeItemUI
{
public:
    char16_t Letter() const { return _letter; }
    void SetLetter(char16_t letter);

    void Bind(Fields& fields) override;

private:
    Ref<Image> _letterImage;
    char16_t _letter = u'-';
};

/// A picture that acts out its own winning.
class DailyRewardAnimItemUI : public DailyRewardRuntimeItemUI
{
public:
    void Play(Action invokeCallback, Action finishCallback);

    void Bind(Fields& fields) override { _clips.Bind(fields); }
    void OnEnable() override { _clips.Play("Empty"); }

private:
    ClipPlayer _clips;
};

/// A slot that is given a kind of prize at every showing.
class DailyRewardDynamicItemUI : public DailyRewardItemUI
{
public:
    void SetType(EDailyRewardItemType type) override;
    /// Replaces the picture; an empty template leaves none.
    void SetTemplate(Prefab<DailyRewardRuntimeItemUI> picture);
    template <class T>
    T* GetTemplateItem() const
    {
        return dynamic_cast<T*>(_template.Get());
    }

    void Bind(Fields& fields) override;

private:
    Ref<Text> _nameText;
    Ref<GameObject> _dynamicRoot;
    std::string _localizationPrefix = "DailyRewardItem";
    Ref<DailyRewardRuntimeItemUI> _template;
};
} // namespace VELKO::Rewards
