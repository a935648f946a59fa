/*
 * Lets the user choose how an estimate is printed and keeps the choices in the settings, where the
 * print code reads them at the next print. The constructor creates the widgets, arranges them and
 * then fills them from the settings, in that order. Most choices are written together when OK is
 * pressed, and Cancel drops them. The seal check box is the exception: it is saved at the moment
 * it is clicked. A table of flags drives the creation, loading and saving of the plain check
 * boxes.
 */
#include "estimates/FrmSlip_esti_prnopt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/widgets/SealPicture.h"
#include "controls/FieldRows.h"
#include "controls/HCText.h"
#include "controls/windows/ModalOver.h"
#include "print/engine/setup/FrmPrn_CRPTmargin.h"
#include "print/engine/setup/FrmPrn_margin.h"
#include "print/engine/setup/PrnKinds.h"

namespace {

// Describes one check box: the dialog member that holds it, its object name and caption, and where
// its value is saved. box is a pointer to member, so one table can serve every dialog instance.
struct Flag {
    QCheckBox* FrmSlip_esti_prnopt::*box;
    const char* name;
    const char* caption;
    // Holds the address of the section name instead of a copy, so building the table does not
    // depend on that string having been constructed first.
    const QString* section;
    const char* key;
    const char* def;
};
// buildControls, formLoad and save all loop over this table, so a new row needs only its member in
// the class and a place in buildLayout. The print code reads some of these keys with defaults of
// its own, such as "1" for 견적서규격인쇄, and the two defaults must agree.
const Flag kFlags[] = {
    {&FrmSlip_esti_prnopt::chkPrnBCode, "chkPrnBCode", "바코드인쇄", &kConfigFormSection, "견적서바코드인쇄",
     "0"},
    {&FrmSlip_esti_prnopt::chkPrnNorm, "chkPrnNorm", "규격인쇄", &kConfigFormSection, "견적서규격인쇄", "1"},
    {&FrmSlip_esti_prnopt::chkPrnNo, "chkPrnNo", "견적번호 인쇄", &kConfigSection, "견적번호인쇄", "1"},
    {&FrmSlip_esti_prnopt::chkPrnComp, "chkPrnComp", "공급자 정보 인쇄", &kConfigSection, "견적서공급자인쇄",
     "1"},
    {&FrmSlip_esti_prnopt::chkPrnOutDate, "chkPrnOutDate", "납품예정일 인쇄", &kConfigSection,
     "견적서납품예정일인쇄", "1"},
    {&FrmSlip_esti_prnopt::chkPrnSum, "chkPrnSum", "합계인쇄", &kConfigSection, "견적서합계인쇄", "1"},
};
// Used when the box is clicked; formLoad spells the same key out again, so a change must be made
// in both places.
const QString kSealKey = QStringLiteral("견적서_도장인쇄");

int number(const QString& section, const char* key, const char* def) {
    return int(val(getSetting(section, QString::fromUtf8(key), QString::fromUtf8(def))));
}
void store(const QString& section, const char* key, const QString& value) {
    saveSetting(section, QString::fromUtf8(key), value);
}
QString bit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

bool estimateLayoutsPresent() {
    // Without this test an empty folder name would make QDir look in the current directory.
    if (appState().rptFolder.isEmpty()) return false;
    return !QDir(appState().rptFolder).entryList({QStringLiteral("*견적서*.rpt")}, QDir::Files).isEmpty();
}

// The order matters: buildLayout uses the widgets made by buildControls, and formLoad sets values
// on them.
FrmSlip_esti_prnopt::FrmSlip_esti_prnopt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSlip_esti_prnopt"));
    setWindowTitle(QStringLiteral("견적서 인쇄옵션"));
    buildControls();
    buildLayout();
    formLoad();
}

