#pragma once

#include "engine/Engine.h"
#include "screens/top_bar/ITopBarValueUI.h"

namespace VELKO::Screens
{

/// The coins counter, which is also the way into the shop. Its template is "TopBar/Coins".
class TopBarCoinsUI : public ITopBarValueUI
{
public:
    int PlayerValueCount() const override;
    /// Lets a label with the added amount rise into the counter.
    void PlayAddCoinsCount(int count, float delay, bool x2Coins);
    void PlayAddCoinsTest();

    Event<> onClick;

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    /// Coins never count down.
    void CountTo(int value, float delay) override;

private:
    Ref<Button> _openShopButton;
    Ref<Animator> _animator;
    Ref<Text> _addCoinsText;
    Sequence _addCoinsSequence;
};

} // namespace VELKO::Screens
