// Main of the Qt tests: the QApplication exists before any test runs, on the
// offscreen platform unless the caller chose another.
//
// Messages go to the platform's default handler (stderr, the default answer);
// a test that checks texts or answers installs ScriptedMessages. A modal
// dialog or popup menu that a test did not expect fails the test and is
// rejected, since exec would wait for a click that never comes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QtGlobal>

#include "ui/ModalRun.h"
#include "ui/WindowCaption.h"
#include "ui/frame/PopupRun.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As the program does.
    KeepCaptionsFitted();

    CScopedModalHook unexpected([](QDialog& dialog) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.metaObject()->className() << " \""
                      << dialog.windowTitle().toStdString() << "\"";
        return int(QDialog::Rejected);
    });
    CScopedPopupHook unexpectedPopup([](QMenu& menu, const QPoint&) -> QAction* {
        ADD_FAILURE() << "unexpected popup menu \"" << menu.title().toStdString() << "\"";
        return nullptr;
    });
    return RUN_ALL_TESTS();
}
