#include "tools/repair/FrmTool_Repair.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/ShellOpen.h"
#include "tools/repair/RepairPasses.h"
#include "tools/repair/RepairRun.h"

namespace {

constexpr int kLogLimit = 32000;

// The passes' reports shown on the window; events are let through now and then so that the
// window keeps painting (user input waits until the run ends).
class WindowSink : public RepairSink {
public:
    explicit WindowSink(FrmTool_Repair& w) : m_w(w) { m_pump.start(); }
    void addLog(const QString& line) override {
        m_w.AddLog(line);
        pump();
    }
    void stepOverall() override {
        QProgressBar* b = m_w.ProgressBar1[1];
        b->setValue(qMin(b->maximum(), b->value() + 1));
        pump();
    }
    void startCurrent(int maximum) override {
        m_w.ProgressBar1[0]->setRange(0, qMax(0, maximum));
        m_w.ProgressBar1[0]->setValue(0);
    }
    void stepCurrent(int steps) override {
        QProgressBar* b = m_w.ProgressBar1[0];
        b->setValue(qMin(b->maximum(), b->value() + steps));
        pump();
    }
    void setCaption(const QString& caption) override {
        if (m_pump.elapsed() >= 100 || caption == QLatin1String("자료복구")) m_w.setWindowTitle(caption);
        pump();
    }

private:
    void pump() {
        if (m_pump.elapsed() < 100) return;
        m_pump.restart();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    FrmTool_Repair& m_w;
    QElapsedTimer m_pump;
};

}  // namespace

FrmTool_Repair::FrmTool_Repair(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmTool_Repair"));
    setWindowTitle(QStringLiteral("자료복구"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const QString& caption : repair::itemCaptions()) List1->addItem(caption);
    for (int i = 0; i < List1->count(); ++i) List1->item(i)->setSelected(true);
    chkAll = new QCheckBox(QStringLiteral("전체"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    chkAll->setChecked(true);
    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    for (int i = 0; i < 2; ++i) {
        ProgressBar1[i] = new QProgressBar(this);
        ProgressBar1[i]->setObjectName(QStringLiteral("ProgressBar1_%1").arg(i));
        ProgressBar1[i]->setValue(0);
    }
    btnRepair = new QPushButton(QStringLiteral("복구시작"), this);
    btnRepair->setObjectName(QStringLiteral("btnRepair"));
    btnRepair_set = new QPushButton(QStringLiteral("세트복구"), this);
    btnRepair_set->setObjectName(QStringLiteral("btnRepair_set"));
    btnRepair_set->hide();
    btnClose = new QPushButton(QStringLiteral("닫기"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton* b : {btnRepair, btnRepair_set, btnClose}) b->setAutoDefault(false);
    Label1[0] = new QLabel(QStringLiteral("자료복구란?"), this);
    Label1[1] =
        new QLabel(QStringLiteral("자료처리중 정전이나 기타 오류로 인해 잔액등이 일치하지 않는 문제를 "
                                  "자동으로 수정하는 기능입니다."),
                   this);
    Label1[1]->setWordWrap(true);
    QFont bold = Label1[0]->font();
    bold.setBold(true);
    Label1[0]->setFont(bold);

    auto* left = new QVBoxLayout;
    left->addWidget(Label1[0]);
    left->addWidget(Label1[1]);
    left->addWidget(List1, 1);
    left->addWidget(chkAll, 0, Qt::AlignLeft);
    auto* bars = new QGridLayout;
    bars->addWidget(new QLabel(QStringLiteral("현재:"), this), 0, 0);
    bars->addWidget(ProgressBar1[0], 0, 1);
    bars->addWidget(new QLabel(QStringLiteral("전체:"), this), 1, 0);
    bars->addWidget(ProgressBar1[1], 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnRepair_set);
    buttons->addStretch();
    buttons->addWidget(btnRepair);
    buttons->addWidget(btnClose);
    auto* right = new QVBoxLayout;
    right->addWidget(txtLog, 1);
    right->addLayout(bars);
    right->addLayout(buttons);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 2);
    top->addLayout(right, 3);
    resize(720, 440);

    openLogFile = [this](const QString& path) { shellOpen(this, path); };
    connect(chkAll, &QCheckBox::clicked, this, &FrmTool_Repair::chkAllClick);
    connect(btnRepair, &QPushButton::clicked, this, &FrmTool_Repair::btnRepairClick);
    connect(btnRepair_set, &QPushButton::clicked, this, &FrmTool_Repair::btnRepairSetClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

QString FrmTool_Repair::logFilePath() {
    return QDir(appState().programFolder).filePath(QStringLiteral("자료복구Log.txt"));
}

void FrmTool_Repair::appendToLogFile(const QString& text) {
    QFile f(logFilePath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) ||
        f.write((text + QStringLiteral("\r\n")).toUtf8()) < 0)
        msgWarn(QStringLiteral("복구 기록파일에 쓸 수 없습니다.\r\n") +
                QDir::toNativeSeparators(logFilePath()));
}

void FrmTool_Repair::AddLog(const QString& text) {
    if (m_log.size() <= kLogLimit) {
        m_log += text + QStringLiteral("\r\n");
        txtLog->appendPlainText(text);
        return;
    }
    appendToLogFile(m_log);
    m_bLogToFile = true;
    m_log = text + QStringLiteral("\r\n");
    txtLog->setPlainText(text);
}

void FrmTool_Repair::chkAllClick() {
    const bool all = chkAll->isChecked();
    for (int i = 0; i < List1->count(); ++i) List1->item(i)->setSelected(all);
}

QSet<int> FrmTool_Repair::selectedItems() const {
    QSet<int> out;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected()) out.insert(i);
    return out;
}

void FrmTool_Repair::btnRepairClick() {
    if (m_running) return;
    const QSet<int> selected = selectedItems();
    if (selected.isEmpty()) {
        msgInfo(QStringLiteral("복구할 자료가 선택되지 않았습니다."));
        return;
    }
    m_running = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressBar1[1]->setRange(0, repair::overallMaximum(selected));
    ProgressBar1[1]->setValue(0);
    m_bLogToFile = false;
    m_log.clear();
    txtLog->clear();
    WindowSink sink(*this);
    const bool finished = repair::runPasses(sink, selected);
    QApplication::restoreOverrideCursor();
    if (finished) {
        msgInfo(QStringLiteral("검사 및 복구가 완료되었습니다."));
        if (m_bLogToFile) {
            appendToLogFile(m_log);
            openLogFile(logFilePath());
        }
        if (chkAll->isChecked()) repair::storeLastRepairAllDate(QDate::currentDate());
    }
    m_running = false;
}

void FrmTool_Repair::btnRepairSetClick() {
    if (m_running) return;
    m_running = true;
    WindowSink sink(*this);
    repair::runSet(sink);
    m_running = false;
}

void FrmTool_Repair::mousePressEvent(QMouseEvent* e) {
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (e->button() == Qt::RightButton && (e->modifiers() & all) == all) btnRepair_set->show();
    QDialog::mousePressEvent(e);
}

void openFrmToolRepair(QWidget* over) {
    FrmTool_Repair form(over);
    form.exec();
}
