/*
 * Runs the windows of the program through a fit check at two font sizes. SetUp scales the
 * application font and builds a frame on a demo world; Check then runs each row's step, and its
 * modal hook passes dialogs to Look, while steps hand over modeless windows themselves. Look
 * counts what it sees in m_nLooked, which Check uses to catch a step that opened nothing.
 */
#include "AllWindowsFit.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QRegularExpression>

#include "MakeDemoWorld.h"
#include "WindowFit.h"
#include "model/CGameModel.h"
#include "model/objects/CGameBuilding.h"
#include "ui/ModalRun.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CMainFrame.h"

void AllWindowsFit::SetUp() {
    QFont font = QApplication::font();
    m_OldFont = font;
    font.setPointSizeF(font.pointSizeF() * GetParam());
    QApplication::setFont(font);
    MakeDemoWorld(dir.path());
    WriteIni("Settings", "StartupEvents", "0");
    WriteIni("Settings", "StartupTip", "0");
    // Modal dialogs raised during start-up are rejected unseen, as no row is running yet to name
    // them.
    CScopedModalHook quiet([](QDialog&) { return int(QDialog::Rejected); });
    m_pFrame = std::make_unique<CMainFrame>(dir.path(), std::make_unique<CFrameDialogs>());
    ASSERT_TRUE(m_pFrame->InitFrame());
    ASSERT_TRUE(m_pFrame->OpenLastGame());
    ASSERT_TRUE(m_pFrame->CreateViews());
    m_pFrame->show();
    QApplication::processEvents();
}

void AllWindowsFit::TearDown() {
    // The frame goes first, so none of its windows has to take the font change.
    m_pFrame.reset();
    QApplication::setFont(m_OldFont);
}

CGameModel& AllWindowsFit::Model() {
    return *m_pFrame->GetGameModel();
}

void AllWindowsFit::Look(QWidget& window) {
    ++m_nLooked;
    window.show();
    QApplication::processEvents();
    for (const std::string& fault : FitFaults(window)) ADD_FAILURE() << m_strRow << ": " << fault;
    // With TELONI_SHOTS naming a folder, each window is kept there as a picture.
    const QString shots = qEnvironmentVariable("TELONI_SHOTS");
    if (shots.isEmpty()) return;
    QDir().mkpath(shots);
    QString name = QString::fromStdString(m_strRow) + "-" + QString::number(m_nLooked) +
                   (GetParam() == 1.0 ? "" : "-larger");
    // Each run of other characters becomes one underscore: the first window of "Game > New Game"
    // at the larger font is kept as Game_New_Game-1-larger.png.
    name.replace(QRegularExpression("[^A-Za-z0-9-]+"), "_");
    window.grab().save(shots + "/" + name + ".png");
}

QList<QWidget*> AllWindowsFit::TopLevelWindows() {
    QApplication::processEvents();
    return QApplication::topLevelWidgets();
}

void AllWindowsFit::Command(int id) {
    m_pFrame->OnCommand(id);
}

CGameBuilding* AllWindowsFit::CapitalBuilding(const char* type) {
    for (CGameBuilding* building : Model().m_MapBuilding)
        if (building->m_strCityId == "tel1" && building->m_strType == type) return building;
    return nullptr;
}

void AllWindowsFit::Popup(int id, CGameObject* object, CGameObject* sub, std::intptr_t param) {
    // OnPopupCommand gets only the id, so what it acts on is put into the frame's members first.
    m_pFrame->m_pSelObject = object;
    m_pFrame->m_pSelSubObject = sub;
    m_pFrame->m_nSelParam = param;
    m_pFrame->m_pNotifyWnd = m_pFrame.get();
    m_pFrame->OnPopupCommand(id);
}

void AllWindowsFit::Check(std::initializer_list<Row> rows) {
    CScopedModalHook hook([this](QDialog& dialog) {
        // The file chooser is the toolkit's own.
        if (!qobject_cast<QFileDialog*>(&dialog)) Look(dialog);
        // Hiding and rejecting lets the step that opened the dialog go on without a user.
        dialog.hide();
        return int(QDialog::Rejected);
    });
    for (const Row& row : rows) {
        // Set before the step runs, because Look puts the row's name into its failures and picture
        // names.
        m_strRow = row.window;
        m_nLooked = 0;
        row.open(*this);
        EXPECT_GT(m_nLooked, 0) << row.window << ": the step opened no window";
        QApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, AllWindowsFit, ::testing::Values(1.0, 1.25),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param == 1.0 ? std::string("DefaultFont")
                                                      : std::string("LargerFont");
                         });
