/*
 * Searches the zip-code database by the typed word, lists the rows and keeps the chosen postal
 * code and address for the caller. The constructor opens the database; InitForm then either
 * settles a single match without the window or leaves the choice to the user. m_rows and the grid
 * are filled and emptied together, so grid row n is m_rows[n - 1]. The upgrade closes the
 * database, lets a worker thread replace the file while this thread handles events, and opens it
 * again.
 */
#include "master/customers/frmZipcode.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>

#include "common/CrLf.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/ControlChars.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "master/customers/ZipcodeRefresh.h"

namespace {
QString missingText(const QString& path) {
    return QStringLiteral("우편번호 DB를 찾을 수 없습니다.") + kCrLf + path;
}
}  // namespace

frmZipcode::frmZipcode(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmZipcode"));
    setWindowTitle(QStringLiteral("우편번호 검색"));
    pnlLabel = new QLabel(QStringLiteral("읍/면/동"), this);
    txtInput = new QLineEdit(this);
    dropControlChars(txtInput);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    Label1 = new QLabel(QStringLiteral("(읍/면/동을 입력하세요.)"), this);
    lblState = new QLabel(this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    spList = new SpreadGrid(this);
    spList->setObjectName(QStringLiteral("spList"));
    btnSel = new QPushButton(QStringLiteral("선택 &S"), this);
    btnClose = new QPushButton(QStringLiteral("닫기 &C"), this);
    btnDBUpdate = new QPushButton(QStringLiteral("최신 우편번호 업그레이드"), this);
    btnSel->setObjectName(QStringLiteral("btnSel"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnDBUpdate->setObjectName(QStringLiteral("btnDBUpdate"));
    // Without this, Enter in the dialog could press a button instead of searching or choosing.
    // Click focus keeps the Tab key out of the buttons.
    for (QPushButton* b : {btnSel, btnClose, btnDBUpdate}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::ClickFocus);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(pnlLabel);
    top->addWidget(txtInput, 1);
    top->addWidget(Label1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btnDBUpdate);
    bottom->addStretch();
    bottom->addWidget(btnSel);
    bottom->addWidget(btnClose);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(lblState);
    root->addWidget(spList, 1);
    root->addLayout(bottom);
    resize(620, 420);

    commonSpreadDesign(*spList, true, true, false, true, false);
    setSpreadColumns(*spList,
                     {{"우편번호", 8}, {"시/도", 10}, {"구/군", 10.37}, {"동/면", 22.5}, {"번지", 13.62}});
    spList->setOddEvenRowColor(Qt::white, Qt::black, QColor(245, 245, 245), Qt::black);
    spList->viewport()->setCursor(Qt::ArrowCursor);

    connect(btnSel, &QPushButton::clicked, this, [this] { choose(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnDBUpdate, &QPushButton::clicked, this, [this] { updateDatabase(); });
    connectRowChoice(this, *spList, [this] { choose(); });
    txtInput->installEventFilter(this);
    addWindowKey(this, QKeySequence(Qt::Key_F3), [this] { txtInput->setFocus(); });
    addWindowKey(this, QKeySequence(Qt::Key_F5), [this] { search(); });
    openDatabase();
}

// A missing file is an expected state and is told in the red label alone; a file that is there but
// does not open also raises a message box. In both cases the window stays usable, so the upgrade
// can be started from it.
void frmZipcode::openDatabase() {
    const QString path = ZipcodeDb::defaultPath();
    QString why;
    if (m_db.open(path, &why)) {
        lblState->clear();
        lblState->hide();
        return;
    }
    if (why.isEmpty()) {
        lblState->setText(
            QStringLiteral("우편번호 DB를 찾을 수 없습니다. [최신 우편번호 업그레이드]로 받으세요."));
    } else {
        msgWarn(QStringLiteral("DB 연결 실패") + kCrLf + why, QStringLiteral("오류"));
        lblState->setText(
            QStringLiteral("우편번호 DB를 열 수 없습니다. [최신 우편번호 업그레이드]로 다시 받으세요."));
    }
    lblState->show();
}

// With one match, takeRow fills Post and Addr here and 1 tells the caller to read them at once. A
// failed query leaves m_rows empty and so counts as 0, like no match.
int frmZipcode::InitForm(const QString& sData) {
    if (sData.isEmpty() || !m_db.isOpen()) {
        txtInput->setText(sData);
        return 2;
    }
    txtInput->setText(sData);
    RefreshSheet();
    if (m_rows.isEmpty()) return 0;
    if (m_rows.size() >= 2) return 2;
    if (takeRow(1)) return 1;
    msgInfo(QStringLiteral("데이터에 문제가 있어 우편번호를 찾을 수 없습니다."));
    return 0;
}

void frmZipcode::RefreshSheet() {
    // Both lists are emptied before the query. If it throws, no row of the former search can be
    // chosen.
    m_rows.clear();
    spList->setMaxRows(0);
    try {
        m_rows = m_db.search(txtInput->text());
    } catch (const DbError& e) {
        msgInfo(e.message(),
                e.kind() == DbError::Kind::Other ? QStringLiteral("ERROR") : QStringLiteral("MDB 오류"));
        return;
    }
    spList->setRedraw(false);
    spList->setMaxRows(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const ZipcodeRow& r = m_rows[i];
        const QString cells[] = {r.zipcode, r.sido, r.gugun, r.dong, r.bunji};
        for (int c = 0; c < 5; ++c) spList->setText(c + 1, i + 1, cells[c]);
    }
    spList->setRedraw(true);
    if (!m_rows.isEmpty()) spList->setActiveCell(1, 1);
}

void frmZipcode::search() {
    if (txtInput->text().isEmpty()) {
        msgInfo(QStringLiteral("검색어를 입력하세요."));
        return;
    }
    if (!m_db.isOpen()) {
        msgInfo(missingText(ZipcodeDb::defaultPath()));
        return;
    }
    RefreshSheet();
    if (!m_rows.isEmpty()) {
        spList->setFocus();
        return;
    }
    msgInfo(QStringLiteral("'") + txtInput->text() + QStringLiteral("' 를 찾을 수 없습니다."));
    txtInput->setFocus();
}

// Rows count from 1, as in the grid; 0 means no active row. m_post and m_addr are set together at
// the end, so a refused row leaves an earlier answer as it was.
bool frmZipcode::takeRow(int row) {
    if (row <= 0 || row > m_rows.size()) return false;
    const ZipcodeRow& r = m_rows[row - 1];
    if (r.zipcode.isEmpty()) return false;
    m_post = zipPost(r.zipcode);
    m_addr = zipAddr(r);
    return true;
}

void frmZipcode::choose() {
    if (takeRow(spList->activeRow()))
        close();
    else
        msgInfo(QStringLiteral("리스트에서 선택하세요."));
}

void frmZipcode::updateDatabase() {
    const ZipRefreshRequest request = zipRefreshRequestFromSettings(ZipcodeDb::defaultPath());
    if (request.url.isEmpty()) {
        msgInfo(zipRefreshNoAddressText());
        return;
    }
    if (msgAsk(QStringLiteral("정말 최신 우편번호로 업그레이드 하시겠습니까?") + kCrLf + kCrLf +
               QStringLiteral("컴퓨터환경에 따라 수분의 시간이 소요될수 있으며,") + kCrLf +
               QStringLiteral("업그레이드 도중 다른작업은 할 수 없습니다.")) != MsgYes)
        return;
    // The list belongs to the file about to be replaced, and an open connection would keep that
    // old file in use. After this point openDatabase has to run again on every path.
    m_rows.clear();
    spList->setMaxRows(0);
    m_db.close();

    QProgressDialog progress(QStringLiteral("최신 우편번호를 받는 중입니다..."), QStringLiteral("취소"), 0, 0,
                             this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Set by this thread and read by the worker in the progress callback, hence atomic.
    std::atomic<bool> cancelled{false};
    connect(&progress, &QProgressDialog::canceled, this, [&cancelled] { cancelled = true; });
    ZipRefreshRequest r = request;
    r.progress = [&](qint64 done, qint64 total) {
        // The callback runs on the worker thread, but widgets may be touched on the GUI thread
        // alone, so the update is queued there. done and total are captured by value because the
        // callback has returned by then. Counting in KB keeps the values within int: 3,145,728
        // bytes show as 3072. A total of 0 leaves the range empty, which Qt shows as a busy bar.
        QMetaObject::invokeMethod(&progress, [&progress, done, total] {
            progress.setMaximum(int(total / 1024));
            progress.setValue(int(done / 1024));
        });
        return !cancelled.load();
    };
    ZipRefreshResult result;
    QEventLoop loop;
    QThread* worker = QThread::create([&] { result = refreshZipcodeDb(r); });
    // The signal is queued to this thread, so a worker that ends before exec starts still ends the
    // loop.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    setEnabled(false);
    worker->start();
    loop.exec();
    // finished is emitted shortly before the thread really ends. Waiting makes the delete legal
    // and the worker's write to result visible here.
    worker->wait();
    delete worker;
    setEnabled(true);
    progress.close();

    // Runs after a failure too: the old file is then still in place and can be searched again.
    openDatabase();
    msgPlain(result.message);
}

bool frmZipcode::eventFilter(QObject* o, QEvent* e) {
    if (o == txtInput && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            // The key is consumed, so the dialog does not handle Enter a second time.
            return true;
        }
    }
    // Queued, because the mouse click that brings the focus sets the cursor after this event and
    // would undo an immediate selection.
    if (o == txtInput && e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtInput, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(o, e);
}

// On each activation the focus goes to the list if it has rows, so Enter can choose at once,
// otherwise to the search word.
void frmZipcode::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (spList->maxRows() > 0)
        spList->setFocus();
    else
        txtInput->setFocus();
}
