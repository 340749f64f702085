#pragma once

#include "app/sprites/ResourcesAtlas.h"
#include "foundation/singletons/BaseProjectConfigs.h"
#include "foundation/vocabulary/ECellItemId.h"
#include "foundation/vocabulary/EClothesType.h"
#include "foundation/vocabulary/ELanguage.h"
#include "foundation/vocabulary/ENarrativeType.h"
#include "foundation/vocabulary/ESpecialFoodAnimal.h"
#include "foundation/vocabulary/EStickersType.h"

namespace VELKO::Levels
{
enum class EUpgradeItem : int;
}

namespace VELKO::App
{
/// Finds the sprites that game data chooses. Where there is none the answer is an empty sprite, and nothing is logged.
class SpriteDataConfigs : public BaseSingletonProjectConfigs<SpriteDataConfigs>
{
public:
    static constexpr std::string_view PREFAB_PATH = "Configs/SpriteDataConfigs";

    void Describe(JsonMembers& json);

    Sprite GetLanguageIcon(ELanguage language) const;
    /// A letter in either case, or one of . , - : ? !
    Sprite GetLetterSprite(char16_t letter, bool sweetLetter = false) const;
    /// Falls back on location 0, and there on item 0.
    Sprite GetUpgradeIcon(int locationIndex, Levels::EUpgradeItem upgradeId) const;
    /// Falls back on location 0.
    Sprite GetDiaryCharacter(int locationIndex, bool colored) const;
    Sprite GetLocationPreviewSprite(int locationIndex) const;
    Sprite GetComicsItemSprite(int pageId, int itemId) const;
    Sprite GetClothesSprite(EClothesType type, std::string_view id) const;
    Sprite GetStickerSprite(EStickersType type) const;
    /// The location's own picture, else the shared one.
    Sprite GetLocationNarrativeSprite(ENarrativeType narrativeType, int locationIndex) const;
    Sprite GetSpecialZooFoodSprite(ECellItemId type, ESpecialFoodAnimal animalId) const;
    Sprite GetSpecialZooAnimalSprite(ESpecialFoodAnimal animalId) const;

private:
    ResourcesAtlas _languagesAtlas;
    ResourcesAtlas _lettersAtlas;
    ResourcesAtlas _sweetsLettersAtlas;
    ResourcesAtlas _locationNarrativesAtlas;
    std::map<int, ResourcesAtlas> _locationNarrativesAtlases;
    ResourcesAtlas _upgradesIcons;
    ResourcesAtlas _diaryCharactersAtlas;
    ResourcesAtlas _locationsPreviewsAtlas;
    ResourcesAtlas _clothesAtlas;
    ResourcesAtlas _comicsAtlas;
    ResourcesAtlas _stickersAtlas;
    ResourcesAtlas _specialZooAtlas;
};
} // namespace VELKO::App
