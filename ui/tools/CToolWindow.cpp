#include "ui/tools/CToolWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <map>
#include <string>

#include "model/CRegistry.h"
#include "ui/frame/CMainFrame.h"
#include "ui/tools/ToolWindowPlacement.h"

namespace {

// The place the player gave each kind of tool window, by class name.
std::map<std::string, QPoint>& Places() {
    static std::map<std::string, QPoint> places;
    return places;
}

}  // namespace

CToolWindow::CToolWindow(const QString& caption, QWidget* parent, QWidget* map)
    : QDialog(parent, Qt::Tool), m_pMap(map) {
    setWindowTitle(caption);
    setModal(false);
}

void CToolWindow::ForgetPlaces() {
    Places().clear();
}

void CToolWindow::Create() {
    if (!m_bOpen) {
        m_bOpen = true;
        OnCreate();
        // Polished now, so that the size the place is found for is the size shown.
        ensurePolished();
        adjustSize();
        PlaceOnOpening();
    }
    show();
    raise();
}

void CToolWindow::DestroyWindow() {
    if (!m_bOpen) return;
    m_bOpen = false;
    // A window that is not where it was put was moved by the player.
    if (pos() != m_ptPlaced) Places()[metaObject()->className()] = pos();
    hide();
    OnDestroy();
}

void CToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    reject();
}

void CToolWindow::PlaceOnOpening() {
    const auto known = Places().find(metaObject()->className());
    if (known != Places().end()) {
        m_ptPlaced = known->second;
    } else {
        ToolWindowPlacement placement;
        placement.map = MapRect();
        const QScreen* screen = m_pMap ? m_pMap->screen() : QGuiApplication::primaryScreen();
        if (screen) placement.screen = screen->availableGeometry();
        placement.window = FrameSize();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const auto* tool = qobject_cast<const CToolWindow*>(window);
            if (tool && tool != this && tool->isVisible()) placement.taken.push_back(tool->frameGeometry());
        }
        m_ptPlaced = placement.Place();
    }
    move(m_ptPlaced);
}

QRect CToolWindow::MapRect() const {
    if (m_pMap && m_pMap->isVisible()) return QRect(m_pMap->mapToGlobal(QPoint(0, 0)), m_pMap->size());
    if (const QWidget* main = Reg().m_pMainFrame) return main->geometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize CToolWindow::FrameSize() const {
    // Before its first showing a window's frame is not known: that of the
    // map's window (the main window) stands in for it.
    const QWidget* framed = this;
    if (frameGeometry() == geometry()) framed = m_pMap ? m_pMap->window() : Reg().m_pMainFrame;
    if (!framed) return size();
    const QRect frame = framed->frameGeometry(), inner = framed->geometry();
    return size() + QSize(frame.width() - inner.width(), frame.height() - inner.height());
}
