/*
 * Builds a menu in which each game object has its own submenu, and draws the small icons that tell
 * the objects apart. AppendObject stores the object pointer in the entry's action, and ObjectOf is
 * the one way back from an action to its object, for InitMenu, Highlight and the opening of a
 * submenu alike. InitMenu works on the entries present when it runs, so it belongs after the last
 * AppendObject.
 */
#include "ui/frame/CObjectMenu.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>

#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/QtText.h"

namespace {

constexpr int kIconSize = 16;

// Experience shows as a row of gold chevrons on blue, from none (a recruit)
// to five (an elite); the caravan is a brown cart.
QIcon MakeIcon(int index) {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (index == CObjectMenu::kCaravanIcon) {
        painter.fillRect(2, 5, 12, 6, QColor(139, 90, 43));
        painter.setPen(QColor(80, 50, 20));
        painter.drawRect(2, 5, 11, 5);
        painter.setBrush(Qt::black);
        painter.drawEllipse(3, 11, 3, 3);
        painter.drawEllipse(10, 11, 3, 3);
    } else {
        painter.fillRect(1, 1, 14, 14, QColor(40, 60, 140));
        painter.setPen(QColor(20, 30, 80));
        painter.drawRect(1, 1, 13, 13);
        painter.setPen(QPen(QColor(240, 200, 40), 1));
        for (int i = 0; i < index; ++i) {
            // Each chevron sits two pixels above the last: i = 0 gives y = 12, feet at 11 and tip
            // at 9; i = 4 gives y = 4 and a tip at 1, the badge's top row. A sixth would leave the
            // pixmap.
            const int y = 12 - i * 2;
            painter.drawLine(4, y - 1, 8, y - 3);
            painter.drawLine(8, y - 3, 12, y - 1);
        }
    }
    return QIcon(pixmap);
}

}  // namespace

CObjectMenu::CObjectMenu(const QString& title, std::function<void(CGameObject*)> highlighted,
                         std::function<void(QMenu&, CGameObject*)> fill, QWidget* parent)
    : QMenu(title, parent), m_Highlighted(std::move(highlighted)), m_Fill(std::move(fill)) {
    connect(this, &QMenu::hovered, this, &CObjectMenu::Highlight);
}

QAction* CObjectMenu::AppendObject(CGameObject* object) {
    auto* submenu = new QMenu(ToQString(object->GetName()), this);
    QAction* action = addMenu(submenu);
    // Stored as void* because ObjectOf asks the variant for exactly that type; another pointer
    // type here would read back as null.
    action->setData(QVariant::fromValue(static_cast<void*>(object)));
    // The owner hears of the object before the fill runs, so entries are built for the object
    // pointed at. The isEmpty test keeps a second opening from adding them twice.
    connect(submenu, &QMenu::aboutToShow, this, [this, submenu, action] {
        CGameObject* target = ObjectOf(action);
        if (m_Highlighted) m_Highlighted(target);
        if (submenu->isEmpty() && m_Fill) m_Fill(*submenu, target);
    });
    return action;
}

void CObjectMenu::InitMenu() {
    for (QAction* action : actions()) {
        if (const CGameObject* object = ObjectOf(action)) action->setIcon(Icon(IconIndex(object)));
    }
}

int CObjectMenu::IconIndex(const CGameObject* object) {
    int index = 0;
    if (object && object->m_nKind == KIND_UNIT) {
        const auto* unit = static_cast<const CGameUnit*>(object);
        index = unit->IsCaravan() ? kCaravanIcon : unit->GetExperienceLevel();
    } else if (object && object->m_nKind == KIND_SHIP) {
        index = static_cast<const CGameShip*>(object)->GetExperienceLevel();
    }
    return std::clamp(index, 0, kIconCount - 1);
}

const QIcon& CObjectMenu::Icon(int index) {
    // Made on first use, since a QPixmap needs the running GUI application.
    static const std::array<QIcon, kIconCount> icons = [] {
        std::array<QIcon, kIconCount> made;
        for (int i = 0; i < kIconCount; ++i) made[static_cast<std::size_t>(i)] = MakeIcon(i);
        return made;
    }();
    return icons[static_cast<std::size_t>(std::clamp(index, 0, kIconCount - 1))];
}

CGameObject* CObjectMenu::ObjectOf(const QAction* action) {
    return action ? static_cast<CGameObject*>(action->data().value<void*>()) : nullptr;
}

void CObjectMenu::Highlight(QAction* action) {
    if (CGameObject* object = ObjectOf(action); object && m_Highlighted) m_Highlighted(object);
}
