#include "ui/WindowCaption.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

namespace {

// Window managers draw captions bold as often as not.
QFont TitleFont() {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return font;
}

// Watches the whole program for windows being shown or renamed.
class CaptionKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowTitleChange && event->type() != QEvent::Show) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        // A window still being made is fitted when it shows, with its contents laid out.
        if (!window || !window->isVisible() || !window->isWindow() || window->windowTitle().isEmpty())
            return false;
        if (Framed(*window)) FitCaption(*window);
        return false;
    }

private:
    // Windows that the window manager frames with a title bar.
    static bool Framed(const QWidget& window) {
        const Qt::WindowType type = window.windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
    }
};

}  // namespace

int CaptionWidth(const QString& caption) {
    const QFontMetrics title(TitleFont());
    // The icon at the left, minimise, maximise and close at the right, the
    // frame, and the room window managers leave around their buttons and label.
    const int buttons = 6 * title.height() + 32;
    return title.horizontalAdvance(caption) + buttons;
}

void FitCaption(QWidget& window) {
    const int needed = CaptionWidth(window.windowTitle());
    QLayout* layout = window.layout();
    // A message box fixes its size to its layout's least size whenever it
    // shows, over any size given to the window.
    const bool sizedByLayout =
        layout && (layout->sizeConstraint() == QLayout::SetFixedSize || qobject_cast<QMessageBox*>(&window));
    if (sizedByLayout) {
        // The layout fixes the window's size: it takes the least width instead.
        if (window.sizeHint().width() >= needed) return;
        const QMargins margins = layout->contentsMargins();
        const int inner = needed - margins.left() - margins.right();
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
            grid->addItem(new QSpacerItem(inner, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0, 1,
                          std::max(1, grid->columnCount()));
        else if (auto* box = qobject_cast<QBoxLayout*>(layout);
                 box &&
                 (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop))
            box->addStrut(inner);
        layout->invalidate();
        return;
    }
    if (window.minimumWidth() == window.maximumWidth()) {
        if (window.minimumWidth() < needed) window.setFixedWidth(needed);
        return;
    }
    // A window that may not grow past its contents (a picture) keeps its
    // greatest width; only a caption wider than the least width the contents
    // need takes over that least width, which a layout would otherwise keep up
    // to date.
    const int width = std::min(needed, window.maximumWidth());
    if (std::max(window.minimumWidth(), window.minimumSizeHint().width()) < width)
        window.setMinimumWidth(width);
    if (window.width() < width) window.resize(width, window.height());
}

void KeepCaptionsFitted() {
    static CaptionKeeper* keeper = nullptr;
    if (keeper || !qApp) return;
    keeper = new CaptionKeeper(qApp);
    qApp->installEventFilter(keeper);
}
