#include "tools/FrmTool_LockMon.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "services/MonthClosing.h"
#include "tools/ToolWindows.h"

namespace {
const QString kForm = QStringLiteral("Form FrmTool_LockMon");

monthbase::LotCosting lotCosting() { return {appState().options.priceDecimals()}; }
}  // namespace

FrmTool_LockMon::FrmTool_LockMon(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmTool_LockMon"));
    setWindowTitle(QStringLiteral("월 마감"));

    auto* pnlLabel = new QLabel(QStringLiteral("마감년월"), this);
    pnlLabel->setObjectName(QStringLiteral("pnlLabel"));
    pnlLabel->setFrameShape(QFrame::Panel);
    htYear = new HCText(this);
    htYear->setObjectName(QStringLiteral("htYear"));
    htYear->setAcceptType(AcceptNumber);
    htYear->setMaxLength(4);
    htMon = new HCText(this);
    htMon->setObjectName(QStringLiteral("htMon"));
    htMon->setAcceptType(AcceptNumber);
    htMon->setMaxLength(2);
    udLimit = new QSpinBox(this);
    udLimit->setObjectName(QStringLiteral("udLimit"));
    udLimit->setRange(1, 12);
    udLimit->setFixedWidth(18);
    btnLock = new QPushButton(QStringLiteral("마감시작"), this);
    btnLock->setObjectName(QStringLiteral("btnLock"));
    btnUnLock = new QPushButton(QStringLiteral("마감해제"), this);
    btnUnLock->setObjectName(QStringLiteral("btnUnLock"));
    btnClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto* entry = new QGridLayout;
    entry->addWidget(pnlLabel, 0, 0);
    entry->addWidget(htYear, 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("년"), this), 0, 2);
    entry->addWidget(htMon, 0, 3);
    entry->addWidget(udLimit, 0, 4);
    entry->addWidget(new QLabel(QStringLiteral("월"), this), 0, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnLock);
    buttons->addWidget(btnUnLock);
    buttons->addWidget(btnClose);
    auto* root = new QVBoxLayout(this);
    root->addLayout(entry);
    for (const char* note :
         {"- 마감된 월의 전표는 해제하기 전까지는 변경이 불가능합니다.",
          "- 최종적으로 마감할 년월을 입력하면 그 전달도 자동으로 마감처리됩니다.",
          "- 마감을 하지 않아도 문제가 발생하지는 않습니다. 단, 마감을 하면 처리속도가 빨라집니다."})
        root->addWidget(new QLabel(QString::fromUtf8(note), this));
    root->addLayout(buttons);

    connect(htMon, &HCText::change, this, &FrmTool_LockMon::onMonthChanged);
    connect(htMon, &HCText::lostFocus, this, &FrmTool_LockMon::formatMonth);
    connect(udLimit, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_syncing) return;
        htMon->setText(QString::number(v));
        formatMonth();
    });
    connect(btnLock, &QPushButton::clicked, this, &FrmTool_LockMon::lockMonths);
    connect(btnUnLock, &QPushButton::clicked, this, &FrmTool_LockMon::unlockMonths);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    loadForm();
}

void FrmTool_LockMon::loadForm() {
    try {
        m_firstOpenMonth = MonthClosing(mainDb()).firstOpenMonth();
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("Form_Load"), kForm);
        m_firstOpenMonth = monthbase::kOpeningMonth;
    }
    if (m_firstOpenMonth == monthbase::kOpeningMonth) {
        const QDate today = QDate::currentDate();
        htYear->setText(today.toString(QStringLiteral("yyyy")));
        htMon->setText(today.toString(QStringLiteral("MM")));
        btnLock->setEnabled(false);
        btnUnLock->setEnabled(false);
        msgInfo(QStringLiteral("입력된 자료가 하나도 없어, 마감 할 필요가 없습니다."));
        return;
    }
    htYear->setText(m_firstOpenMonth.left(4));
    htMon->setText(m_firstOpenMonth.right(2));
}

QString FrmTool_LockMon::enteredMonth() const {
    bool okY = false, okM = false;
    const int y = htYear->text().trimmed().toInt(&okY), m = htMon->text().trimmed().toInt(&okM);
    if (!okY || !okM || !QDate(y, m, 1).isValid() || y < 1) return QString();
    return QStringLiteral("%1-%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

void FrmTool_LockMon::onMonthChanged() {
    bool ok = false;
    const int m = htMon->text().toInt(&ok);
    if (ok && m >= 1 && m <= 12) {
        m_syncing = true;
        udLimit->setValue(m);
        m_syncing = false;
    }
    const QString month = enteredMonth();
    bool closed = false;
    if (!month.isEmpty()) {
        try {
            closed = MonthClosing(mainDb()).isClosed(QString(month).remove(QLatin1Char('-')));
        } catch (const DbError& e) {
            showTrappedError(e, QStringLiteral("htMon_Change"), kForm);
        }
    }
    btnUnLock->setEnabled(closed);
}

void FrmTool_LockMon::formatMonth() {
    bool ok = false;
    const int m = htMon->text().toInt(&ok);
    if (ok) htMon->setText(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
}

void FrmTool_LockMon::lockMonths() {
    const QString month = enteredMonth();
    if (month.isEmpty()) {
        msgInfo(QStringLiteral("날짜입력이 잘못 되었습니다."));
        htYear->setFocus();
        return;
    }
    if (month < m_firstOpenMonth) {
        msgInfo(QStringLiteral("이미 마감된 년월입니다.\r\n해제후 마감이 가능합니다."));
        return;
    }
    if (month >= QDate::currentDate().toString(QStringLiteral("yyyy-MM"))) {
        msgInfo(QStringLiteral("당월은 마감처리를 할 수 없습니다.\r\n전월까지만 가능합니다."));
        return;
    }
    QProgressDialog progress(QStringLiteral("마감 처리중..."), QStringLiteral("취소"), 0, 1, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    bool done = false;
    try {
        done = MonthClosing(mainDb(), lotCosting())
                   .closeMonths(m_firstOpenMonth, month, [&](int step, int total) {
                       progress.setMaximum(total);
                       progress.setValue(step);
                       QApplication::processEvents();
                       return !progress.wasCanceled();
                   });
    } catch (const DbError& e) {
        progress.close();
        showTrappedError(e, QStringLiteral("btnLock_Click"), kForm);
        return;
    }
    progress.close();
    if (!done) return;
    msgInfo(QStringLiteral("마감작업이 완료 되었습니다."));
    accept();
}

void FrmTool_LockMon::unlockMonths() {
    const QString month = enteredMonth();
    if (month.isEmpty()) {
        msgInfo(QStringLiteral("날짜입력이 잘못되었습니다."));
        return;
    }
    if (msgAsk(month + QStringLiteral("월이후의 모든 마감을 정말로 해제 하시겠습니까?")) != MsgYes) return;
    const QString yyyymm = QString(month).remove(QLatin1Char('-'));
    try {
        MonthClosing closing(mainDb());
        if (!closing.isClosed(yyyymm)) {
            msgInfo(QStringLiteral("해당월은 마감처리가 되어 있지 않습니다."));
            return;
        }
        if (closing.reopen(yyyymm).isEmpty()) return;
        m_firstOpenMonth = month;
        msgInfo(QStringLiteral("마감해제가 완료 되었습니다."));
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("btnUnLock_Click"), kForm);
    }
    btnUnLock->setEnabled(false);
}

void openFrmToolLockMon(QWidget* over) {
    FrmTool_LockMon form(over);
    form.exec();
}
