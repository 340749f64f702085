#pragma once

#include "levels/model/LevelItem.h"
#include "puzzle/state/WordMaps.h"
#include "puzzle/state/WordState.h"

namespace VELKO::Board
{
class UIBaseWordsGrid;
}

namespace VELKO::Words
{
/// What the player has found in the level being played, and the text in which an interrupted level is stored.
class WordsSessionStateController : public Object
{
public:
    explicit WordsSessionStateController(const Levels::LevelItem* levelItem);

    /// One per main word, in level order.
    std::vector<WordState*> GetWordStates() const;
    /// Null for a word that is not a main word.
    WordState* GetWordState(const std::u16string& word) const;
    WordsStatus CurrentWordsStates() const;
    std::u16string GetRandomWord() const;

    bool IsWordExistsAndNotCompleted(const std::u16string& word) const;
    bool IsWordCompleted(const std::u16string& word) const;
    bool AllWordsCompleted() const;
    bool IsExtraWord(const std::u16string& word) const;
    bool IsExtraWordCompleted(const std::u16string& word) const;
    /// Includes the hard words that are not on the grid.
    bool IsSplashWord(const std::u16string& word) const;
    bool IsTrashWord(const std::u16string& word) const;
    /// Also for a trash word.
    bool IsSplashWordCompleted(const std::u16string& word) const;
    /// Appends the found words of the chosen kinds that `words` does not hold yet.
    void GetCompletedWords(WordList& words, bool simple, bool extra, bool splash) const;

    void CompleteWord(const std::u16string& word);
    void CompleteExtraWord(const std::u16string& word);
    void CompleteSplashWord(const std::u16string& word);

    /// True also when the letter was open already.
    bool OpenClosedLetter(const std::u16string& word, int index);
    /// False when nothing changed.
    bool OpenClosedLetters(const std::u16string& word, const std::vector<int>& indexes);
    /// Every unsolved word that contains the letter, with the positions at which it is still closed.
    WordsIndexes GetClosedLetterByLetter(char16_t letter) const;
    bool OpenClosedLetterByLetter(char16_t letter, WordsIndexes& words);
    /// Looks at the first letters of all words before their second letters.
    std::optional<WordLetter> GetNextClosedLetter(std::optional<char16_t> letter, bool random) const;
    std::optional<WordLetter> OpenFirstClosedLetter(std::optional<char16_t> letter, bool random);

    /// Solves the words whose cells were all opened by crossing words or hints.
    void SyncWithWordsGridStated(const Board::UIBaseWordsGrid& wordsGrid,
                                 const std::function<void(const std::u16string&)>& newWordCallback = {});

    std::string SerializeState() const;
    /// An empty or unreadable text leaves every word closed.
    void DeserializeState(std::string_view text);

    Event<const std::u16string&> onWordComplete;

private:
    const Levels::LevelItem* _levelItem;
    std::vector<std::unique_ptr<WordState>> _wordStates;
    WordList _extraWordsCompleted;
    WordList _splashWordsCompleted;
};
} // namespace VELKO::Words
