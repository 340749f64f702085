/*
 * Builds and switches a single diary page. The book hands a page its number and range through
 * Initialize(), which marks the content as due; the next OnEnable() builds it. SetActive() then
 * moves the page between hidden, drawn and live, and reports the change through onSetActive, which
 * DiaryPageShowHandler follows to keep an extra object in step.
 */
#include "story/diary/DiaryPageUI.h"

#include "app/root/ApplicationController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "levels/managers/LevelsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "story/diary/DiaryBookUI.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(FirstTitlePageUI);
REGISTER_COMPONENT(DiaryTaskPageUI);
REGISTER_COMPONENT(WaitNextLocationPageUI);
REGISTER_COMPONENT(DiaryPageShowHandler);

void DiaryPageUI::Bind(Fields& fields)
{
    fields.Required("pageType", _pageType);
    fields.Optional("scrollConflictManager", _scrollConflictManager);
    _canvas = GetComponent<Canvas>();
    _canvasGroup = GetComponent<CanvasGroup>();
    // Every kind of page has these in the same place, under the same names.
    _pageNumberText = PartOf<Text>(Owner()->Find("PageNumber"));
    _leftButton = PartOf<Button>(Owner()->Find("Previous"));
    _rightButton = PartOf<Button>(Owner()->Find("Next"));
}

void DiaryPageUI::OnCreate()
{
    Connect(_leftButton, EButtonId::Left, -1);
    Connect(_rightButton, EButtonId::Right, 1);
}

void DiaryPageUI::OnEnable()
{
    // The flag is cleared before the content is built, so later enabling builds nothing until
    // Initialize() raises it again.
    if (std::exchange(_needsContent, false))
        InitializeContent();
}

void DiaryPageUI::Connect(Button* button, EButtonId id, int pages)
{
    // The arrows are looked up by name, and a page without one is left alone.
    if (!button)
        return;
    button->onClick.Add(this,
                        [this, id, pages]
                        {
                            Services::AnalyticsController::TrackButtonClick(EScreenId::Diary, id);
                            TurnBy(pages);
                        });
}

void DiaryPageUI::TurnBy(int pages)
{
    _diaryBookUi->OpenPage(_pageId + pages, true, false);
}

void DiaryPageUI::Initialize(DiaryBookUI* book, int pageId, int minPage, int maxPage)
{
    _diaryBookUi = book;
    _pageId = pageId;
    _needsContent = true;
    // An arrow shows only where a page lies beyond it: in a book from 0 to 4, page 0 has no left
    // arrow and page 4 no right one.
    if (_leftButton)
        _leftButton->Owner()->SetActive(minPage < pageId);
    if (_rightButton)
        _rightButton->Owner()->SetActive(pageId < maxPage);
    if (_pageNumberText)
        _pageNumberText->SetNumber(pageId);
}

void DiaryPageUI::SetHorizontalScroller(ScrollRect* scrollRect)
{
    if (!_scrollConflictManager)
        return;
    _scrollConflictManager->SetParentScrollRect(scrollRect);
    _scrollConflictManager->Initialize();
}

void DiaryPageUI::SetActive(bool visible, bool enableCanvas, bool enableRaycaster)
{
    // Activation comes first, so that due content is built before the page is drawn. Hiding works
    // through the group and the canvas and leaves the object active.
    if (visible)
        Owner()->SetActive(true);
    if (_canvasGroup)
        CanvasGroupAdvancedMethods::SetState(_canvasGroup, visible, true);
    if (_canvas)
        _canvas->SetEnabled(enableCanvas);
    SetRaycaster(enableRaycaster);
    // Raised last, because DiaryPageShowHandler asks whether its object is active in the
    // hierarchy.
    onSetActive(visible, enableCanvas, enableRaycaster);
}

void DiaryPageUI::SetRaycaster(bool on)
{
    if (_canvas)
        _canvas->SetTakesInput(on);
}

void WaitNextLocationPageUI::Bind(Fields& fields)
{
    DiaryPageUI::Bind(fields);
    fields.Optional("rateUsButton", _rateUsButton);
}

void WaitNextLocationPageUI::OnCreate()
{
    DiaryPageUI::OnCreate();
    if (_rateUsButton)
        _rateUsButton->onClick.Add(this, &WaitNextLocationPageUI::OnRateUsClick);
}

bool WaitNextLocationPageUI::CheckState() const
{
    const auto* manager = App::ApplicationController::GetLevelManager(Levels::ELocationType::Simple);
    // Without a level manager the page stays out of the book.
    return manager && !manager->GetFirstAvailableLevelItem();
}

void WaitNextLocationPageUI::OnRateUsClick()
{
    ButtonFeedback::Light(EScreenId::Diary, EButtonId::RateUs);
    App::ApplicationController::RateUs(EScreenId::Diary);
}

void DiaryPageShowHandler::Bind(Fields& fields)
{
    fields.Required("page", _diaryPage);
    fields.Required("rootObject", _rootObject);
}

void DiaryPageShowHandler::OnCreate()
{
    _diaryPage->onSetActive.Add(this, &DiaryPageShowHandler::OnSetActive);
}

void DiaryPageShowHandler::OnSetActive(bool visible, bool, bool enableRaycaster)
{
    // Visible but untouchable changes nothing here: an object hidden with its page stays hidden
    // under a turning leaf, and comes back when the page goes live.
    if (!visible)
        _rootObject->SetActive(false);
    else if (enableRaycaster && Owner()->ActiveInHierarchy())
        _rootObject->SetActive(true);
}
} // namespace VELKO::Story
