#pragma once
// The submenu of units or ships that ends an army's or a fleet's popup: one
// entry per object with its experience icon (or the caravan icon) and its
// name, each opening the object's own submenu. Highlighting an entry, or
// opening its submenu, tells the owner which object the player points at, so
// the submenu's entries act on it.

#include <QMenu>
#include <functional>

class CGameObject;

class CObjectMenu : public QMenu {
    Q_OBJECT

public:
    static constexpr int kIconCount = 7;
    static constexpr int kCaravanIcon = 6;

    // highlighted: told of the entry's object on every highlight.
    // fill: fills an entry's submenu for its object when it first opens.
    CObjectMenu(const QString& title, std::function<void(CGameObject*)> highlighted,
                std::function<void(QMenu&, CGameObject*)> fill, QWidget* parent = nullptr);

    // Appends the object's entry; its submenu is filled when first shown.
    QAction* AppendObject(CGameObject* object);
    // Gives the entries their icons once all are appended.
    void InitMenu();

    // A unit: 6 for a caravan, else its experience level; a ship: its
    // level; anything else 0; always within 0..6.
    static int IconIndex(const CGameObject* object);
    // The 16 x 16 icon of an index (resources 355, 356, 357, 358, 378, 382, 392).
    static const QIcon& Icon(int index);
    static CGameObject* ObjectOf(const QAction* action);

private:
    void Highlight(QAction* action);

    std::function<void(CGameObject*)> m_Highlighted;
    std::function<void(QMenu&, CGameObject*)> m_Fill;
};
