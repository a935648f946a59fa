/*
 * Shows and edits the memo of one customer. A customer found in fbCust makes Proc_Load fill and
 * unlock the text box, and a miss empties and locks it. m_changed marks typing since the last load
 * or save, while m_loading keeps the form's own writes to the box from setting that mark. save
 * clears m_changed once a row was stored, and closeEvent asks about saving as long as it is set.
 */
#include "master/customers/FrmCust_memo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/FindBoxList.h"
#include "controls/ucFindBox.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadListSetup.h"
#include "master/customers/CustomerMemo.h"
#include "master/customers/FrmCust_memoFind.h"
#include "services/ServiceSql.h"

FrmCust_memo::FrmCust_memo(QWidget* parent)
    : FormWindow(FormSpec{QStringLiteral("FrmCust_memo"), QStringLiteral("거래처별 메모"), {}, {}}, parent) {
    auto* pnlTop = frame().named(new QWidget(this), QStringLiteral("pnlTop"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(new QLabel(QStringLiteral("거래처:"), pnlTop));
    fbCust = frame().named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    fbCust->setCodeShow(false);
    fbCust->setAutoTab(false);
    top->addWidget(fbCust, 1);
    btnSave = commandButton(QStringLiteral("저장 F2"), QStringLiteral("btnSave"), pnlTop);
    btnFind = commandButton(QStringLiteral("검색 F5"), QStringLiteral("btnFind"), pnlTop);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    for (QPushButton* b : {btnSave, btnFind, btnClose}) top->addWidget(b);
    Text1 = frame().named(new QPlainTextEdit(this), QStringLiteral("Text1"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(pnlTop);
    root->addWidget(Text1, 1);
    resize(420, 333);  // 5000 twips high, a little wider for the buttons
    // No customer is chosen yet, so there is nothing a memo could be saved under. Proc_Load and a
    // hit picked in findMemos unlock the text.
    setLocked(true);
    fbCust->setText(QString());
    frame().loadLayout();

    // textChanged also fires for setPlainText and clear. Code that fills the box itself therefore
    // raises m_loading around the write; otherwise a memo just loaded would count as edited and
    // closing would ask to save it.
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading) m_changed = true;
    });
    connect(fbCust, &ucFindBox::afterFind, this, [this](bool found) {
        if (found) {
            Proc_Load();
            Text1->setFocus();
        } else {
            m_loading = true;
            Text1->clear();
            m_loading = false;
            setLocked(true);
            m_changed = false;
        }
    });
    connect(btnSave, &QPushButton::clicked, this, [this] { save(); });
    connect(btnFind, &QPushButton::clicked, this, [this] { findMemos(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    Text1->installEventFilter(this);
    addWindowKey(this, QKeySequence(Qt::Key_F2), [this] { save(); });
    addWindowKey(this, QKeySequence(Qt::Key_F5), [this] { findMemos(); });
    addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { close(); });
}

FrmCust_memo::~FrmCust_memo() = default;

void FrmCust_memo::setLocked(bool locked) { Text1->setReadOnly(locked); }

bool FrmCust_memo::Proc_Load() {
    QString memo;
    try {
        memo = CustomerMemo(mainDb()).load(fbCust->code());
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    m_loading = true;
    Text1->setPlainText(memo);
    m_loading = false;
    // m_loading stops only new marks. One left by earlier typing has to be cleared here, after the
    // text is replaced.
    m_changed = false;
    setLocked(false);
    return true;
}

// A database error is shown and leaves changedRows at 0, so it ends in the same warning as a save
// that touched no row. closeEvent reads m_changed afterwards to learn the outcome, so a path that
// stores nothing must not clear it.
void FrmCust_memo::save() {
    const QString code = fbCust->code();
    if (code.isEmpty()) {
        msgInfo(QStringLiteral("거래처가 선택되지 않았습니다."));
        fbCust->txtName()->setFocus();
        return;
    }
    int changedRows = 0;
    try {
        changedRows = CustomerMemo(mainDb()).save(code, Text1->toPlainText());
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    if (changedRows <= 0) {
        // Nothing stored: the text stays marked, so closing still asks.
        msgWarn(QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."));
        return;
    }
    m_changed = false;
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    // Blanks and line breaks alone count as no memo: a text of two spaces trims to nothing and is
    // announced with false.
    emit memoSaved(code, !Text1->toPlainText().trimmed().isEmpty());
}

void FrmCust_memo::findMemos() {
    const QString word =
        QInputDialog::getText(this, QStringLiteral("메모검색"),
                              QStringLiteral("검색할 메모 내용을 입력하세요.\r\n모든 거래처를 대상으로 "
                                             "검색합니다.\r\n전체메모 조회는 *를 입력하세요."),
                              QLineEdit::Normal, QStringLiteral("*"));
    // Cancelling the input box gives an empty string, so cancelling and entering blanks both end
    // here. Any other word goes to the search untrimmed.
    if (word.trimmed().isEmpty()) return;
    QList<MemoHit> hits;
    try {
        hits = CustomerMemo(mainDb()).find(word);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return;
    }
    if (hits.isEmpty()) {
        msgInfo(word == QLatin1String("*") ? QStringLiteral("메모가 기록된 거래처가 없습니다.")
                                           : QStringLiteral("검색어에 해당하는 메모를 찾을 수 없습니다."));
        return;
    }
    auto list = std::make_unique<FrmCust_memoFind>();
    for (const MemoHit& h : hits) list->addLine(memoFindLine(h));
    showModalOver(list.get(), this);
    const QString chosen = list->Result();
    if (chosen.isEmpty()) return;
    // The dialog returns just a code, so it is matched against the hits still held here, and the
    // note comes from the hit without a second query.
    for (const MemoHit& h : hits)
        if (h.code == chosen) {
            // save takes the code from fbCust, so the box must name the same customer as the note
            // shown below it.
            fbCust->FindName(h.code);
            m_loading = true;
            Text1->setPlainText(h.note);
            m_loading = false;
            m_changed = false;
            setLocked(false);
            return;
        }
    msgInfo(QStringLiteral("메모를 찾을 수 없습니다."));
}

// A locked Text1 would swallow typing without a word, so a printable key brings a message and
// moves the focus to the customer box. Keys without printable text, such as the arrows or Ctrl+C,
// pass through, so a locked text can still be scrolled and copied.
bool FrmCust_memo::eventFilter(QObject* o, QEvent* e) {
    if (o == Text1 && e->type() == QEvent::KeyPress && Text1->isReadOnly()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            msgInfo(QStringLiteral("거래처를 먼저 입력하세요."));
            fbCust->txtName()->setFocus();
            return true;
        }
    }
    return FormWindow::eventFilter(o, e);
}

// Yes saves first and closes only if that worked, No closes and drops the edits, Cancel keeps the
// window open.
void FrmCust_memo::closeEvent(QCloseEvent* e) {
    if (m_changed) {
        const int answer =
            msgAskYesNoCancel(QStringLiteral("변경된 내용이 저장되지 않았습니다. 지금 저장하시겠습니까?"));
        if (answer == MsgCancel) {
            e->ignore();
            return;
        }
        if (answer == MsgYes) {
            save();
            if (m_changed) {  // the save failed: keep the window and the text
                e->ignore();
                return;
            }
        }
    }
    FormWindow::closeEvent(e);
}
