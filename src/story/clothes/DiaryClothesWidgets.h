#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EClothesType.h"

namespace VELKO::Story
{
VELKO_ENUM(EDayState, std::uint8_t, Closed, Open, Left);

/// The picture of one kind of clothes in the diary.
class DiaryClothesItemUI : public Component
{
public:
    /// The id "0" is the kind's placeholder.
    void SetItem(EClothesType type, std::string_view id);

    void Bind(Fields& fields) override;

private:
    Ref<Image> _image;
    Ref<AspectFitter> _aspectRatioFitter;
};

/// One present in the strip. A record <State state image/> names the image of each state.
class DiaryClothesDayItemUI : public Component
{
public:
    void SetState(int id, EDayState state);
    EDayState State() const { return _state; }

    void Bind(Fields& fields) override;

private:
    Ref<Text> _numberText;
    std::map<EDayState, Ref<Image>> _states;
    EDayState _state = EDayState::Closed;
};

/// The strip of presents, taken and still to come.
class DiaryClothesDaysUI : public Component
{
public:
    void Initialize(const std::vector<bool>& days, int currentDay);
    void Hide() { _mainGroup->SetAlpha(0); }

    void Bind(Fields& fields) override;

private:
    Ref<CanvasGroup> _mainGroup;
    std::vector<Ref<DiaryClothesDayItemUI>> _days;
};
} // namespace VELKO::Story
