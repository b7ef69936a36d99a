#pragma once
// Base of the map tool windows: a modeless tool window that stands
// horizontally centred over the main window when it opens, and whose end
// ("destroying" it) runs once however often it is closed.

#include <QDialog>

class CToolWindow : public QDialog {
    Q_OBJECT
public:
    CToolWindow(const QString& caption, QWidget* parent);

    // Shows the window (again); OnCreate runs at each opening.
    void Create();
    // Hides the window and runs OnDestroy; nothing when it is not open.
    void DestroyWindow();
    bool IsOpen() const { return m_bOpen; }

    // Left edge at the main window's left edge plus half the difference of
    // the widths; the top stays.
    void CenterOverMainWindow();

protected:
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    // Esc and the close box end the window.
    void reject() override { DestroyWindow(); }
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_bOpen = false;
};
