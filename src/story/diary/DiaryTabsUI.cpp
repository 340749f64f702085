/*
 * Wires the bookmarks to the diary. Clicks pass through one wrapper in Connect(), which drops them
 * unless the diary can act, then gives feedback, tracks the click and runs the tab's action. The
 * comics tab also follows ComicsController, from CheckNewComics() until OnDisable().
 */
#include "story/diary/DiaryTabsUI.h"

#include "app/sound/SoundManager.h"
#include "app/vibration/VibrationManager.h"
#include "services/analytics/AnalyticsController.h"
#include "story/comics/ComicsController.h"
#include "story/diary/DiaryBookUI.h"
#include "story/diary/DiaryUI.h"

namespace VELKO::Story
{
using namespace App;

REGISTER_COMPONENT(DiaryTabsUI);

void DiaryTabsUI::Bind(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("closeButton", _closeButton);
    fields.Required("homeButton", _homeButton);
    fields.Required("tasksButton", _tasksButton);
    fields.Required("comicsButton", _comicsButton);
    fields.Required("stickerButton", _stickerButton);
}

void DiaryTabsUI::OnCreate()
{
    // Calls Close() and not OnCloseClick(), which would track the same click again.
    Connect(_closeButton, EButtonId::Close, [] { DiaryUI::Instance()->Close(); });
    Connect(_homeButton, EButtonId::Location,
            [] { DiaryUI::Instance()->OpenCurrentLocationPage(true, false, true, false); });
    // The book is read at the click, so SetDiaryBook() has to come before the first one, not
    // before OnCreate().
    Connect(_tasksButton, EButtonId::Tasks, [this] { _diaryBookUi->OpenClothesPage(true, false); });
    Connect(_comicsButton, EButtonId::Comics, [] { DiaryUI::Instance()->OpenComicsPage(true, false); });
    Connect(_stickerButton, EButtonId::Stickers, [] { DiaryUI::Instance()->OpenPageByType(EDiaryPageType::STICKER); });
}

void DiaryTabsUI::OnDisable()
{
    if (ComicsController::HasInstance())
        ComicsController::Instance()->onNewComicsItem.Remove(this, &DiaryTabsUI::OnNewComicsItem);
}

void DiaryTabsUI::SetDiaryBook(DiaryBookUI* book)
{
    _diaryBookUi = book;
}

void DiaryTabsUI::Connect(DiaryTabButton* tab, EButtonId id, Action action)
{
    tab->onClick.Add(this,
                     [id, action]
                     {
                         // Taps during the opening and closing animations end here, with no sound
                         // and no tracking.
                         if (!DiaryUI::Instance()->CanAction())
                             return;
                         SoundManager::PlaySound(ESound::button_click);
                         if (id != EButtonId::Location)
                             VibrationManager::Play(EVibrationMode::Light);
                         Services::AnalyticsController::TrackButtonClick(EScreenId::Diary, id);
                         action();
                     });
}

void DiaryTabsUI::CheckNewComics()
{
    const auto comics = ComicsController::Instance();
    // Subscribing before the state is read means that the blinking set below is kept up to date by
    // later events.
    if (comics)
        comics->onNewComicsItem.Add(this, &DiaryTabsUI::OnNewComicsItem);
    if (comics && comics->HasNewComics())
        _comicsButton->EnableBlinking();
    else
        _comicsButton->DisableBlinking(false);
}

void DiaryTabsUI::OnNewComicsItem(bool hasNewComics)
{
    // A change seen while the diary is open fades the highlight out; the first check in
    // CheckNewComics() drops it at once.
    if (hasNewComics)
        _comicsButton->EnableBlinking();
    else
        _comicsButton->DisableBlinking(true);
}
} // namespace VELKO::Story
