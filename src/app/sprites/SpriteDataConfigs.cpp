/*
 * Builds a sprite key from game values and asks the atlas for that kind of picture. Each getter
 * fixes a naming pattern that the art or the atlas's aliases must match, so changing a format
 * string means changing the data with it. Upgrade icons, diary characters and narratives try
 * further places when the first has no sprite; the other getters make a single lookup and pass on
 * an empty sprite. The atlases come from Describe and are not changed by the getters, apart from
 * their own caches.
 */
#include "app/sprites/SpriteDataConfigs.h"

#include "levels/model/LevelEnums.h"

namespace VELKO::App
{
namespace
{
/// Cyrillic capitals that look like Latin ones share their sprites.
constexpr std::pair<char16_t, std::string_view> SpecialLetters[] = {{u'А', "A"},
                                                                    {u'В', "B"},
                                                                    {u'С', "C"},
                                                                    {u'Е', "E"},
                                                                    {u'К', "K"},
                                                                    {u'М', "M"},
                                                                    {u'Н', "H"},
                                                                    {u'О', "O"},
                                                                    {u'Р', "P"},
                                                                    {u'Т', "T"},
                                                                    {u'Х', "X"},
                                                                    {u'.', "_DOT"},
                                                                    {u',', "_COMMA"},
                                                                    {u'-', "_DASH"},
                                                                    {u':', "_COLON"},
                                                                    {u'?', "_QUESTION"},
                                                                    {u'!', "_EXCLAMATION"},
                                                                    {u'Ñ', "esp_N~"},
                                                                    {u'Й', "rus_И~"},
                                                                    {u'Ё', "rus_Е~"}};

std::string LetterKey(char16_t capital)
{
    // The letter must already be a capital, since the table holds no small ones. Cyrillic А gives
    // the key "A", the same as the Latin letter, while Ж is not listed and becomes its own UTF-8
    // text.
    for (const auto& [letter, key] : SpecialLetters)
        if (letter == capital)
            return std::string(key);
    return ToUtf8(capital);
}

Sprite FirstOf(const ResourcesAtlas& atlas, std::initializer_list<std::string> keys)
{
    // The order of the keys is the order of preference, and the search stops at the first sprite
    // found.
    for (const std::string& key : keys)
        if (const Sprite sprite = atlas.GetSprite(key))
            return sprite;
    return {};
}
} // namespace

void SpriteDataConfigs::Describe(JsonMembers& json)
{
    // These strings are the names in the JSON, so one can be changed only together with the data,
    // while the fields behind them can be renamed freely.
    json("languagesAtlas", _languagesAtlas);
    json("lettersAtlas", _lettersAtlas);
    json("sweetsLettersAtlas", _sweetsLettersAtlas);
    json("locationNarrativesAtlas", _locationNarrativesAtlas);
    // Holds whole atlases under location numbers, for locations that have narrative pictures of
    // their own.
    json("locationNarrativesAtlases", _locationNarrativesAtlases);
    json("upgradesIcons", _upgradesIcons);
    json("diaryCharactersAtlas", _diaryCharactersAtlas);
    json("locationsPreviewsAtlas", _locationsPreviewsAtlas);
    json("clothesAtlas", _clothesAtlas);
    json("comicsAtlas", _comicsAtlas);
    json("stickersAtlas", _stickersAtlas);
    json("specialZooAtlas", _specialZooAtlas);
}

Sprite SpriteDataConfigs::GetLanguageIcon(ELanguage language) const
{
    return _languagesAtlas.GetSprite(fmt::format("lang_{0}", language));
}

Sprite SpriteDataConfigs::GetLetterSprite(char16_t letter, bool sweetLetter) const
{
    // Raising the case first lets "ё" find the entry for "Ё". Both atlases get the same key, so a
    // sweet letter differs only in where it is looked up.
    return (sweetLetter ? _sweetsLettersAtlas : _lettersAtlas).GetSprite(LetterKey(ToUpper(letter)));
}

Sprite SpriteDataConfigs::GetUpgradeIcon(int locationIndex, Levels::EUpgradeItem upgradeId) const
{
    const auto key = [](int location, int item) { return fmt::format("up_{0}_{1}", location, item); };
    // For location 3 and item 2 the keys are up_3_2, up_0_2 and up_0_0: the shared icon of the
    // right item is preferred to the general one.
    return FirstOf(_upgradesIcons, {key(locationIndex, ToInt(upgradeId)), key(0, ToInt(upgradeId)), key(0, 0)});
}

Sprite SpriteDataConfigs::GetDiaryCharacter(int locationIndex, bool colored) const
{
    // The suffix is part of both keys, so an uncoloured character of location 4 goes from l_4_gray
    // to l_0_gray and never turns into a coloured one.
    const auto key = [colored](int location) { return fmt::format("l_{}{}", location, colored ? "" : "_gray"); };
    return FirstOf(_diaryCharactersAtlas, {key(locationIndex), key(0)});
}

Sprite SpriteDataConfigs::GetLocationPreviewSprite(int locationIndex) const
{
    // There is no fallback on location 0 here, unlike the diary characters.
    return _locationsPreviewsAtlas.GetSprite(fmt::format("Location_{0}", locationIndex));
}

Sprite SpriteDataConfigs::GetComicsItemSprite(int pageId, int itemId) const
{
    // Item 5 of page 2 is Comics_2_5.
    return _comicsAtlas.GetSprite(fmt::format("Comics_{0}_{1}", pageId, itemId));
}

Sprite SpriteDataConfigs::GetClothesSprite(EClothesType type, std::string_view id) const
{
    return _clothesAtlas.GetSprite(fmt::format("{}_{}", type, id));
}

Sprite SpriteDataConfigs::GetStickerSprite(EStickersType type) const
{
    return _stickersAtlas.GetSprite(fmt::format("Sticker_{}", type));
}

Sprite SpriteDataConfigs::GetLocationNarrativeSprite(ENarrativeType narrativeType, int locationIndex) const
{
    const std::string key = EnumName(narrativeType);
    // Having an atlas of its own does not commit a location to it: a key missing there is still
    // looked up in the shared atlas, so the own one need hold only the pictures that differ.
    if (const auto own = _locationNarrativesAtlases.find(locationIndex); own != _locationNarrativesAtlases.end())
        if (const Sprite sprite = own->second.GetSprite(key))
            return sprite;
    return _locationNarrativesAtlas.GetSprite(key);
}

Sprite SpriteDataConfigs::GetSpecialZooFoodSprite(ECellItemId type, ESpecialFoodAnimal animalId) const
{
    // The key joins both values, so each pairing of food and animal needs its own sprite or alias.
    return _specialZooAtlas.GetSprite(fmt::format("{}_{}", type, animalId));
}

Sprite SpriteDataConfigs::GetSpecialZooAnimalSprite(ESpecialFoodAnimal animalId) const
{
    // Shares its atlas with the food sprites; the "Animal_" prefix marks the keys of the animals
    // themselves.
    return _specialZooAtlas.GetSprite(fmt::format("Animal_{}", animalId));
}
} // namespace VELKO::App
