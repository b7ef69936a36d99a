/*
 * Plays a battle file event by event: the state lives in m_Replay, and this dialog advances it and
 * shows the outcome. Timer ticks and the Step button both end in ReadEvent, which applies one
 * event and then refreshes the panels, the counters and the field picture, or opens the result
 * when no event is left. The enabled state of the buttons is also the run's state, since OnTimer
 * looks at Run and Stop to decide whether to go on. A file must be opened first, and OnInitDialog
 * then makes the panels and loads the battle before the dialog runs.
 */
#include "ui/battle/CDlgGroundBattle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/battle/BattlePictures.h"
#include "ui/battle/CDlgBattleWarrior.h"
#include "ui/battle/CDlgGroundBattleResult.h"
#include "ui/frame/CMainFrame.h"
#include "ui/pictures/CPictureTarget.h"
#include "ui/pictures/CScreenBuffer.h"

namespace {

// The desktop colour behind the fighters.
const QColor kFieldColour(0, 128, 128);

// The marks of a shot and of a blow over the actor and over the target.
int ActorMark(char type) {
    // Type '1' gives 96 here and 144 over the target; the other type ComposeField marks, '2',
    // gives 0 and 48.
    return type == '1' ? 96 : 0;
}
int TargetMark(char type) {
    return type == '1' ? 144 : 48;
}

}  // namespace

// The field picture, shown only from its own paint.
class CBattleFieldView : public QWidget {
public:
    explicit CBattleFieldView(QWidget* parent) : QWidget(parent), m_Target(this) {
        setFixedSize(CBattleReplay::kFieldWidth, CBattleReplay::kFieldHeight);
    }
    CPictureTarget& Target() { return m_Target; }

protected:
    // Painting only presents what m_Target holds, so a repaint by the window system does not
    // compose the field again.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_Target.Present(painter, rect());
    }

private:
    CPictureTarget m_Target;
};

