#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"
#include "foundation/vocabulary/EClothesType.h"
#include "foundation/vocabulary/ELanguage.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Story
{
/// One variant of one kind of clothes: a row of the balance table.
struct ClothesModel
{
    std::string uid;
    std::string type;
    std::string id;
    /// The card is dealt face down.
    bool ads = false;
    int priority = 0;

    /// `none` when the text names no kind.
    EClothesType ClothesType() const { return ParseEnum<EClothesType>(type).value_or(EClothesType::none); }
    void Describe(JsonMembers& json);
};

/// The collected set: the id of the variant picked for each kind.
struct ClothesSaveModel
{
    OrderedMap<EClothesType, std::string> items;

    static ClothesSaveModel Load();
    void Save() const;
    void Describe(JsonMembers& json);
};

/// The letter cell of a level that carries the present.
struct ClothesLetterCellModel
{
    std::string levelId;
    ELanguage language = ELanguage::None;
    std::u16string word;
    int letterId = 0;
    bool open = false;
    /// A garment was picked from the opened box; until then the pick is owed, as after a kill on the card screen.
    bool collect = false;
    /// The level was about to end with the box still closed.
    bool skipped = false;

    /// In the current language.
    bool InLevel(const Levels::LevelItem* level) const;
    bool InLevel(const Levels::LevelItem* level, ELanguage levelLanguage) const;
    bool IsCell(const std::u16string& cellWord, int cellLetterId) const
    {
        return word == cellWord && letterId == cellLetterId;
    }
    void Describe(JsonMembers& json);
};
} // namespace VELKO::Story
