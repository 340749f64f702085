/*
 * Puts the diary together and opens its pages on request. Initialize fills a pool each for
 * location, comics and sticker pages, and AssembleBook merges them with the fixed pages into
 * _allPages. The index in that list is the page id that FlipDiary works with, so the list must be
 * complete before ids are given out. The Open methods turn a type, location or sticker into a
 * page, prepare it if asked, and pass its id to the book. They need the book that Initialize
 * stores.
 */
#include "story/diary/DiaryBookUI.h"

#include "app/root/ApplicationController.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "modes/events/SpecialParisModeController.h"
#include "story/comics/ComicsConfigs.h"
#include "story/comics/ComicsController.h"
#include "story/comics/DiaryComicsPageUI.h"
#include "story/diary/DiaryLocationPageUI.h"
#include "story/diary/DiaryTabsUI.h"
#include "story/diary/FlipDiary.h"
#include "story/stickers/DiaryStickersPageUI.h"
#include "story/stickers/StickersController.h"

namespace VELKO::Story
{
using App::ApplicationController;
using namespace Levels;

REGISTER_COMPONENT(DiaryBookUI);

namespace
{
/// The pages with unlocked frames, and the next one as soon as they are full.
int CountComicsPages()
{
    const auto comics = ComicsController::Instance();
    const auto configs = ComicsConfigs::Instance();
    const int last = comics->GetAvailablePages();
    // A comic without frames still gets one page.
    if (last == 0)
        return 1;
    const bool isFull = comics->GetAvailableItemsForPage(last).size() == configs->GetItemsByPage(last).size();
    // With 3 pages in the comic, a full page 2 gives 3 and a half unlocked page 2 gives 2; a full
    // page 3 stays 3. The page id is compared with a count, which relies on page ids running from
    // 1 without gaps.
    return isFull && last < configs->PagesCount() ? last + 1 : last;
}

template <class Page>
Page* TakePage(PoolManager<Page>& pool, std::string name)
{
    // The pool's result may be null; it is passed on, and each caller skips the page then.
    Page* page = pool.GetObject(false);
    if (page)
        page->Owner()->SetName(std::move(name));
    return page;
}

/// The first page that matches, else the first of all; null without pages.
template <class Page, class Test>
Page* FindOrFirst(const PoolManager<Page>& pool, Test matches)
{
    const auto& pages = pool.UsedItems();
    const auto found = std::ranges::find_if(pages, matches);
    // The empty case is tested first, since front() needs at least one page.
    return pages.empty() ? nullptr : (found != pages.end() ? *found : pages.front()).Get();
}
} // namespace

void DiaryBookUI::Bind(Fields& fields)
{
    fields.Required("tabs", _diaryTabs);
    fields.Optional("firstPages", _firstPages);
    fields.Optional("waitPage", _waitUpdatePage);
    fields.Optional("clothesPages", _clothesPages);
    fields.Optional("locationPage", _baseLocationPage);
    fields.Optional("comicsPage", _baseComicsPage);
    fields.Optional("stickersPage", _baseStickersPage);
    fields.Required("pagesRoot", _pagesRoot);
}

void DiaryBookUI::OnCreate()
{
    // The pools are built from the prefabs and the root read in Bind, so the fields must be bound
    // before this runs.
    _locationPages = {_baseLocationPage, _pagesRoot};
    _comicsPages = {_baseComicsPage, _pagesRoot};
    _stickersPages = {_baseStickersPage, _pagesRoot};
}

void DiaryBookUI::Initialize(FlipDiary* book)
{
    _book = book;
    _diaryTabs->SetDiaryBook(this);
    _diaryTabs->CheckNewComics();
    InitializeLocationsPages();
    InitializeComicsPages();
    InitializeStickersPages();
    AssembleBook();
    // Ids are given out only now, because AddPage may have left pages out. The last argument is
    // the highest id: 20 pages give 19.
    for (int pageId = 0; pageId < CountPages(); ++pageId)
        _allPages[pageId]->Initialize(this, pageId, Count(_firstPages), CountPages() - 1);
    // Comes last, when the pages are assembled and numbered.
    book->Initialize();
}

void DiaryBookUI::InitializeLocationsPages()
{
    _locationPages.ClearUsedObjects();
    // These go first because OpenLocationPage falls back to the first page in the pool when it
    // finds no match.
    AddLocationsPages(ApplicationController::SimpleLevelsManager());
    AddLocationsPages(ApplicationController::GetLevelManager(ELocationType::Special_Paris));
}

void DiaryBookUI::AddLocationsPages(const LevelsManager* manager)
{
    // A missing manager adds no pages, and the book is built without its locations.
    if (!manager)
        return;
    for (const auto& location : manager->GetLocations())
        if (auto* page = TakePage(_locationPages, fmt::format("LocationPage_{}", location->LocationIndex())))
            page->SetLocationItem(&*location);
}

void DiaryBookUI::InitializeComicsPages()
{
    _comicsPages.ClearUsedObjects();
    const int count = CountComicsPages();
    // Comic pages count from 1, unlike the book's page ids, which start at 0. Taking them in
    // rising order lets OpenComicsPage use the front and the back of the pool as first and newest.
    for (int id = 1; id <= count; ++id)
        if (auto* page = TakePage(_comicsPages, fmt::format("ComicsPage_{}", id)))
            page->SetComicsPageId(id);
}

void DiaryBookUI::InitializeStickersPages()
{
    _stickersPages.ClearUsedObjects();
    // Only the types returned here get a page; OpenStickerPage answers any other type with the
    // first sticker page.
    for (const EStickersType type : StickersController::Instance()->GetUncollecteStickers())
        if (auto* page = TakePage(_stickersPages, "StickePage" + EnumName(type)))
            page->SetStickerType(type);
}

void DiaryBookUI::AssembleBook()
{
    // Goes through the whole pool for each group, so locations keep the pool's order within a
    // group. The test is a plain function pointer, so the lambdas passed in cannot capture
    // anything.
    const auto addLocations = [this](bool (*belongs)(const LocationItem&))
    {
        for (const auto& page : _locationPages.UsedItems())
            if (belongs(*page->Location()))
                AddPage(page);
    };

    // The order of the calls below is the order of the pages in the book. Simple locations with
    // upgrades come before the wait page and those without come after it; a location that fits
    // none of the three tests gets no page.
    _allPages.clear();
    for (const auto& page : _firstPages)
        AddPage(page);
    addLocations([](const LocationItem& place)
                 { return place.LocationType() == ELocationType::Simple && place.WithUpgrades(); });
    AddPage(_waitUpdatePage);
    addLocations([](const LocationItem& place)
                 { return place.LocationType() == ELocationType::Simple && !place.WithUpgrades(); });
    for (const auto& page : _clothesPages)
        AddPage(page);
    addLocations([](const LocationItem& place) { return IsSpecialLocation(place.LocationType()); });
    for (const auto& page : _comicsPages.UsedItems())
        AddPage(page);
    for (const auto& page : _stickersPages.UsedItems())
        AddPage(page);
}

void DiaryBookUI::AddPage(DiaryPageUI* page)
{
    // Pages bound as optional fields may be absent.
    if (!page)
        return;
    // Every page is switched off, including one that CheckState then rejects. A rejected page
    // takes no id: if the second of four is left out, the third gets id 1.
    page->Owner()->SetActive(false);
    if (page->CheckState())
        _allPages.push_back(page);
}

DiaryPageUI* DiaryBookUI::GetPageByNumber(int pageId) const
{
    return HasIndex(_allPages, pageId) ? _allPages[pageId].Get() : nullptr;
}

void DiaryBookUI::OpenPage(int pageId, bool animated, bool withFakePages)
{
    _book->SetPage(pageId, animated, withFakePages);
}

void DiaryBookUI::OpenPage(const DiaryPageUI* page, bool animated, bool withFakePages)
{
    OpenPage(IndexOf(_allPages, page), animated, withFakePages);
}

void DiaryBookUI::OpenPageByType(EDiaryPageType type, bool animated, bool withFakePages)
{
    // Opens the first page of the type; without one the book stays where it is.
    for (const auto& page : _allPages)
        if (page->PageType() == type)
            return OpenPage(page, animated, withFakePages);
}

void DiaryBookUI::OpenLocationPage(int locationIndex, bool focusCurrentLevel, bool complete, bool animated,
                                   bool withFakePages)
{
    // An unknown index opens the first location page instead, and nothing happens only when there
    // are no location pages.
    auto* page =
        FindOrFirst(_locationPages, [=](const auto& candidate) { return candidate->LocationId() == locationIndex; });
    if (!page)
        return;
    // The focus wins when both flags are set. Either request reaches the page before the book
    // turns to it.
    if (focusCurrentLevel)
        page->FocusCurrentLevel();
    else if (complete)
        page->ShowLocationComplete();
    OpenPage(page, animated, withFakePages);
}

void DiaryBookUI::OpenClothesPage(bool animated, bool withFakePages)
{
    // The number of the location type is used as the location id here. While the special mode is
    // available its location page takes the place of the clothes page.
    if (Modes::SpecialParisModeController::IsAvailable())
        OpenLocationPage(ToInt(ELocationType::Special_Paris), true, false, animated, withFakePages);
    else
        OpenPageByType(EDiaryPageType::CLOTHES, animated, withFakePages);
}

void DiaryBookUI::OpenComicsPage(bool first, bool animated, bool withFakePages)
{
    // The back of the pool is the newest comic page, which may still have no unlocked frame when
    // the page before it is full.
    if (const auto& pages = _comicsPages.UsedItems(); !pages.empty())
        OpenPage(first ? pages.front() : pages.back(), animated, withFakePages);
}

void DiaryBookUI::OpenStickerPage(EStickersType type, bool focusCurrentSticker, bool animated, bool withFakePages)
{
    // As with locations, a type without a page falls back to the first one.
    auto* page = FindOrFirst(_stickersPages, [=](const auto& candidate) { return candidate->StickerType() == type; });
    if (!page)
        return;
    if (focusCurrentSticker)
        page->FocusCurrentLevel();
    OpenPage(page, animated, withFakePages);
}

void DiaryBookUI::Close(Action callback, float speed)
{
    _book->Close(std::move(callback), speed);
}

void DiaryBookUI::ResetPages()
{
    // All three flags are off, so a comics page also puts away the bubbles it still shows.
    for (const auto& page : _allPages)
        page->SetActive(false, false, false);
}

void DiaryBookUI::SetHorizontalScroller(ScrollRect* scrollRect)
{
    for (const auto& page : _allPages)
        page->SetHorizontalScroller(scrollRect);
}
} // namespace VELKO::Story
