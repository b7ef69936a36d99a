/*
 * Walks the widget tree of a shown window and writes one line for each fault it finds: a cut text,
 * a control past its parent's edge, or two overlapping siblings. FitFaults hands a Checker the
 * vector to fill; Checker looks at the caption, then goes down through Walk, which measures a
 * widget's own text, then the placing of its children, then the children themselves. For most
 * controls the text space is asked of the widget's style, so the figures follow the style in use.
 * The window must already be shown, since hidden children are passed over.
 */
#include "WindowFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

#include "ui/WindowCaption.h"
#include "ui/controls/CTabRows.h"

namespace {

// The style options the widgets keep to themselves, reached through member
// pointers: a pointer named through a subclass is the widget's own member and
// is called on the widget as it is, with no cast to a type it is not.
struct TabBarAccess : QTabBar {
    using QTabBar::initStyleOption;
};
struct GroupBoxAccess : QGroupBox {
    using QGroupBox::initStyleOption;
};
struct LineEditAccess : QLineEdit {
    using QLineEdit::initStyleOption;
};
struct PushButtonAccess : QPushButton {
    using QPushButton::initStyleOption;
};
struct CheckBoxAccess : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct RadioButtonAccess : QRadioButton {
    using QRadioButton::initStyleOption;
};
// The using-declaration only opens access: the expression still has the type pointer to member of
// QTabBar, so it can be applied to any QTabBar and needs no TabBarAccess object.
constexpr void (QTabBar::*kTabOption)(QStyleOptionTab*, int) const = &TabBarAccess::initStyleOption;
constexpr void (QGroupBox::*kGroupBoxOption)(QStyleOptionGroupBox*) const = &GroupBoxAccess::initStyleOption;
constexpr void (QLineEdit::*kLineEditOption)(QStyleOptionFrame*) const = &LineEditAccess::initStyleOption;
constexpr void (QPushButton::*kPushButtonOption)(QStyleOptionButton*) const =
    &PushButtonAccess::initStyleOption;
constexpr void (QCheckBox::*kCheckBoxOption)(QStyleOptionButton*) const = &CheckBoxAccess::initStyleOption;
constexpr void (QRadioButton::*kRadioButtonOption)(QStyleOptionButton*) const =
    &RadioButtonAccess::initStyleOption;

// The text a player reads on a widget, in one line.
std::string Quoted(const QString& text) {
    QString shown = text;
    shown.replace('\n', ' ');
    return "\"" + shown.toStdString() + "\"";
}

// Class and name of the widget and of those above it, up to the window.
std::string PathOf(const QWidget& widget) {
    std::string path;
    // Climbing stops at the first window, so a dialog's own parent is left out. Each step goes in
    // front of the path so far, giving for instance QDialog > QGroupBox#name > QLabel.
    for (const QWidget* up = &widget; up; up = up->isWindow() ? nullptr : up->parentWidget()) {
        std::string step = up->metaObject()->className();
        if (!up->objectName().isEmpty()) step += "#" + up->objectName().toStdString();
        path = path.empty() ? step : step + " > " + path;
    }
    return path;
}

std::string Describe(const QWidget& widget, const QString& text) {
    return PathOf(widget) + (text.isEmpty() ? "" : " " + Quoted(text));
}

std::string Size(int needed, int has) {
    return " needs " + std::to_string(needed) + " px and has " + std::to_string(has);
}

class Checker {
public:
    explicit Checker(std::vector<std::string>& faults) : m_Faults(faults) {}

    void Window(const QWidget& window) {
        const int caption = CaptionWidth(window.windowTitle());
        if (!window.windowTitle().isEmpty() && window.width() < caption)
            Fault(Describe(window, window.windowTitle()) + ": the caption" + Size(caption, window.width()));
        Walk(window);
    }

private:
    void Fault(const std::string& text) { m_Faults.push_back(text); }

    // A widget's own text comes before its children's faults, and the children's edges and
    // overlaps before their texts; a caller that looks at the first fault depends on this order.
    void Walk(const QWidget& widget) {
        Texts(widget);
        // The shown page of a tab widget is looked at as a window's contents.
        if (auto* tabs = qobject_cast<const QTabWidget*>(&widget); tabs && tabs->currentWidget())
            return Walk(*tabs->currentWidget());
        // Texts has already measured the control itself, so stopping here skips nothing but its
        // inner parts. A tab widget gets this far only when it has no current page.
        if (Composite(widget)) return;
        const QList<QWidget*> children = Shown(widget);
        Edges(widget, children);
        Overlaps(children);
        for (const QWidget* child : children) Walk(*child);
    }

    // Controls made of widgets of Qt's own, whose parts are not checked one by one.
    static bool Composite(const QWidget& widget) {
        return qobject_cast<const QAbstractScrollArea*>(&widget) ||
               qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
               qobject_cast<const QTabBar*>(&widget) || qobject_cast<const QTabWidget*>(&widget);
    }

