#include "ui/tools/CToolWindow.h"

#include <QCloseEvent>

#include "model/CRegistry.h"
#include "ui/frame/CMainFrame.h"

CToolWindow::CToolWindow(const QString& caption, QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(caption);
    setModal(false);
}

void CToolWindow::Create() {
    if (!m_bOpen) {
        m_bOpen = true;
        OnCreate();
    }
    adjustSize();
    CenterOverMainWindow();
    show();
    raise();
}

void CToolWindow::DestroyWindow() {
    if (!m_bOpen) return;
    m_bOpen = false;
    hide();
    OnDestroy();
}

void CToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    reject();
}

void CToolWindow::CenterOverMainWindow() {
    const QWidget* main = Reg().m_pMainFrame;
    if (!main) return;
    const QRect frame = main->frameGeometry();
    move(frame.left() + (frame.width() - frameGeometry().width()) / 2, y());
}
