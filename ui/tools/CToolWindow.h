#pragma once
// Base of the map tool windows: a modeless tool window beside the tactical
// map, whose end ("destroying" it) runs once however often it is closed.
//
// A window opens where it covers neither the other open tool windows nor the
// map's centre (ToolWindowPlacement); once the player has moved one, each
// window of its kind opens at that place again for the rest of the session.

#include <QDialog>
#include <QPoint>
#include <QPointer>

class CToolWindow : public QDialog {
    Q_OBJECT
public:
    // map: the tactical map the window works beside.
    CToolWindow(const QString& caption, QWidget* parent, QWidget* map);

    // Opens the window, or brings an open one to the front where it stands;
    // OnCreate runs at each opening.
    void Create();
    // Hides the window and runs OnDestroy; nothing when it is not open.
    void DestroyWindow();
    bool IsOpen() const { return m_bOpen; }

    // The places the player gave the kinds of windows this session are forgotten (tests).
    static void ForgetPlaces();

protected:
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    void SetMap(QWidget* map) { m_pMap = map; }
    // Esc and the close box end the window.
    void reject() override { DestroyWindow(); }
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceOnOpening();
    QRect MapRect() const;
    QSize FrameSize() const;

    bool m_bOpen = false;
    QPointer<QWidget> m_pMap;
    // Where the program put the window when it opened.
    QPoint m_ptPlaced;
};
