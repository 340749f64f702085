#pragma once

#include "foundation/events/GameEventsManager.h"
#include "foundation/singletons/SceneSingleton.h"
#include "foundation/vocabulary/EInventoryItem.h"
#include "puzzle/controller/EHintExecuteType.h"
#include "puzzle/rules/IGameModeController.h"
#include "puzzle/state/WordsSessionStateController.h"
#include "puzzle/wheel/LetterConnectionController.h"
#include "puzzle/wheel/SelectableLettersUIContainer.h"

namespace VELKO::Board
{
class UIHintButton;
class UIBaseWordsGrid;
class ExplosionExtraWordsUI;
class UILetterCell;
class UIShuffleButton;
} // namespace VELKO::Board

namespace VELKO::DevTools
{
struct TestGameModeTools;
}

namespace VELKO::Words
{
VELKO_ENUM(EWordSelectState, std::uint8_t, NONE, GOOD, BAD, DUPLICATE, EXTRA, SPLASH);

/// The level controller, where the wheel, the grid, the hints and the level's rule meet. Its source is in three
/// files: the level's life, the word check and the hints.
///
/// Fields: letterConnectionController, rootWordsGrid, explosionExtraWords, shuffleButton, shuffleDelay, hintButtons;
/// the colours yellow, blue, green and red; a record <Grid type path/> per table style.
class SelectorLettersController : public SceneSingleton<SelectorLettersController>
{
public:
    using CellList = std::vector<Ref<Board::UILetterCell>>;
    using CellCallback = std::function<void(Board::UILetterCell*)>;
    using CellsCallback = std::function<void(const CellList&)>;
    using LetterCallback = std::function<void(const std::u16string& word, int index)>;
    using LettersCallback = std::function<void(const WordsIndexes&)>;

    /// Developer mode switches it on in a release build.
    static inline bool EnableLogs = DiagnosticLogsAtStart;

    /// Builds the wheel and the grid and restores what was saved.
    void Initialize(Levels::LevelItem* levelItem, bool showImmediateLocation);
    /// The first call puts the level in play.
    void ShowGameScreen();
    /// The wheel's entrance, during which input is paused.
    Task AnimateLettersTable();
    /// Chooses the level's rule.
    void CheckGameModeOnGameField(Levels::LevelItem* levelItem);
    void LevelEnd(bool win);
    void DeactivateSpecialCells();
    void OnShuffleLettersClick();

    void SyncWithWordsGridStated(bool saveProgress, bool checkCompleted);
    void SaveProgress();
    void SaveProgress(Levels::LevelItem* levelItem);

    /// From the first ShowGameScreen until LevelEnd.
    bool IsGame() const { return _isGame; }
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool isPaused);
    bool HaveSelectedLetters() const;
    int MistakesCount() const { return _mistakesCount; }
    /// Words tried since the last solved main word.
    int TriesCount() const { return _triesCount; }
    int StreakWords() const { return _streakWords; }
    void SetStreakWords(int streak);

    /// These three are null until Initialize, and the rule until CheckGameModeOnGameField.
    Levels::LevelItem* CurrentLevel() const { return _currentLevel; }
    Board::UIBaseWordsGrid* CurrentWordsGrid() const { return _currentWordsGrid; }
    Words::WordsSessionStateController* WordsSessionStateController() const { return _wordsSessionState.get(); }
    IGameModeController* GameModeController() const { return _gameModeController; }
    Levels::ELevelType GetTableStyle() const;
    /// The main words in level order.
    const WordList& GetSortedWords() const { return _sortedWords; }
    std::u16string GetRandomWord() const;

    SelectableLettersUIContainer* SelectableLettersContainer() const;
    const SelectableLettersUIContainer::Cells& LettersList() const;
    GameObject* GetLettersRootTransform() const;

    bool IsWordCompleted(const std::u16string& word) const;
    bool IsWordMainAndNotCompleted(const std::u16string& word) const;
    bool IsAllCompleted() const;
    WordsStatus GetCurrentWordsStatus() const;
    WordsStatus GetNonCompletedWordsStatus() const;
    /// The distinct letters that are still closed, in the order met.
    std::u16string GetNonCompletedLetters() const;
    Board::UILetterCell* GetLetterCell(const std::u16string& word, int letterId) const;

    /// Judges a word and answers it. For a solved main word the callback waits until its cells are set.
    void CheckNewWord(Levels::LevelItem* levelItem, std::u16string currentWord, EInventoryItem hintInventoryItem,
                      Action callback = {});
    void CheckToCompleteLevel();

    /// Takes an item, or else the button's price, and runs the hint.
    void OnUseHintClick(Board::UIHintButton* hintButton, EInventoryItem inventoryItem, bool checkComplete);
    void UseHint(Board::UIHintButton* hintButton, EInventoryItem inventoryItem, bool checkComplete);
    /// Whether the hint would open anything now.
    bool CanHintOpenAnything(EInventoryItem inventoryItem) const;

