#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTimer>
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

}  // namespace