CDlgGroundBattle::CDlgGroundBattle(QWidget* parent)
    : QDialog(parent), m_Field(CBattleReplay::kFieldWidth, CBattleReplay::kFieldHeight) {
    setWindowTitle("  GroundBattle");
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // Single shot, so OnTimer starts each wait itself after its event has been handled, and ticks
    // can't pile up behind a slow one.
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, [this] { OnTimer(); });

    auto* battle = new QGroupBox("Battle", this);
    auto* battleLayout = new QVBoxLayout(battle);
    m_pFieldView = new CBattleFieldView(battle);
    m_pFieldView->setObjectName("field");
    battleLayout->addWidget(m_pFieldView);

    auto* sides = new QGridLayout;
    const char* const rows[] = {"Warriors", "Civilians", "Prisoners", "Casualties"};
    const char* const sideNames[] = {"left", "right"};
    for (int side = 0; side < 2; ++side) {
        // Each side takes two grid columns, caption and value: left 0 and 1, right 2 and 3.
        const int column = side * 2;
        m_pNames[side] = new QLabel(this);
        m_pNames[side]->setObjectName(QString(sideNames[side]) + "Name");
        sides->addWidget(m_pNames[side], 0, column, 1, 2);
        sides->addWidget(new QLabel("Battle Order", this), 1, column);
        m_pOrders[side] = new QLabel(this);
        m_pOrders[side]->setObjectName(QString(sideNames[side]) + "Order");
        sides->addWidget(m_pOrders[side], 1, column + 1);
        for (int row = 0; row < 4; ++row) {
            sides->addWidget(new QLabel(rows[row], this), row + 2, column);
            m_pCounters[side][row] = new QLabel("0", this);
            m_pCounters[side][row]->setObjectName(QString(sideNames[side]) + rows[row]);
            sides->addWidget(m_pCounters[side][row], row + 2, column + 1);
        }
    }

    m_pInterval = new QLineEdit(QString::number(m_nInterval), this);
    m_pInterval->setObjectName("interval");
    // Only digits can be typed, but an empty text passes as well; that and the range are left to
    // ValidateInterval.
    m_pInterval->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_pInterval));
    m_pInterval->setMaximumWidth(60);
    connect(m_pInterval, &QLineEdit::editingFinished, this, [this] { ValidateInterval(); });
    auto button = [this](const char* text, const char* name, void (CDlgGroundBattle::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the interval
        // field would then press one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    m_pStart = button("Start", "start", &CDlgGroundBattle::OnStart);
    m_pRun = button("Run", "run", &CDlgGroundBattle::OnRun);
    m_pStep = button("Step", "step", &CDlgGroundBattle::OnStep);
    m_pStop = button("Stop", "stop", &CDlgGroundBattle::OnStop);
    m_pResult = button("Result", "result", &CDlgGroundBattle::OnResult);
    // The state of a loaded battle that is not running. Result is not among the four and stays
    // enabled throughout.
    SetButtons(false, true, true, false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pInterval);
    for (QPushButton* b : {m_pStart, m_pRun, m_pStep, m_pStop, m_pResult}) bottom->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(battle);
    layout->addLayout(sides);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CDlgGroundBattle::~CDlgGroundBattle() {
    m_Timer.stop();
    m_Replay.CloseBattleFile();
}

// True means only that the bytes could be read. A file whose content is refused still opens the
// dialog, with Run and Step disabled by ReInitDialog.
bool CDlgGroundBattle::ShowBattle(const std::filesystem::path& path, QWidget* parent) {
    CDlgGroundBattle dialog(parent);
    if (!dialog.OpenBattleFile(path)) return false;
    dialog.DoModal();
    return true;
}

int CDlgGroundBattle::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

// Meant to run once per dialog, as each call makes two new panels. They must exist before
// UpdatePanels, which passes over a missing one.
void CDlgGroundBattle::OnInitDialog() {
    // The panels are the replay's own tool windows and go with it.
    m_pPanelA = new CDlgBattleWarrior(this);
    m_pPanelB = new CDlgBattleWarrior(this);
    m_pPanelA->setObjectName("panelA");
    m_pPanelB->setObjectName("panelB");
    ReInitDialog();
    UpdatePanels();
    WriteControls();
}

// Rewinds to the first event by loading the battle again. The field is composed on failure too,
// which clears the old picture; the window title then stays as it was.
bool CDlgGroundBattle::ReInitDialog() {
    const bool loaded = m_Replay.ReInitDialog();
    if (loaded) {
        setWindowTitle(ToQString(m_Replay.Caption()));
    } else {
        // Nothing to play: only Start (which tries again) and Result remain.
        m_pRun->setEnabled(false);
        m_pStep->setEnabled(false);
    }
    ComposeField();
    return loaded;
}

void CDlgGroundBattle::SetButtons(bool start, bool run, bool step, bool stop) {
    m_pStart->setEnabled(start);
    m_pRun->setEnabled(run);
    m_pStep->setEnabled(step);
    m_pStop->setEnabled(stop);
}

void CDlgGroundBattle::OnStart() {
    m_Timer.stop();
    // Set before ReInitDialog, which switches Run and Step off again when the load fails; the
    // other way round they would stay enabled with nothing to play.
    SetButtons(false, true, true, true);
    ReInitDialog();
    UpdatePanels();
    WriteControls();
}

// The first event comes after one full interval, not at once. Disabling Run is what keeps OnTimer
// going.
void CDlgGroundBattle::OnRun() {
    if (!ValidateInterval()) return;
    SetButtons(true, false, true, true);
    m_Timer.start(m_nInterval);
}

void CDlgGroundBattle::OnStep() {
    // A step while running stops the run first, so Run is offered again.
    if (m_Timer.isActive()) SetButtons(true, true, true, false);
    m_Timer.stop();
    ReadEvent();
}

// Enabling Run and disabling Stop is the sign OnTimer reads as stopped. The position in the battle
// is kept, so Run or Step goes on from there.
void CDlgGroundBattle::OnStop() {
    m_Timer.stop();
    SetButtons(true, true, true, false);
}

// ReadEvent may reach the end and show the result before it returns. OnResult has disabled Stop by
// then, so the check below leaves the timer off. Restarting with m_nInterval here also lets an
// interval changed during a run take effect from the next wait.
void CDlgGroundBattle::OnTimer() {
    m_Timer.stop();
    ReadEvent();
    if (m_pRun->isEnabled() || !m_pStop->isEnabled()) return;  // ended or stopped meanwhile
    m_Timer.start(m_nInterval);
}

// Only an applied event changes what is shown. At the end the last event stays on the field behind
// the result.
void CDlgGroundBattle::ReadEvent() {
    switch (m_Replay.ReadNextEvent()) {
        case CBattleReplay::ReadResult::End:
            OnResult();
            return;
        case CBattleReplay::ReadResult::Failed:
            return;
        case CBattleReplay::ReadResult::Applied:
            break;
    }
    UpdatePanels();
    WriteControls();
    ComposeField();
}

// Reached at the end of the battle or from the Result button at any time. Pressed in mid-battle it
// ends the run as well: Run and Step stay off until Start loads the battle again. The timer is
// stopped before the dialog opens, or ticks would go on reading events behind it.
void CDlgGroundBattle::OnResult() {
    SetButtons(true, false, false, false);
    m_Timer.stop();
    CDlgGroundBattleResult result(m_Replay.GetResultTexts(false), this);
    result.DoModal();
}

void CDlgGroundBattle::ShowSimulationResult() {
    CDlgGroundBattleResult result(m_Replay.GetResultTexts(true), parentWidget());
    result.DoModal();
}

// Leaves the timer and the buttons alone, so an event from outside does not start or stop a run.
void CDlgGroundBattle::OnBattleEvent(const BattleEvent& event) {
    m_Replay.CompleteBattleEvent(event);
    UpdatePanels();
    WriteControls();
    ComposeField();
}

void CDlgGroundBattle::OnBattleEnd() {
    platform::ShowMessage("EndBattle");
}

// A battle event message carries a pointer in its LParam, and this dialog takes ownership: the
// event is deleted after it has been applied. The sender must create it with new and not touch it
// after posting. A null pointer is accepted and does nothing.
bool CDlgGroundBattle::event(QEvent* e) {
    if (const CUserMessageEvent* message = AsUserMessage(e, UWM_BATTLE_EVENT)) {
        // The sender hands over an event of its own making.
        std::unique_ptr<BattleEvent> battleEvent(reinterpret_cast<BattleEvent*>(message->LParam()));
        if (battleEvent) OnBattleEvent(*battleEvent);
        return true;
    }
    if (IsUserMessage(e, UWM_BATTLE_END)) {
        OnBattleEnd();
        return true;
    }
    return QDialog::event(e);
}

// An empty text or a number too large for int fails the conversion, and 0 or 1001 fails the range;
// 1 and 1000 pass. On failure m_nInterval keeps its last good value and the field gets the focus
// with its text selected.
bool CDlgGroundBattle::ValidateInterval() {
    bool ok = false;
    const int value = m_pInterval->text().toInt(&ok);
    if (ok && value >= 1 && value <= 1000) {
        m_nInterval = value;
        return true;
    }
    platform::ShowMessage("Please enter an integer between 1 and 1000.", {}, platform::MbButtons::Ok,
                          platform::MbIcon::Warning);
    m_pInterval->setFocus();
    m_pInterval->selectAll();
    return false;
}

// A QPointer turns null when its panel is deleted, and both are null before OnInitDialog, so each
// is checked.
void CDlgGroundBattle::UpdatePanels() {
    if (m_pPanelA) {
        m_pPanelA->SetFighter(m_Replay.PanelA());
        m_pPanelA->UpdateWarrior();
    }
    if (m_pPanelB) {
        m_pPanelB->SetFighter(m_Replay.PanelB());
        m_pPanelB->UpdateWarrior();
    }
}

void CDlgGroundBattle::WriteControls() {
    // Index 0 is the left column, side B, and index 1 the right, side A, as in the constructor's
    // sideNames. The four values below must keep the order of its rows array, since only the
    // position ties a number to its caption.
    const CBattleReplay::Counters* counters[2] = {&m_Replay.Left(), &m_Replay.Right()};
    m_pNames[0]->setText(ToQString(m_Replay.LeftName()));
    m_pNames[1]->setText(ToQString(m_Replay.RightName()));
    m_pOrders[0]->setText(ToQString(m_Replay.LeftOrder()));
    m_pOrders[1]->setText(ToQString(m_Replay.RightOrder()));
    for (int side = 0; side < 2; ++side) {
        const std::int32_t values[] = {counters[side]->m_nWarriors, counters[side]->m_nCivilians,
                                       counters[side]->m_nPrisoners, counters[side]->m_nCasualties};
        for (int row = 0; row < 4; ++row) m_pCounters[side][row]->setText(QString::number(values[row]));
    }
}

// m_nX is the middle of the fighter's cell and m_nY its top, so half a cell width is taken off x
// only.
void CDlgGroundBattle::DrawFighter(QPainter& painter, const CBattleReplay::BattleFighter& fighter) const {
    BattlePictures::DrawFighter(painter, {fighter.m_nX - BattlePictures::kCellWidth / 2, fighter.m_nY}, fighter,
                                BattlePictures::Rules::Field);
}

// Draws from back to front: background, bonuses, fighters on the field, then the current event's
// actor and target with their marks, and the numbers last. Whatever changes the replay has to call
// this afterwards, because the view shows only the finished picture.
void CDlgGroundBattle::ComposeField() {
    QImage& image = m_Field.Image();
    image.fill(kFieldColour);
    QPainter painter(&image);
    painter.setFont(font());
    const BattleHeader& header = m_Replay.Header();
    if (m_Replay.IsLoaded()) {
        painter.setPen(Qt::black);
        const QFontMetrics metrics(font());
        // drawText takes a baseline, so adding the ascent puts the top of the text at 231, level
        // with the icons. Side B's bonus stands on the left and side A's on the right, like the
        // counters.
        painter.drawText(QPoint(36, 231 + metrics.ascent()), QString("+%1").arg(unsigned(header.m_nBonusB)));
        painter.drawText(QPoint(294, 231 + metrics.ascent()), QString("+%1").arg(unsigned(header.m_nBonusA)));
        BattlePictures::DrawIcon(painter, {79, 231}, 70);
        BattlePictures::DrawIcon(painter, {251, 231}, 70);
    }
    for (const auto& fighter : m_Replay.Fighters())
        if (fighter->m_nState == CBattleReplay::BattleFighter::kOnField) DrawFighter(painter, *fighter);

    const char type = m_Replay.CurrentEvent().m_cType;
    const CBattleReplay::BattleFighter* actor = m_Replay.CurrentActor();
    const CBattleReplay::BattleFighter* target = m_Replay.CurrentTarget();
    // Wider than the on-field test above: a fighter that is destroyed, captured or gone is still
    // drawn while it is part of the current event, so the event that removed it can be seen. It
    // disappears once neither actor nor target.
    auto placed = [](const CBattleReplay::BattleFighter* f) {
        return f && f->m_nState != CBattleReplay::BattleFighter::kNonCombatant;
    };
    auto topLeft = [](const CBattleReplay::BattleFighter& f) {
        return QPoint(f.m_nX - BattlePictures::kCellWidth / 2, f.m_nY);
    };
    // Type 0 stands for no event to show. Types other than '1' and '2' bring their fighters to the
    // front but add no mark or number.
    if (type != 0) {
        const bool blow = type == '1' || type == '2';
        if (placed(actor)) {
            DrawFighter(painter, *actor);
            if (blow) BattlePictures::DrawMark(painter, topLeft(*actor), ActorMark(type));
        }
        if (placed(target)) {
            DrawFighter(painter, *target);
            if (blow) BattlePictures::DrawMark(painter, topLeft(*target), TargetMark(type));
        }
        painter.setPen(QColor(255, 0, 0));
        const int ascent = QFontMetrics(font()).ascent();
        // With type '2' both fighters show their last change, with type '1' only the target.
        if (type == '2' && placed(actor))
            painter.drawText(QPoint(actor->m_nX - 6, actor->m_nY + ascent), QString::number(actor->m_nLastChange));
        if (blow && placed(target))
            painter.drawText(QPoint(target->m_nX - 6, target->m_nY + ascent), QString::number(target->m_nLastChange));
    }
    // The painter has to let go of the image before the buffer is passed on to the view.
    painter.end();
    m_Field.Changed();
    CScreenBuffer().Show(false, &m_pFieldView->Target(), 0, 0, &m_Field, m_Field.Width(), m_Field.Height());
}

// Stacks the panels at the replay's left edge, A below its middle and B above. With a frame top of
// 100 and height of 600 the middle is 400, so panels 200 high start at 400 and 200.
void CDlgGroundBattle::PlacePanels() {
    const QRect frame = frameGeometry();
    int leftLimit = 0;
    if (auto* main = Reg().m_pMainFrame) leftLimit = static_cast<QWidget*>(main)->frameGeometry().left();
    const int middle = frame.top() + frame.height() / 2;
    auto place = [&](CDlgBattleWarrior* panel, bool below) {
        if (!panel) return;
        const QSize size = panel->frameGeometry().size();
        // The panels do not go further left than the main window and cover part of the replay
        // instead: with the replay at 300, a panel 180 wide would start at 120, but a main window
        // at 150 moves it to 150.
        const int left = std::max(leftLimit, frame.left() - size.width());
        panel->move(left, below ? middle : middle - size.height());
        panel->show();
        panel->raise();
        panel->UpdateWarrior();
    };
    QWindow* window = windowHandle();
    // Before the replay is on the screen nothing is placed; eventFilter calls again when the
    // window is exposed.
    if (!window || !window->isExposed()) return;
    place(m_pPanelA, true);
    place(m_pPanelB, false);
}

void CDlgGroundBattle::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    PlacePanels();
}

void CDlgGroundBattle::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The panels show once the replay is on the screen: a window manager
    // stacks a tool window shown before its owner below the main window.
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    PlacePanels();
}

// Only watches: the base class's answer is returned, so the expose event still reaches the window.
// Expose is also sent when a window stops being visible, which PlacePanels sorts out itself.
bool CDlgGroundBattle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) PlacePanels();
    return QDialog::eventFilter(watched, event);
}

// The panels are windows of their own and are hidden explicitly here. Stopping the timer keeps a
// closed replay from reading on and opening its result.
void CDlgGroundBattle::hideEvent(QHideEvent* event) {
    m_Timer.stop();
    if (m_pPanelA) m_pPanelA->hide();
    if (m_pPanelB) m_pPanelB->hide();
    QDialog::hideEvent(event);
}