    // These open letters in the word states and on the grid. They return false when nothing could be opened, and
    // call back when the cells have opened. The item is NONE, or one that is no hint, when the opening is no hint.
    bool ExecuteSetAndOpenLetterCell(EHintExecuteType executeType, EInventoryItem hintInventoryItem, bool checkComplete,
                                     CellCallback callback = {});
    bool SetAndOpenLetterCellByLetter(EHintExecuteType executeType, EInventoryItem hintInventoryItem,
                                      bool checkCompleted, CellCallback callback = {});
    bool SetAndOpenNextLetterCell(EHintExecuteType executeType, EInventoryItem hintInventoryItem, bool checkCompleted,
                                  CellCallback callback = {});
    bool SetAndOpenRandomLetterCell(EInventoryItem hintInventoryItem, bool checkCompleted, CellCallback callback = {});
    bool SetAndOpenLetterCell(const std::u16string& word, int letterIndex, EInventoryItem hintInventoryItem,
                              bool appear, bool openEffect, bool checkCompleted, CellCallback callback = {});
    bool SetAndOpenLetterCellsByLetter(char16_t letter, EInventoryItem hintInventoryItem, bool checkCompleted,
                                       CellsCallback callback = {});
    bool SetAndOpenRandomLetterCells(bool allCells, EInventoryItem hintInventoryItem, bool checkCompleted,
                                     CellsCallback callback = {});
    bool SetAndOpenRandomLettersWords(bool allWords, EInventoryItem hintInventoryItem, bool checkCompleted,
                                      CellsCallback callback = {});
    bool ExecuteCompleteWord(EHintExecuteType executeType, EInventoryItem hintInventoryItem, bool checkComplete,
                             Action callback = {});
    bool CompleteNotCompletedWord(EHintExecuteType executeType, EInventoryItem hintInventoryItem, bool checkComplete,
                                  Action callback = {});

    // These open letters in the word states only, and call back at once with what they opened.
    bool SetLetterByLetterIndex(const std::u16string& word, int letterIndex, EInventoryItem hintInventoryItem);
    bool SetLetterByLetter(std::optional<char16_t> letter, EHintExecuteType executeType,
                           EInventoryItem hintInventoryItem, const LetterCallback& callback);
    bool SetLetterByLetterByOrder(std::optional<char16_t> letter, EHintExecuteType executeType,
                                  EInventoryItem hintInventoryItem, const LetterCallback& callback);
    bool SetRandomLetter(EInventoryItem hintInventoryItem, const LetterCallback& callback);
    bool SetRandomLetter(char16_t letter, EInventoryItem hintInventoryItem, const LetterCallback& callback);
    bool SetLettersByLetter(char16_t letter, EInventoryItem hintInventoryItem, const LettersCallback& callback);
    bool SetRandomLetters(bool allCells, EInventoryItem hintInventoryItem, const LettersCallback& callback);
    bool SetRandomLettersWords(bool allWords, EInventoryItem hintInventoryItem, const LettersCallback& callback);

    // These open cells on the grid only.
    bool OpenLetterCell(const std::u16string& word, int charIndex, EInventoryItem hintInventoryItem, bool appear,
                        bool openEffect, CellCallback callback = {});
    bool OpenLetterCell(Board::UILetterCell* cell, char16_t letter, EInventoryItem hintInventoryItem, bool appear,
                        bool openEffect, CellCallback callback = {});
    /// Returns how many cells are being opened.
    int OpenLetterCells(const WordsIndexes& words, EInventoryItem hintInventoryItem, bool checkCompleted,
                        CellsCallback callback = {});

    /// Pick mode, in which the player chooses the cell for a hint.
    void ActivateLetterSelect(EInventoryItem inventoryItem);
    void DeactivateLetterSelect();
    void OnLetterSelected(const WordsAtCell& words, EInventoryItem inventoryItem);
    bool OpenLettersBySelected(const WordsAtCell& words, EInventoryItem hintInventoryItem);
    bool OpenWordsBySelected(const WordsAtCell& words, bool onlyFirst, EInventoryItem hintInventoryItem);

    /// Shows the ghost of a random closed letter; it opens nothing.
    bool HintRandomClosedLetter(CellCallback hintCallback = {}, Action finishCallback = {});

    Event<> onInitialized;
    /// Whether a level was in play.
    Event<bool> onLeftGame;
    Event<> onWordsSolved;
    /// The level, and whether it was won.
    Event<Levels::LevelItem*, bool> onLevelEnd;
    Event<Board::UILetterCell*, const std::u16string&, int> onWordLetterOpen;
    /// The item is NONE for a typed word.
    Event<const std::u16string&, EInventoryItem> onWordSolved;
    Event<> onCheckToCompleteLevel;
    Event<int> onStreakWordsUpdate;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    friend struct DevTools::TestGameModeTools;

    void OnGameEventActionHandler(EGameAction action, const ActionData& data);
    void OnChangeBannerShow(bool canShowAds);
    void OnWordComplete(const std::u16string& word);