    // isVisible is false when any ancestor is hidden, so an unshown window yields an empty list.
    // Child windows such as dialogs are left out because their geometry is not in the parent's
    // coordinates.
    static QList<QWidget*> Shown(const QWidget& widget) {
        QList<QWidget*> shown;
        for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow()) shown << child;
        return shown;
    }

    // The first class that matches decides and the rest are not tried. A widget of none of these
    // classes has no text measured, though Walk still visits its children.
    void Texts(const QWidget& widget) {
        if (auto* label = qobject_cast<const QLabel*>(&widget)) return Label(*label);
        if (auto* push = qobject_cast<const QPushButton*>(&widget)) return PushButton(*push);
        if (auto* check = qobject_cast<const QCheckBox*>(&widget)) return CheckBox(*check);
        if (auto* radio = qobject_cast<const QRadioButton*>(&widget)) return RadioButton(*radio);
        if (auto* group = qobject_cast<const QGroupBox*>(&widget)) return GroupBox(*group);
        if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return LineEdit(*edit);
        if (auto* tabs = qobject_cast<const QTabWidget*>(&widget)) return TabBar(*tabs->tabBar());
        if (auto* bar = qobject_cast<const QTabBar*>(&widget)) return TabBar(*bar);
        if (auto* view = qobject_cast<const QAbstractItemView*>(&widget)) return Header(*view);
    }

    void Label(const QLabel& label) {
        if (label.text().isEmpty()) return;
        if (label.wordWrap()) {
            // Wrapped text can use further lines, so it is the height at the present width that
            // counts, not the width of the hint.
            const int needed = label.heightForWidth(label.width());
            if (needed > label.height())
                Fault(Describe(label, label.text()) + ": the wrapped text" + Size(needed, label.height()) +
                      " in height");
            return;
        }
        // The size hint covers the label's margins and frame as well as the text, so it can be
        // compared with the whole widget.
        const QSize needed = label.sizeHint();
        if (needed.width() > label.width())
            Fault(Describe(label, label.text()) + ": the text" + Size(needed.width(), label.width()));
        if (needed.height() > label.height())
            Fault(Describe(label, label.text()) + ": the text" + Size(needed.height(), label.height()) +
                  " in height");
    }

    void ButtonText(const QAbstractButton& button, const QRect& space) {
        // TextShowMnemonic leaves out the ampersand that marks a shortcut and shows a doubled one
        // once, so "Recalculate&&Quit" is measured as "Recalculate&Quit".
        const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
        // An icon takes its width plus a gap of 4 from the space: with an icon 16 wide, a text of
        // 50 needs 70.
        const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
        if (text.width() + icon > space.width())
            Fault(Describe(button, button.text()) + ": the text" + Size(text.width() + icon, space.width()));
        if (text.height() > space.height())
            Fault(Describe(button, button.text()) + ": the text" + Size(text.height(), space.height()) +
                  " in height");
    }

