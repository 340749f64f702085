/*
 * Fills the wheel's slots and prize pictures from their prefab fields and turns a type, count or
 * letter into text and sprites. Slots and pictures that move own a ClipPlayer, which starts an
 * animator state and runs the caller's callbacks when the clip raises its events. Bind has to run
 * before the other methods, since they use the bound references directly.
 */
#include "rewards/lucky_wheel/DailyRewardItemUI.h"

#include "app/localization/LocalizationManager.h"
#include "app/sprites/SpriteDataConfigs.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(DailyRewardGoldItemUI);
REGISTER_COMPONENT(DailyRewardRuntimeItemUI);
REGISTER_COMPONENT(DailyRewardLetterItemUI);
REGISTER_COMPONENT(DailyRewardAnimItemUI);
REGISTER_COMPONENT(DailyRewardDynamicItemUI);

void ClipPlayer::Bind(Fields& fields)
{
    fields.Required("animator", _animator);
    if (_animator)
        _animator->onEvent.Add(this, &ClipPlayer::OnAnimatorEvent);
}

void ClipPlayer::Play(AnimatorId state, Action invokeCallback, Action finishCallback)
{
    // Each Play replaces both callbacks, so a clip cut short by another never reports to its first
    // caller.
    _invokeCallback = std::move(invokeCallback);
    _finishCallback = std::move(finishCallback);
    _animator->SetEnabled(true);
    _animator->Play(state);
}

void ClipPlayer::OnAnimatorEvent(const std::string& param)
{
    if (param == "invoke")
        Invoke(_invokeCallback);
    else if (param == "finish")
    {
        // Switched off before the callback, which may start the next clip; the other order would
        // stop that clip at once.
        _animator->SetEnabled(false);
        Invoke(_finishCallback);
    }
}

void DailyRewardItemUI::Bind(Fields& fields)
{
    fields.Required("id", _id);
}

void DailyRewardGoldItemUI::PlayChangeValue(int value, Action callback)
{
    // The number changes at the clip's "invoke" event, while the animation runs, and the callback
    // waits for "finish".
    _clips.Play(
        "Upgrade", [this, value] { SetCoinsValue(value); }, std::move(callback));
}

void DailyRewardGoldItemUI::Bind(Fields& fields)
{
    DailyRewardItemUI::Bind(fields);
    fields.Required("valueText", _valueText);
    _clips.Bind(fields);
}

void DailyRewardLetterItemUI::SetLetter(char16_t letter)
{
    _letter = letter;
    _letterImage->SetSprite(App::SpriteDataConfigs::Instance()->GetLetterSprite(letter, false));
}

void DailyRewardLetterItemUI::Bind(Fields& fields)
{
    fields.Required("letterImage", _letterImage);
}

void DailyRewardAnimItemUI::Play(Action invokeCallback, Action finishCallback)
{
    _clips.Play("Play", std::move(invokeCallback), std::move(finishCallback));
}

void DailyRewardDynamicItemUI::SetType(EDailyRewardItemType type)
{
    DailyRewardItemUI::SetType(type);
    // With the default prefix, Chest looks up "DailyRewardItemChest"; a slot without a name text
    // skips this.
    if (type != EDailyRewardItemType::None && _nameText)
        _nameText->SetText(App::LocalizationManager::GetLocalization(_localizationPrefix + EnumName(type)));
}

void DailyRewardDynamicItemUI::SetTemplate(Prefab<DailyRewardRuntimeItemUI> picture)
{
    if (_template)
        Destroy(_template->Owner());
    _template = picture.Instantiate(_dynamicRoot);
}

void DailyRewardDynamicItemUI::Bind(Fields& fields)
{
    DailyRewardItemUI::Bind(fields);
    fields.Optional("nameText", _nameText);
    fields.Required("dynamicRoot", _dynamicRoot);
    fields.Optional("localizationPrefix", _localizationPrefix);
}
} // namespace VELKO::Rewards