    void ConnectLine();
    void InitializeWheel(bool showImmediateLocation);
    void InitializeCells(Levels::LevelItem* levelItem);
    void PlaceCollectableLetters(Levels::LevelItem* levelItem);
    /// The restored word states as the grid is about to show them: a letter that a crossing word shows is open in
    /// every word through that cell.
    WordsStatus RestoredWordsStatus() const;
    Board::UIBaseWordsGrid* InitializeGrid(Levels::LevelItem* levelItem, Levels::ELevelType style);
    void CalculateMinWordLength(const Levels::LevelItem* levelItem);
    void LoadProgress(Levels::LevelItem* levelItem);
    void SaveCurrentLevel(Levels::LevelItem* levelItem);
    void ResumeAfterAnimation();
    void StartShuffle();
    Task ShufflePos();

    void OnLineStartSelected();
    void OnNewLetterSelected(const LetterObjects& letters);
    void OnLetterRemoved(const LetterObjects& letters);
    void ShowPath(const LetterObjects& letters);
    void OnLineEndSelected(const LetterObjects& letters);

    bool CheckSmallWord(const std::u16string& word, const Action& callback);
    bool CheckCompleted(const std::u16string& word, const Action& callback);
    bool CheckExtraWord(const std::u16string& word, const Action& callback);
    bool CheckSplashOrTrashWord(const std::u16string& word, const Action& callback);
    void ShowCompletedWord(const std::u16string& word, const Action& callback);
    void CompleteAndShowNewWord(Levels::LevelItem* levelItem, const std::u16string& word,
                                EInventoryItem hintInventoryItem, const Action& callback);
    void CompleteAndShowNewExtraWord(const std::u16string& word, const Action& callback);
    void CompleteAndShowNewSplashWord(const std::u16string& word, bool trash, const Action& callback);
    void ShowMistakeWord(const std::u16string& word);
    void CheckTempBonusesAndMessages(Levels::LevelItem* levelItem, EInventoryItem hintInventoryItem);
    /// Whether the streak goes on.
    bool ExtendStreak(Levels::LevelItem* levelItem);
    void FlyExtraWord(const LetterObjects& letters);
    void FlySplashWord(const LetterObjects& letters, bool trash);
    void TrackWordTry(const std::u16string& word, bool isSplash, bool isDuplicate) const;
    void HighlightWords(EWordSelectState state, float timeToHide);
    Task HideCurrentWordAfter(float seconds);
    void ResetCurrentWordState();

    bool IsHintAllowed(const std::u16string& word, EInventoryItem item) const;
    bool IsHintAllowed(const std::u16string& word, int letterIndex, EInventoryItem item) const;
    /// Neither on show nor on its way there.
    bool IsLetterHidden(const std::u16string& word, int letterIndex) const;
    std::vector<WordState*> WordStatesInOrder(EHintExecuteType executeType) const;
    bool TakeHintedLetter(const WordState& state, int index, std::optional<char16_t> letter, EInventoryItem item,
                          const LetterCallback& callback);
    void RaiseIfSolved(const std::u16string& word, EInventoryItem item);
    /// Opens the cells of the letters that it is given, and catches up with the grid without waiting for them.
    LettersCallback CellsOpener(EInventoryItem item, bool checkCompleted, CellsCallback callback);
    /// Wraps a callback so that it first catches up with the grid and, when asked, saves and checks for the end.
    template <class Opened>
    std::function<void(Opened)> AfterSync(bool checkCompleted, std::function<void(Opened)> callback);

    Ref<LetterConnectionController> _letterConnectionController;
    Ref<GameObject> _rootWordsGrid;
    std::map<Levels::ELevelType, std::string> _gridsDictionary;
    Ref<Board::ExplosionExtraWordsUI> _explosionExtraWords;
    float _shuffleDelay = 0.4f;
    Ref<Board::UIShuffleButton> _shuffleButton;
    std::vector<Ref<Board::UIHintButton>> _hintButtons;
    Color _yellow{1, 235 / 255.f, 4 / 255.f, 1};
    Color _blue{0, 0, 1, 1};
    Color _green{0, 1, 0, 1};
    Color _red{1, 0, 0, 1};

    Levels::LevelItem* _currentLevel = nullptr;
    std::unique_ptr<Words::WordsSessionStateController> _wordsSessionState;
    Ref<Board::UIBaseWordsGrid> _currentWordsGrid;
    /// Lives in the same scene.
    IGameModeController* _gameModeController = nullptr;
    WordList _sortedWords;
    std::u16string _currentWord;
    TaskHandle _wordBoxReset;
    TaskHandle _shuffle;
    int _streakWords = 0;
    int _mistakesCount = 0;
    int _triesCount = 0;
    int _minWordLength = 0;
    int _maxWordLength = 0;
    bool _isPaused = false;
    bool _isGame = false;
    /// The level's start has run past its intro, so leaving it now costs an event life.
    bool _hasBegun = false;
    bool _firstShowGameScreen = false;
};
} // namespace VELKO::Words