    void PushButton(const QPushButton& button) {
        if (button.text().isEmpty()) return;
        QStyleOptionButton option;
        (button.*kPushButtonOption)(&option);
        ButtonText(button, button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button));
    }

    void CheckBox(const QCheckBox& box) {
        if (box.text().isEmpty()) return;
        QStyleOptionButton option;
        (box.*kCheckBoxOption)(&option);
        ButtonText(box, box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box));
    }

    void RadioButton(const QRadioButton& radio) {
        if (radio.text().isEmpty()) return;
        QStyleOptionButton option;
        (radio.*kRadioButtonOption)(&option);
        ButtonText(radio, radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio));
    }

    void GroupBox(const QGroupBox& group) {
        if (group.title().isEmpty()) return;
        QStyleOptionGroupBox option;
        (group.*kGroupBoxOption)(&option);
        const QRect title =
            group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        // A blank at the end of a title shows nothing.
        QString shown = group.title();
        while (shown.endsWith(' ')) shown.chop(1);
        const int text = group.fontMetrics().size(Qt::TextShowMnemonic, shown).width();
        // The style may give a title rectangle that goes on beyond the box, so the nearer right
        // edge counts. Both edges are inclusive, hence the 1: with title left 8, title right 60
        // and box right 39 the space is 39 - 8 + 1 = 32.
        const int space = std::min(title.right(), group.rect().right()) - title.left() + 1;
        if (text > space) Fault(Describe(group, group.title()) + ": the title" + Size(text, space));
    }

    void LineEdit(const QLineEdit& edit) {
        // displayText is what appears on screen, so a password field is measured by its mask
        // characters.
        const QString text = edit.displayText();
        if (text.isEmpty()) return;
        QStyleOptionFrame option;
        (edit.*kLineEditOption)(&option);
        const QRect contents = edit.style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                                   .marginsRemoved(edit.textMargins());
        // The edit keeps two pixels free at either side of its text.
        const int space = contents.width() - 4;
        const int needed = edit.fontMetrics().horizontalAdvance(text);
        if (needed > space) Fault(Describe(edit, text) + ": the text" + Size(needed, space));
    }

    void TabBar(const QTabBar& bar) {
        if (auto* rows = qobject_cast<const CTabRows*>(&bar)) return TabRows(*rows);
        for (int i = 0; i < bar.count(); ++i) {
            const QRect tab = bar.tabRect(i);
            // A tab that lies even partly outside the bar counts, and the same tab can add a
            // second fault below if its text is cut too.
            if (!bar.rect().contains(tab))
                Fault(Describe(bar, bar.tabText(i)) + ": the tab lies outside the tab bar");
            QStyleOptionTab option;
            (bar.*kTabOption)(&option, i);
            const QRect space = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
            const int text = bar.fontMetrics().size(Qt::TextShowMnemonic, bar.tabText(i)).width();
            if (text > space.width())
                Fault(Describe(bar, bar.tabText(i)) + ": the tab" + Size(text, space.width()));
        }
    }

    void TabRows(const CTabRows& rows) {
        for (int i = 0; i < rows.Count(); ++i) {
            if (!rows.rect().contains(rows.TabRect(i)))
                Fault(Describe(rows, rows.TabText(i)) + ": the tab lies outside its rows");
            const int text = rows.fontMetrics().size(Qt::TextShowMnemonic, rows.TabText(i)).width();
            const int space = rows.TextRect(i).width();
            if (text > space) Fault(Describe(rows, rows.TabText(i)) + ": the tab" + Size(text, space));
        }
    }

    void Header(const QAbstractItemView& view) {
        // Only a tree view is asked for its header; for other item views the pointer stays null
        // and nothing is measured.
        const auto* tree = qobject_cast<const QTreeView*>(&view);
        const QHeaderView* header = tree ? tree->header() : nullptr;
        if (!header || header->isHidden() || !view.model()) return;
        for (int section = 0; section < header->count(); ++section) {
            // A section of width 0 shows nothing, so its heading is not counted as cut.
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0) continue;
            const QString text = view.model()->headerData(section, Qt::Horizontal).toString();
            if (text.isEmpty()) continue;
            QStyleOptionHeader option;
            // initFrom copies state, direction and font metrics from the header, and also the
            // whole header's rectangle, so the rectangle has to be replaced afterwards by one the
            // size of this section.
            option.initFrom(header);
            option.rect = QRect(0, 0, header->sectionSize(section), header->height());
            option.section = section;
            option.text = text;
            const QRect space = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            const int needed = header->fontMetrics().horizontalAdvance(text);
            if (needed > space.width())
                Fault(Describe(view, text) + ": the header section" + Size(needed, space.width()));
        }
    }

    void Edges(const QWidget& parent, const QList<QWidget*>& children) {
        // A child's geometry is in its parent's coordinates, where rect starts at 0, 0. A child
        // flush with the edge passes; one at x 380 and 60 wide in a parent 400 wide reaches 440
        // and is reported.
        for (const QWidget* child : children)
            if (!parent.rect().contains(child->geometry()))
                Fault(Describe(*child, Text(*child)) + " runs past the edge of " + PathOf(parent));
    }

    // A frame drawn behind controls (a group box, or a plain frame of lines)
    // may hold them, below its title.
    static bool Holds(const QWidget& outer, const QWidget& inner) {
        if (!outer.geometry().contains(inner.geometry())) return false;
        // Comparing meta-objects accepts plain QFrame alone. A qobject_cast would also take its
        // subclasses, QLabel among them, and a label covering another control would go unnoticed.
        if (outer.metaObject() == &QFrame::staticMetaObject) return true;
        auto* group = qobject_cast<const QGroupBox*>(&outer);
        if (!group) return false;
        if (group->title().isEmpty()) return true;
        QStyleOptionGroupBox option;
        (group->*kGroupBoxOption)(&option);
        // The style answers in the group box's own coordinates, while inner.geometry() is in those
        // of the common parent, so the title is moved by the box's position before the two are
        // compared.
        const QRect title =
            group->style()
                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group)
                .translated(group->pos());
        return !title.intersects(inner.geometry());
    }

    void Overlaps(const QList<QWidget*>& children) {
        // Starting b at a + 1 takes each pair once and never sets a widget against itself.
        // Rectangles that merely touch do not intersect.
        for (int a = 0; a < children.size(); ++a)
            for (int b = a + 1; b < children.size(); ++b) {
                const QWidget& one = *children[a];
                const QWidget& other = *children[b];
                if (!one.geometry().intersects(other.geometry())) continue;
                if (Holds(one, other) || Holds(other, one)) continue;
                Fault(Describe(one, Text(one)) + " overlaps " + Describe(other, Text(other)));
            }
    }

    // QAbstractButton covers push buttons, check boxes and radio buttons alike; for other kinds of
    // widget the empty result makes Describe leave out the quoted part.
    static QString Text(const QWidget& widget) {
        if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
        if (auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
        if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->displayText();
        return {};
    }

    std::vector<std::string>& m_Faults;
};

}  // namespace

std::vector<std::string> FitFaults(const QWidget& window) {
    std::vector<std::string> faults;
    Checker(faults).Window(window);
    return faults;
}
