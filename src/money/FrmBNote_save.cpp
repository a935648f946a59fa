/*
 * Collects the fields of one note into a NoteRecord for NoteStore, and fills them from a stored
 * note when editing. SetFormMode has to follow construction: m_mode starts at 0, and the duplicate
 * check, the number lock and the save read it. In mode 2 it goes on to DispRec, which loads the
 * note into the widgets; saveRecord later reads those same widgets, so the screen is the working
 * copy of the note.
 */
#include "money/FrmBNote_save.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/ComboKeys.h"
#include "common/widgets/FormHelpers.h"
#include "controls/DateControls.h"
#include "controls/FieldRows.h"
#include "controls/HCText.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "money/NoteStore.h"
#include "services/ServiceSql.h"

FrmBNote_save::FrmBNote_save(QWidget* parent)
    : FormDialog(FormSpec{QStringLiteral("FrmBNote_save"), QStringLiteral("어음(수표) 추가, 수정"), QString(),
                          QString()},
                 parent) {
    auto text = [this](const QString& name, int bytes) {
        auto* t = frame().named(new HCText(this), name);
        t->setMaxLength(bytes);
        return t;
    };
    htNumber = text(QStringLiteral("htField(0)"), 20);
    htAmount = text(QStringLiteral("htField(1)"), 0);
    htAmount->setAcceptType(1);
    htAmount->setShowSeparate(true);
    htPublisher = text(QStringLiteral("htField(2)"), 30);
    htBackSign = text(QStringLiteral("htField(3)"), 20);
    htMemo = text(QStringLiteral("htField(13)"), 50);
    hdExpire = frame().named(new HCDate(this), QStringLiteral("hdField(0)"));
    hdIssue = frame().named(new HCDate(this), QStringLiteral("hdField(1)"));
    cmbBank = frame().named(new QComboBox(this), QStringLiteral("cmbBank"));
    cmbBank->setEditable(true);
    useComboKeys(cmbBank);
    cboType = frame().named(new QComboBox(this), QStringLiteral("cboType"));
    // The item data, not the position, is the stored type: 당좌 sits at index 1 but carries 2.
    // setKind and saveRecord both go through the data, so the order of the entries does not affect
    // saved notes.
    cboType->addItem(QStringLiteral("어음"), 1);
    cboType->addItem(QStringLiteral("당좌"), 2);
    cboType->addItem(QStringLiteral("가계"), 3);
    // The array index is the side number itself, so chosenSide and setSide map straight between
    // button and part. The receivable button comes first on screen although its index is 1.
    optNoteSubType[1] = frame().named(new QRadioButton(QStringLiteral("수취(받을어음)  &R"), this),
                                      QStringLiteral("optNoteSubType(1)"));
    optNoteSubType[0] = frame().named(new QRadioButton(QStringLiteral("발행(지급어음)  &P"), this),
                                      QStringLiteral("optNoteSubType(0)"));
    btnSave = frame().named(new QPushButton(QStringLiteral("저장 F2"), this), QStringLiteral("btnSave"));
    btnClose = frame().named(new QPushButton(QStringLiteral("닫기 &C"), this), QStringLiteral("btnClose"));
    // Push buttons in a QDialog are auto-default, so Enter in a text field could press one of them
    // and save or close in the middle of an entry.
    for (QPushButton* b : {btnSave, btnClose}) b->setAutoDefault(false);

    FieldRows rows(this, 80);
    rows.row({{QStringLiteral("*어음번호"), {htNumber}}, {QString(), {cboType}}})
        .row({{QStringLiteral("*액 면 가"), {htAmount}}, {QStringLiteral(" 지급은행"), {cmbBank}}})
        .row({{QStringLiteral(" 발 행 인"), {htPublisher}}, {QStringLiteral(" 배 서 인"), {htBackSign}}})
        .row({{QStringLiteral("*만기일자"), {hdExpire, stretch}},
              {QStringLiteral("*발행일자"), {hdIssue, stretch}}})
        .row({{QStringLiteral(" 메    모"), {htMemo}, 2}});
    setLayout(
        vbox({hbox({optNoteSubType[1], optNoteSubType[0], stretch}), rows.layout(),
              hbox({new QLabel(QStringLiteral("『 *는 필수입력』"), this), stretch, btnSave, btnClose})}));
    resize(520, 210);
    frame().addKey(QKeySequence(Qt::Key_F2), [this] { saveRecord(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { saveRecord(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    // An early warning for new notes; in mode 2 the note would find its own number. An empty
    // number passes, so the user can leave the field without filling it.
    connect(htNumber, &HCText::lostFocus, this, [this] {
        if (m_mode != 1 || htNumber->text().isEmpty()) return;
        try {
            if (NoteStore(mainDb()).exists(htNumber->text())) {
                msgInfo(noteNumberExistsText(htNumber->text()));
                htNumber->txtBox()->setFocus();
            }
        } catch (const DbError& e) {
            svc::showStatementFailure(e);
        }
    });
    // The filter sits on the inner line edit because that is the object receiving the key presses.
    htNumber->txtBox()->installEventFilter(this);
    // Starting values for a new note; in mode 2 DispRec runs later and overwrites them with the
    // stored ones.
    hdExpire->ToDay();
    hdIssue->ToDay();
    htAmount->setText(QStringLiteral("0"));
}

bool FrmBNote_save::eventFilter(QObject* o, QEvent* e) {
    // Read-only alone would swallow typing silently, so a printable key gets an explanation.
    // Arrows, Tab and Ctrl+C carry no printable text and pass on, which keeps moving and copying
    // possible.
    if (o == htNumber->txtBox() && m_mode == 2 && e->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(e)->text().isEmpty() && static_cast<QKeyEvent*>(e)->text().at(0).isPrint()) {
        msgInfo(QStringLiteral("어음번호는 수정할 수 없습니다."));
        return true;
    }
    return FormDialog::eventFilter(o, e);
}

// Mode 1 returns before the locks, and a later call with mode 1 does not lift them, so a dialog
// instance should be given its mode once.
void FrmBNote_save::SetFormMode(int mode, QWidget*, const QString& param) {
    m_mode = mode;
    if (mode == 1) {
        setWindowTitle(QStringLiteral("어음(수표) - 『신규입력』"));
        return;
    }
    setWindowTitle(QStringLiteral("어음(수표) - 『수정』"));
    htNumber->txtBox()->setReadOnly(true);
    htNumber->setFocusPolicy(Qt::NoFocus);
    // Click focus takes the number out of the Tab order, while a mouse click still lets the user
    // select and copy it.
    htNumber->txtBox()->setFocusPolicy(Qt::ClickFocus);
    // Disabling blocks the user's clicks but not setChecked, so DispRec can still show the stored
    // side afterwards.
    for (QRadioButton* b : optNoteSubType) b->setEnabled(false);
    DispRec(param);
}

void FrmBNote_save::DispRec(const QString& code) {
    try {
        const std::optional<NoteRecord> n = NoteStore(mainDb()).load(code);
        // When the note is gone the number stays empty, and saveRecord then stops at its first
        // check.
        if (!n) return;
        htNumber->setText(n->code);
        htAmount->setText(svc::plainNumber(n->amount));
        cmbBank->setEditText(n->bkname);
        htPublisher->setText(n->publisher);
        htBackSign->setText(n->backsign);
        htMemo->setText(n->bigo);
        hdExpire->setText(n->expiredate);
        hdIssue->setText(n->issuedate);
        setKind(n->type);
        setSide(n->part);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispRec"), QStringLiteral("Form FrmBNote_save"));
    }
}

int FrmBNote_save::chosenSide() const { return optNoteSubType[1]->isChecked() ? 1 : 0; }
void FrmBNote_save::setSide(int side) { optNoteSubType[side == 1 ? 1 : 0]->setChecked(true); }
// Looks the kind up by item data: 3 is found at index 2. For a kind that is not in the list
// findData gives -1 and the current choice stays.
void FrmBNote_save::setKind(int noteKind) {
    const int i = cboType->findData(noteKind);
    if (i >= 0) cboType->setCurrentIndex(i);
}

bool FrmBNote_save::saveRecord() {
    // checkRequired answers true when the field is missing, so true ends the save here before
    // anything is written.
    if (checkRequired(htNumber->txtBox(), QStringLiteral("어음번호"))) return false;
    if (checkRequired(htAmount->txtBox(), QStringLiteral("액면가"), true)) return false;
    NoteRecord n;
    n.code = htNumber->text();
    n.ocode = appState().loginOffice;
    n.part = chosenSide();
    // With nothing selected currentData would convert to 0, which is none of the listed kinds, so
    // 1 (어음) is taken instead.
    n.type = cboType->currentIndex() >= 0 ? cboType->currentData().toInt() : 1;
    n.bkname = cmbBank->currentText();
    n.amount = svc::textValue(htAmount->text());
    n.publisher = htPublisher->text();
    n.expiredate = hdExpire->text();
    n.issuedate = hdIssue->text();
    n.ccode = m_sCcode;
    n.bigo = htMemo->text();
    n.backsign = htBackSign->text();
    const SaveResult<NoteRecord> saved = NoteStore(mainDb()).save(n, m_mode);
    if (!saved) return false;
    // Receivers get the record the store answered, not the local n. It is dereferenced only here,
    // after the failed case has returned with the dialog still open and its input kept.
    emit noteSaved(*saved.saved, m_mode);
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    accept();
    return true;
}
