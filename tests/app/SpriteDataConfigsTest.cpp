/*
 * Checks that the keys used for pictures lead to sprites, and which picture steps in when the
 * wanted one is missing. The first two tests walk the shipped configuration, so a gap in the real
 * content shows up here. The third fills its own SpriteDataConfigs from a short JSON text, which
 * keeps the fallback rules apart from the shipped pictures. The last one compares the build
 * settings with the running program.
 */
#include "app/sprites/SpriteDataConfigs.h"

#include "app/build_settings/CustomBuildPipelineSettings.h"
#include "levels/model/LevelEnums.h"
#include "platform/DeviceInfo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace VELKO::App
{
namespace
{
TEST(SpriteDataConfigsTest, EveryLetterAndMarkHasASpriteInBothStyles)
{
    const Ref<SpriteDataConfigs> sprites = SpriteDataConfigs::Instance();
    for (const char16_t letter :
         std::u16string_view(u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ.,-:?!"))
        for (const bool sweet : {false, true})
            EXPECT_TRUE(sprites->GetLetterSprite(letter, sweet)) << ToUtf8(letter);

    // Pictures are named by the hexadecimal code of the capital letter: й is U+0439, but its
    // capital is U+0419. The sweet style has a folder of its own.
    EXPECT_EQ(sprites->GetLetterSprite(u'й').Name(), "letters/0419");
    EXPECT_EQ(sprites->GetLetterSprite(u'А', true).Name(), "sweet_letters/0041");
    EXPECT_FALSE(sprites->GetLetterSprite(u'7'));
}

TEST(SpriteDataConfigsTest, EveryAliasLeadsToASprite)
{
    const Json config = Json::parse(Content::ReadConfig(SpriteDataConfigs::PREFAB_PATH).value());
    for (const auto& [role, settings] : config.items())
    {
        const auto atlas = JsonExtensions::SafeDeserializeObject<ResourcesAtlas>(settings.dump());
        // Kept in a variable because items() only refers to the object it walks. A role without
        // aliases gives an empty object and is passed over.
        const Json aliases = settings.value("aliases", Json::object());
        for (const auto& [key, name] : aliases.items())
            EXPECT_TRUE(atlas.GetSprite(key)) << role << ": " << key;
    }
}

TEST(SpriteDataConfigsTest, AMissingPictureFallsBack)
{
    SpriteDataConfigs sprites;
    ASSERT_TRUE(JsonExtensions::TryPopulateObject(R"({
        "upgradesIcons": {"path": "icons", "aliases": {"up_0_0": "hammer", "up_0_3": "key", "up_4_3": "star"}},
        "diaryCharactersAtlas": {"path": "icons", "aliases": {"l_4": "star", "l_0_gray": "key"}},
        "locationNarrativesAtlas": {"path": "icons", "aliases": {"L1Anna1": "key", "L1Anna2": "coin"}},
        "locationNarrativesAtlases": {"1": {"path": "icons", "aliases": {"L1Anna1": "star"}}}})",
                                                  sprites));

    using Levels::EUpgradeItem;
    // The key is tried for the exact number first, then under 0. Number 4 has up_4_3; 5 has no
    // entry and takes up_0_3; for First there is no entry under 0 either, so up_0_0 is the last
    // resort.
    EXPECT_EQ(sprites.GetUpgradeIcon(4, EUpgradeItem::Third).Name(), "icons/star");
    EXPECT_EQ(sprites.GetUpgradeIcon(5, EUpgradeItem::Third).Name(), "icons/key");
    EXPECT_EQ(sprites.GetUpgradeIcon(5, EUpgradeItem::First).Name(), "icons/hammer");
    EXPECT_EQ(sprites.GetDiaryCharacter(4, true).Name(), "icons/star");
    // There is no grey picture for 4, so the common l_0_gray is used rather than the coloured l_4.
    EXPECT_EQ(sprites.GetDiaryCharacter(4, false).Name(), "icons/key");
    // The location's own atlas comes first. Location 2 has none, and the atlas of location 1 lacks
    // L1Anna2, so both of these fall back to the shared atlas.
    EXPECT_EQ(sprites.GetLocationNarrativeSprite(ENarrativeType::L1Anna1, 1).Name(), "icons/star");
    EXPECT_EQ(sprites.GetLocationNarrativeSprite(ENarrativeType::L1Anna1, 2).Name(), "icons/key");
    EXPECT_EQ(sprites.GetLocationNarrativeSprite(ENarrativeType::L1Anna2, 1).Name(), "icons/coin");
    // An atlas absent from the JSON gives an empty sprite, not a failure.
    EXPECT_FALSE(sprites.GetStickerSprite(EStickersType::bee));
}

TEST(BuildSettingsTest, CarryTheProgramsVersionAndNoDeveloperPanel)
{
    EXPECT_EQ(CustomBuildPipelineSettings::Instance()->BuildVersion(), ApplicationVersion());
    EXPECT_FALSE(CustomBuildPipelineSettings::Instance()->DevUI());
}
} // namespace
} // namespace VELKO::App
