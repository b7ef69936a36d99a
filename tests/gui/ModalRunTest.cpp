#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

#include "ui/ModalRun.h"

namespace {

// A dialog set up by its constructor, as the program's dialogs are.
class NameDialog : public QDialog {
public:
    explicit NameDialog(const QString& name) : m_pEdit(new QLineEdit(name, this)) {
        m_pEdit->setObjectName("name");
    }
    QString Name() const { return m_pEdit->text(); }

private:
    QLineEdit* m_pEdit;
};

TEST(ModalRun, HookActsOnTheSetUpDialogAndItsResultIsReturned) {
    NameDialog dialog("Arlon");
    QDialog* seen = nullptr;
    QString shown;
    CScopedModalHook hook([&](QDialog& running) {
        seen = &running;
        auto* edit = running.findChild<QLineEdit*>("name");
        if (!edit) return -1;
        shown = edit->text();
        edit->setText("Brel");
        running.accept();
        return running.result();
    });

    EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
    EXPECT_EQ(seen, &dialog);
    EXPECT_EQ(shown, "Arlon");
    EXPECT_EQ(dialog.Name(), "Brel");
}

TEST(ModalRun, GuardsNestAndPutTheOuterHookBack) {
    QDialog dialog;
    std::vector<int> runs;
    {
        CScopedModalHook outer([&](QDialog&) {
            runs.push_back(1);
            return 11;
        });
        {
            CScopedModalHook inner([&](QDialog&) {
                runs.push_back(2);
                return 22;
            });
            EXPECT_EQ(RunModal(dialog), 22);
        }
        EXPECT_EQ(RunModal(dialog), 11);
    }
    EXPECT_EQ(runs, (std::vector<int>{2, 1}));
}

// Watches the state of a hook that replaces itself while it runs; only
// statics are touched after the swap.
std::weak_ptr<int> g_SwappedHookState;
bool g_StateAliveAfterSwap = false;

TEST(ModalRun, HookMayRunANestedDialogAndReplaceItself) {
    QDialog outerDialog;
    QDialog innerDialog;
    auto state = std::make_shared<int>(0);
    g_SwappedHookState = state;
    CScopedModalHook hook([state, &innerDialog](QDialog& running) {
        if (&running == &innerDialog) return ++*state;
        int inner = RunModal(innerDialog);
        SetModalHook([](QDialog&) { return 99; });  // the next dialog gets another answer
        g_StateAliveAfterSwap = !g_SwappedHookState.expired();
        return inner + 100;
    });
    state.reset();

    EXPECT_EQ(RunModal(outerDialog), 101);
    EXPECT_TRUE(g_StateAliveAfterSwap);
    EXPECT_EQ(RunModal(outerDialog), 99);
}

TEST(ModalRun, WithoutAHookTheDialogRunsItsOwnLoop) {
    CScopedModalHook none{ModalHook()};
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&] { dialog.done(7); });
    EXPECT_EQ(RunModal(dialog), 7);
}

// A dialog that hides itself while another one runs over it and shows
// itself again, as a dialog does that makes room for the one it opens: its own
// run goes on until it is closed, and the window below it answers the mouse
// once it is.
TEST(ModalRun, AHiddenDialogStaysInItsRunAndReleasesTheWindowBelowWhenItEnds) {
    CScopedModalHook none{ModalHook()};
    QWidget below;
    below.resize(300, 200);
    auto* button = new QPushButton("x", &below);
    button->setGeometry(10, 10, 100, 40);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    const auto ClickBelow = [&] {
        const int before = clicks;
        QTest::mouseClick(below.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        return clicks > before;
    };

    QDialog outer(&below);
    std::vector<std::string> seen;
    QTimer::singleShot(0, &outer, [&] {
        outer.hide();
        QDialog inner(&below);
        QTimer::singleShot(0, &inner, [&] {
            seen.push_back(outer.isVisible() ? "outer shown" : "outer hidden");
            inner.done(5);
        });
        seen.push_back("inner " + std::to_string(RunModal(inner)));
        outer.show();
        QTimer::singleShot(0, &outer, [&] {
            seen.push_back(ClickBelow() ? "below answers" : "below blocked");
            seen.push_back(outer.isVisible() ? "outer shown" : "outer hidden");
            outer.done(7);
        });
    });
    EXPECT_EQ(RunModal(outer), 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"outer hidden", "inner 5", "below blocked", "outer shown"}));
    EXPECT_TRUE(ClickBelow()) << "the run is over: the window below answers the mouse";
    EXPECT_EQ(outer.windowModality(), Qt::NonModal) << "the dialog's own modality is back";
}

}  // namespace
