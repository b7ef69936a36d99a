/*
 * Builds a sheet with three pages and routes news about game objects to the page concerned.
 * AddObject, DeleteObject and ChangeName share one path: PageIndexOf turns the object's kind into
 * an index, ReadyPage turns the index into a page that has its window, and that page does the
 * work. InitViewInfo and DestroyInfoSheet replace the sheet as a whole; while none stands, these
 * calls find no page and do nothing for a listed kind. Select requests that arrive as messages are
 * checked against the live objects first, then take the same route as direct calls.
 */
#include "ui/views/CViewInfo.h"

#include <QResizeEvent>
#include <algorithm>

#include "model/objects/CGameCity.h"
#include "model/CGameModel.h"
#include "model/objects/CGameObject.h"
#include "platform/MessageBox.h"
#include "ui/UserMessages.h"
#include "ui/views/CInfoPropertyPageCity.h"
#include "ui/views/CInfoPropertyPageEvent.h"
#include "ui/views/CInfoPropertyPageGroup.h"
#include "ui/views/LiveObjects.h"

// During construction the virtual CreatePage resolves to this class's own version; an override in
// a derived class takes effect only in a later InitViewInfo.
CViewInfo::CViewInfo(QWidget* parent) : QWidget(parent) {
    InitViewInfo();
}

CViewInfo::~CViewInfo() {
    DestroyInfoSheet();
}

CInfoPropertyPage* CViewInfo::CreatePage(int index, int width, int height) {
    switch (index) {
        case kCityPage: return new CInfoPropertyPageCity(width, height);
        case kGroupPage: return new CInfoPropertyPageGroup(width, height);
        case kEventPage: return new CInfoPropertyPageEvent(width, height);
        default: return nullptr;
    }
}

int CViewInfo::InitViewInfo() {
    // A second sheet would hide the first one's pages from every notice.
    DestroyInfoSheet();
    auto* sheet = new CInfoPropertySheet(this);
    sheet->SetRect(rect());
    // The pages are smaller than the view by fixed amounts: a view of 300 x 200 gives pages of 284
    // x 160. The lower bound of 0 keeps a very small view from asking for negative sizes.
    const int width = std::max(0, this->width() - 16);
    const int height = std::max(0, this->height() - 40);
    // All entries start null, so the failure path can delete the whole array whichever page
    // failed.
    CInfoPropertyPage* pages[3] = {};
    for (int index = kCityPage; index <= kEventPage; ++index) {
        pages[index] = CreatePage(index, width, height);
        if (!pages[index]) {
            for (CInfoPropertyPage* page : pages) delete page;
            delete sheet;
            return -1;
        }
    }
    // Pages go to the sheet only once all three exist; until then this function owns them and must
    // free them itself.
    for (CInfoPropertyPage* page : pages) sheet->AddPage(page);
    m_pSheet = sheet;
    m_pCityPage = pages[kCityPage];
    m_pGroupPage = pages[kGroupPage];
    m_pEventPage = pages[kEventPage];
    sheet->Create();
    return 0;
}

void CViewInfo::DestroyInfoSheet() {
    // The page pointers are cleared before the sheet is deleted, so a notice that comes in during
    // the teardown finds no page. With no sheet the delete does nothing, which makes repeated
    // calls harmless.
    m_pCityPage = nullptr;
    m_pGroupPage = nullptr;
    m_pEventPage = nullptr;
    delete m_pSheet.data();
    m_pSheet = nullptr;
}

int CViewInfo::PageIndexOf(const CGameObject* object) {
    if (!object) return -1;
    switch (object->m_nKind) {
        case KIND_ARMY:
        case KIND_UNIT:
        case KIND_FLEET:
        case KIND_SHIP:
            return kGroupPage;
        case KIND_CITY:
            return kCityPage;
        default:
            return -1;
    }
}

CInfoPropertyPage* CViewInfo::ReadyPage(int index) const {
    CInfoPropertyPage* page = index == kCityPage    ? m_pCityPage.data()
                              : index == kGroupPage ? m_pGroupPage.data()
                              : index == kEventPage ? m_pEventPage.data()
                                                    : nullptr;
    return page && page->HasWindow() ? page : nullptr;
}

void CViewInfo::AddObject(CGameObject* object) {
    const int index = PageIndexOf(object);
    // Only an object without a page brings up the message; a page that is not ready is passed over
    // silently.
    if (index < 0) {
        platform::ShowMessage("Error CViewInfo::AddObject().");
        return;
    }
    if (CInfoPropertyPage* page = ReadyPage(index)) page->AddObject(object);
}

void CViewInfo::DeleteObject(CGameObject* object) {
    const int index = PageIndexOf(object);
    if (index < 0) {
        platform::ShowMessage("Error CViewInfo::DeleteObject().");
        return;
    }
    if (CInfoPropertyPage* page = ReadyPage(index)) page->DeleteObject(object);
}

void CViewInfo::ChangeName(CGameObject* object) {
    const int index = PageIndexOf(object);
    if (index < 0) {
        platform::ShowMessage("Error CViewInfo::ChangeName().");
        return;
    }
    // The name is read from the object now, so the caller has to rename it before calling.
    if (CInfoPropertyPage* page = ReadyPage(index)) page->ChangeName(object, object->GetName());
}

void CViewInfo::InvalidateGroupPage() {
    if (CInfoPropertyPage* page = ReadyPage(kGroupPage)) page->update();
}

void CViewInfo::InvalidateBands() {
    for (int index : {kCityPage, kGroupPage})
        if (CInfoPropertyPage* page = ReadyPage(index)) page->InvalidateBand();
}

void CViewInfo::SelectGroup(CGameObject* group, int flag) {
    // The page is brought to the front even when there is nothing to select.
    if (m_pSheet) m_pSheet->SetActivePage(kGroupPage);
    if (!group) return;
    if (CInfoPropertyPage* page = ReadyPage(kGroupPage)) {
        // The flag is 1 only while the selection runs and ends at 0. SelectCity uses the opposite
        // values, 0 during the selection and 1 after it, so the two blocks can't be merged as they
        // are.
        page->SetSelectionFlag(1);
        page->SelectObject(group, flag);
        page->SetSelectionFlag(0);
    }
}

void CViewInfo::SelectCity(CGameCity* city) {
    if (m_pSheet) m_pSheet->SetActivePage(kCityPage);
    if (!city) return;
    if (CInfoPropertyPage* page = ReadyPage(kCityPage)) {
        page->SetSelectionFlag(0);
        page->SelectObject(city, 0);
        page->SetSelectionFlag(1);
    }
}

bool CViewInfo::event(QEvent* event) {
    if (const CUserMessageEvent* message = AsUserMessage(event, UWM_INFO_SELECTGROUP)) {
        auto* group = reinterpret_cast<CGameObject*>(message->LParam());
        // The pointer may outlive its object while the message travels, so it is checked before
        // use. A stale one becomes null, which still shows the page.
        SelectGroup(IsLiveGroup(group) ? group : nullptr, static_cast<int>(message->WParam()));
        return true;
    }
    if (const CUserMessageEvent* message = AsUserMessage(event, UWM_INFO_SELECTCITY)) {
        auto* object = reinterpret_cast<CGameObject*>(message->LParam());
        SelectCity(IsLiveCity(object) ? static_cast<CGameCity*>(object) : nullptr);
        return true;
    }
    return QWidget::event(event);
}

void CViewInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_pSheet) {
        m_pSheet->SetRect(rect());
        m_pSheet->setGeometry(rect());
    }
}
