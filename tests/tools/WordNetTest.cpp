/*
 * Checks the text rules that turn dictionary glosses into short English meanings. FirstDefinition
 * cuts a gloss down and respells it, WithOwnHeadwordMeaning swaps in a hand-written meaning for a
 * form of a headword, and OwnWordIn finds a word that gives the answer away. Each test is a table
 * of inputs and exact results, and near misses stand beside the hits to keep the rules from
 * growing too broad.
 */
#include "level_maker/baker/WordNet.h"

#include <gmock/gmock.h>
#include <map>
#include <optional>
#include <tuple>

namespace VELKO::LevelBaker
{
namespace
{
TEST(WordNetGloss, GivesTheFirstDefinitionWithoutItsLabelInBritishSpelling)
{
    // A semicolon ends the definition even inside brackets, and the bracket is then closed again:
    // the yards case keeps "(about 1.094 yards)". Only a label at the start is dropped. The row
    // with prize, seized and maize guards against turning every z into s, and "Informal terms for"
    // moves to the end as ", informally".
    const std::pair<std::string_view, std::string> cases[] = {
        {"a tool; a device \"he used it\"", "a tool"},
        {"(law) a defense by an accused person: ", "a defence by an accused person"},
        {"(usually followed by `to') having the means", "having the means"},
        {"forbid the public distribution of ( a movie or a newspaper)", "forbid the public distribution of (a movie"
                                                                        " or a newspaper)"},
        {"a unit (about 1.094 yards; adopted in 1960)", "a unit (about 1.094 yards)"},
        {"Color of a favorite theater; Gray", "Colour of a favourite theatre"},
        {"organized labor analyzes the vapor", "organised labour analyses the vapour"},
        {"a realization that is recognized", "a realisation that is recognised"},
        {"a prize of a seized size, capsized in maize", "a prize of a seized size, capsized in maize"},
        {"100 square meters of aluminum toward the meter", "100 square metres of aluminium towards the meter"},
        {"Informal terms for money", "money, informally"},
        {"an informal term for a father", "a father, informally"},
        {"the Systeme International d'Unites", "the Système International d'Unités"},
    };
    for (const auto& [gloss, definition] : cases)
        EXPECT_EQ(FirstDefinition(gloss), definition) << gloss;
}

TEST(WordNetGloss, LendsOurOwnMeaningOfAHeadwordToItsForms)
{
    // Several entries carry clauses that speak of the spelling rather than the meaning, such as
    // "the past of" or "the American spelling of". Those must not be lent to a form, while an
    // ordinary second sense such as "also, to intend" stays.
    const std::map<std::string, std::string> own = {
        {"hat", "A covering for the head."},
        {"rose", "A prickly bush with sweet flowers; also, the past of “rise”."},
        {"mean", "Unkind; also, to intend."},
        {"saw", "The past of “see”."},
        {"dna", "DNA that a cell carries."},
        {"felt", "The past of “feel”; also, a cloth of pressed wool."},
        {"mold", "A growth of fungus; also, to shape; the American spelling of “mould”."},
    };
    // For "felt" the first clause goes, and the "also," that opened the second goes with it. For
    // "saw" nothing is left to lend, so the old meaning stays. The first letter is lowered after
    // the colon, but the capitals of DNA are kept. A headword without an entry, or a meaning that
    // does not start as a form, comes back unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"A form of “hat”: headdress that protects the head.", "A form of “hat”: a covering for the head."},
        {"A form of “rose”: a shrub.", "A form of “rose”: a prickly bush with sweet flowers."},
        {"A form of “mean”: have in mind.", "A form of “mean”: unkind; also, to intend."},
        {"A form of “saw”: a tool.", "A form of “saw”: a tool."},
        {"A form of “felt”: a fabric.", "A form of “felt”: a cloth of pressed wool."},
        {"A form of “mold”: a fungus.", "A form of “mold”: a growth of fungus; also, to shape."},
        {"A form of “dna”: an acid.", "A form of “dna”: DNA that a cell carries."},
        {"A form of “cat”: a pet.", "A form of “cat”: a pet."},
        {"Headdress that protects the head.", "Headdress that protects the head."},
    };
    for (const auto& [meaning, lent] : cases)
        EXPECT_EQ(WithOwnHeadwordMeaning(meaning, own), lent) << meaning;
}
// The result is the first offending word in lower case: DRY gives "dried" although drier and
// driest follow. Forms are matched in both directions, so KNEED refuses "knee" and HIRED refuses
// "hiring" through their shared base.
TEST(OwnEnglishMeaning, IsRefusedWhereItUsesItsWordOrAForm)
{
    // The word, its meaning, and the word of the meaning that the check refuses, or none.
    const std::tuple<std::string_view, std::string_view, std::optional<std::string>> cases[] = {
        {"HIRE", "Engage or hire for work.", "hire"},
        {"HIRE", "To pay someone to work, as on hired land.", "hired"},
        {"HIRE", "To take on workers; hirers do.", "hirers"},
        {"HEAL", "To make well: healing takes time.", "healing"},
        {"DRY", "Without water; dried, drier, driest, dryly.", "dried"},
        {"DRY", "It dries in the sun.", "dries"},
        {"HAPPY", "Glad, or happily so.", "happily"},
        {"HOP", "To jump on one foot; hopping.", "hopping"},
        {"BIG", "Large, or bigger than most.", "bigger"},
        {"MAKE", "To build; making.", "making"},
        {"WISH", "Wishes that come true.", "wishes"},
        {"GO", "To move; it goes.", "goes"},
        {"GENTLE", "Mild, treating others gently.", "gently"},
        {"DIE", "To stop living: dying.", "dying"},
        {"KNEED", "Hit with the knee.", "knee"},
        {"HIRED", "Taken on by hiring.", "hiring"},
        {"PUD", "Pudding, informally.", "pudding"},
        {"ADO", "Fuss, as in “much ado about nothing”.", "ado"},
        {"BARS", "A form of “bar”: long rods.", std::nullopt},
        {"AIL", "To trouble, as in “what ails you?”.", std::nullopt},
        {"INS", "With “outs”, the details.", std::nullopt},
        {"INS", "In “the ins and outs”.", "in"},
        {"THE", "Points to a particular person or thing.", std::nullopt},
        {"BED", "Furniture to be slept on.", std::nullopt},
        {"SING", "To make music with the voice, as a singer does; the singing of birds.", "singer"},
        {"BRED", "Raised; brings up.", std::nullopt},
        {"TOSS", "To throw lightly.", std::nullopt},
        {"HEN", "A female bird, such as chickens lay eggs.", std::nullopt},
    };
    // The rows that expect nothing are the delicate ones. "Thing" looks like THE with an ending,
    // and "chickens" merely contains HEN. Quotation marks excuse "ails" for AIL, yet not "ado" for
    // ADO, where the quoted word is the answer itself.
    for (const auto& [word, meaning, own] : cases)
        EXPECT_EQ(OwnWordIn(meaning, word), own) << word << " = " << meaning;
}
} // namespace
} // namespace VELKO::LevelBaker