void FrmSlip_esti_prnopt::buildControls() {
    const auto radio = [this](const QString& caption, const QString& name) {
        auto* b = new QRadioButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    optForm[0] = radio(QStringLiteral("기본 양식"), QStringLiteral("optForm(0)"));
    optForm[1] = radio(QStringLiteral("주문개발 양식"), QStringLiteral("optForm(1)"));
    lblFormNote = new QLabel(QStringLiteral("- 주문개발 양식은 아래사항이 지원되지 않습니다."), this);
    for (const Flag& f : kFlags) {
        auto* b = new QCheckBox(QString::fromUtf8(f.caption), this);
        b->setObjectName(QString::fromUtf8(f.name));
        // Puts the new box into the member named by the table row; the later loops read it back
        // through the same pointer.
        this->*(f.box) = b;
    }
    // The position in this list is the number saved for the date choice, so reordering the
    // captions would change the meaning of saved settings.
    const char* dates[4] = {"일자인쇄", "년월만 인쇄", "년도만 인쇄", "인쇄안함"};
    // All radio buttons are created with the dialog as parent and would otherwise exclude one
    // another as a single set. Separate groups keep the date, title and form choices independent.
    auto* dateGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        optPrnDate[i] = radio(QString::fromUtf8(dates[i]), QStringLiteral("optPrnDate(%1)").arg(i));
        dateGroup->addButton(optPrnDate[i]);
    }
    auto* titleGroup = new QButtonGroup(this);
    opTitle[0] = radio(QStringLiteral("견적서"), QStringLiteral("opTitle(0)"));
    opTitle[1] = radio(QStringLiteral("사용자정의 :"), QStringLiteral("opTitle(1)"));
    for (QRadioButton* b : opTitle) {
        titleGroup->addButton(b);
        // htTitle is created only further down. That works because the handler reads the member
        // when it fires, so no title button may be checked before htTitle exists.
        connect(b, &QRadioButton::toggled, this, [this] { htTitle->setEnabled(opTitle[1]->isChecked()); });
    }
    auto* formGroup = new QButtonGroup(this);
    for (QRadioButton* b : optForm) formGroup->addButton(b);
    htTitle = new HCText(this);
    htTitle->setObjectName(QStringLiteral("htTitle"));
    htTitle->setMaxLength(50);
    cmbFontSize = new QComboBox(this);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    chkSeal = new QCheckBox(QStringLiteral("도장인쇄"), this);
    chkSeal->setObjectName(QStringLiteral("chkSeal"));
    // Saved at once and not in save(), so Cancel does not undo it.
    connect(chkSeal, &QCheckBox::clicked, this, [this] {
        if (isVisible()) saveSetting(kConfigSection, kSealKey, bit(chkSeal->isChecked()));
    });
    // The number 3 is also what PrintEsti_Direct passes to getStampImagePath; both have to name
    // the same seal.
    m_seal = new SealPicture(this, {3, QStringLiteral("FrmSlip_esti_prnopt"), true, true});
    // These members only point at widgets made by m_seal, so that the layout can place them one by
    // one.
    cmdSeal = m_seal->cmdSeal;
    cmdSeal->setText(QStringLiteral("도장등록"));
    imgPic = m_seal->imgPic;
    picSign = m_seal->picSign;
    btnMargin = new QPushButton(QStringLiteral("여백/프린터설정(&M)"), this);
    btnMargin->setObjectName(QStringLiteral("btnMargin"));
    btnOK = new QPushButton(QStringLiteral("확인 &O"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("취소 &C"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, [this] {
        save();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnMargin, &QPushButton::clicked, this, [this] { openMargins(); });
}

void FrmSlip_esti_prnopt::buildLayout() {
    auto* dateBox = new QGroupBox(QStringLiteral("일자인쇄 방법"), this);
    dateBox->setLayout(hbox({optPrnDate[0], optPrnDate[1], optPrnDate[2], optPrnDate[3]}));
    auto* titleBox = new QGroupBox(QStringLiteral(" 제목설정 "), this);
    titleBox->setLayout(hbox({opTitle[0], opTitle[1], htTitle}));
    auto* font = new QLabel(QStringLiteral("인쇄폰트크기:"), this);
    setLayout(vbox({hbox({optForm[0], optForm[1], stretch}), lblFormNote,
                    hbox({chkPrnBCode, chkPrnNorm, chkPrnNo, stretch}),
                    hbox({chkPrnComp, chkPrnOutDate, chkPrnSum, stretch}), dateBox, titleBox,
                    hbox({font, cmbFontSize, stretch, chkSeal, cmdSeal, imgPic}),
                    hbox({btnMargin, stretch, btnOK, btnCancel})},
                   6));
    resize(460, 330);
}

void FrmSlip_esti_prnopt::formLoad() {
    if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
    const bool layouts = estimateLayoutsPresent();
    const int form = number(kConfigFormSection, "견적서양식종류", "0");
    // Without layout files the form choice is hidden and the basic form is selected even if 1 is
    // stored. Pressing OK then saves 0.
    for (QRadioButton* b : optForm) b->setVisible(layouts);
    lblFormNote->setVisible(layouts);
    optForm[layouts && form == 1 ? 1 : 0]->setChecked(true);
    // Only the value 1 ticks a box; any other stored number leaves it clear.
    for (const Flag& f : kFlags) (this->*(f.box))->setChecked(number(*f.section, f.key, f.def) == 1);
    const int date = number(kConfigSection, "견적년월만인쇄", "0");
    // A stored number outside 0 to 3, such as 7, falls back to 0, which also keeps the index
    // inside the array.
    optPrnDate[date >= 0 && date <= 3 ? date : 0]->setChecked(true);
    chkSeal->setChecked(number(kConfigSection, "견적서_도장인쇄", "1") == 1);
    const int title = number(kConfigSection, "견적서_제목설정", "0");
    opTitle[title == 1 ? 1 : 0]->setChecked(true);
    htTitle->setText(getSetting(kConfigSection, QStringLiteral("견적서_사용자제목")));
    htTitle->setEnabled(opTitle[1]->isChecked());
    cmbFontSize->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
                           QStringLiteral("11"), QStringLiteral("12")});
    const int size = number(kConfigSection, "견적서_인쇄폰트크기", "10");
    const int at = cmbFontSize->findText(QString::number(size));
    // A stored size that is not in the list, such as 13, makes findText return -1, and index 2,
    // the size 10, is selected.
    cmbFontSize->setCurrentIndex(at >= 0 ? at : 2);
    m_seal->LoadSealImg();
}

// Writes every choice, changed or not, so after the first OK the settings hold explicit values and
// the defaults no longer apply. The seal choice is not among them.
void FrmSlip_esti_prnopt::save() {
    store(kConfigFormSection, "견적서양식종류",
          optForm[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (const Flag& f : kFlags) store(*f.section, f.key, bit((this->*(f.box))->isChecked()));
    // The button group allows one checked button at most, so this loop writes a single number.
    for (int i = 0; i < 4; ++i)
        if (optPrnDate[i]->isChecked()) store(kConfigSection, "견적년월만인쇄", QString::number(i));
    store(kConfigSection, "견적서_제목설정",
          opTitle[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    store(kConfigSection, "견적서_사용자제목", htTitle->text());
    store(kConfigSection, "견적서_인쇄폰트크기", cmbFontSize->currentText());
}

// Goes by the form selected on the screen now, even if it has not been saved yet, because report
// layouts and the drawn page keep their margins in different dialogs.
void FrmSlip_esti_prnopt::openMargins() {
    if (optForm[1]->isChecked()) {
        FrmPrn_CRPTmargin dlg(this);
        dlg.InitForm(QStringLiteral("FrmSlip_esti0"));
        showModalOver(&dlg, this);
    } else {
        FrmPrn_margin dlg(this);
        dlg.InitForm(PrnKindA4);
        showModalOver(&dlg, this);
    }
}

bool FrmSlip_esti_prnopt::sealLoaded() const { return m_seal->loaded(); }
