/*
 * Keeps the diary's pages of different kinds in one ordered list and declares the ways to open
 * one: by number, by kind, by location or by sticker type. First and clothes pages are held as
 * ready references, while location, comics and sticker pages have a prefab and a pool per class.
 * The opening calls share the animated and withFakePages flags.
 */
#pragma once

#include "engine/Engine.h"
#include "foundation/tasks/PoolManager.h"
#include "foundation/vocabulary/EStickersType.h"
#include "story/diary/EDiaryPageType.h"

namespace VELKO::Levels
{
class LevelsManager;
}

namespace VELKO::Story
{
class DiaryComicsPageUI;
class DiaryLocationPageUI;
class DiaryPageUI;
class DiaryStickersPageUI;
class DiaryTabsUI;
class FlipDiary;

/// The diary's pages in their order. The book is put together anew whenever the diary is shown.
class DiaryBookUI : public Component
{
public:
    void Initialize(FlipDiary* book);
    // Page numbers are int here, so the size is cast to match; an empty list gives 0.
    int CountPages() const { return static_cast<int>(_allPages.size()); }
    /// Null out of range.
    DiaryPageUI* GetPageByNumber(int pageId) const;
    // Depends only on whether _firstPages holds anything, not on the page that is open.
    bool CloseIfFirstPage() const { return !_firstPages.empty(); }

    void OpenPage(int pageId, bool animated, bool withFakePages);
    void OpenPageByType(EDiaryPageType type, bool animated, bool withFakePages);
    /// Falls back on the first location.
    void OpenLocationPage(int locationIndex, bool focusCurrentLevel, bool complete, bool animated, bool withFakePages);
    /// Leads to Paris once the clothes have opened it.
    void OpenClothesPage(bool animated, bool withFakePages);
    void OpenComicsPage(bool first, bool animated, bool withFakePages);
    void OpenStickerPage(EStickersType type, bool focusCurrentSticker, bool animated, bool withFakePages);
    void Close(Action callback, float speed);
    void ResetPages();
    void SetHorizontalScroller(ScrollRect* scrollRect);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void InitializeLocationsPages();
    void AddLocationsPages(const Levels::LevelsManager* manager);
    void InitializeComicsPages();
    void InitializeStickersPages();
    void AssembleBook();
    void AddPage(DiaryPageUI* page);
    // Overload for code inside the class that already holds the page; an int argument picks the
    // public one.
    void OpenPage(const DiaryPageUI* page, bool animated, bool withFakePages);

    Ref<DiaryTabsUI> _diaryTabs;
    std::vector<Ref<DiaryPageUI>> _firstPages;
    Ref<DiaryPageUI> _waitUpdatePage;
    std::vector<Ref<DiaryPageUI>> _clothesPages;
    Prefab<DiaryLocationPageUI> _baseLocationPage;
    Prefab<DiaryComicsPageUI> _baseComicsPage;
    Prefab<DiaryStickersPageUI> _baseStickersPage;
    Ref<GameObject> _pagesRoot;

    PoolManager<DiaryLocationPageUI> _locationPages;
    PoolManager<DiaryComicsPageUI> _comicsPages;
    PoolManager<DiaryStickersPageUI> _stickersPages;
    // Refers to pages of differing classes through their common base; CountPages reports its size.
    std::vector<Ref<DiaryPageUI>> _allPages;
    Ref<FlipDiary> _book;
};
} // namespace VELKO::Story
