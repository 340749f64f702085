#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// Times the start of the second ad mediation in the scene "DevTest". Fields: adsKey, initButton, initWithLogsButton.
class TestSceneManager : public Component
{
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnInitButtonClick(bool isDebug) const;

    std::string _adsKey;
    Ref<Button> _initButton;
    Ref<Button> _initWithLogsButton;
};

/// Marks the objects of a test scene whose pictures are compared; it does nothing.
class TestCompression : public Component
{
};
} // namespace VELKO::DevTools
