/*
 * Shows the slip settings as check boxes, radio buttons and a one-row grid of cursor stops, and
 * writes back just those the user touched. readValue fills the controls first; afterwards
 * connectMarks lets each user change put a mark into m_marks, and onOk passes every setting
 * through writeMarked, which saves it only if its mark is there. A setting that was never touched,
 * even one whose stored value could not be shown, therefore keeps its stored value. If the slip
 * window is open, onOk also tells the user which changes need it reopened, and hands the today
 * setting over directly through a callback.
 */
#include "slips/FrmSlip_sale_opt.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <memory>
#include <utility>

#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "controls/windows/ModalOver.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "slips/SlipSettingKeys.h"

namespace {
const QString kAfter = QStringLiteral("제대로 적용되려면 전표화면을 닫고 다시 열어야 합니다.");

// One grid column: the heading shown to the user and the id stored in the cursor stop setting. The
// ids tie saved settings to columns, so changing one makes readValue pass over the stops already
// stored under it.
struct StopColumn {
    const char* title;
    const char* id;
};
// Listed in grid column order: column c takes entry c - 1, so CColCount must not exceed the number
// of entries and a new column has to be added at the matching place.
constexpr StopColumn kColumns[] = {{"일자", "date"},    {"담당자", "user"}, {"상품명", "pname"},
                                   {"규격", "pnorm"},   {"수량", "qnt"},    {"단가", "price"},
                                   {"공급가액", "amt"}, {"부가세", "vat"},  {"할인", "dc"}};

// A stored check value other than 0, 1 or 2 is refused; the others show as the slip window reads
// them (2 is on for some settings, off for others).
bool setCheckValue(QCheckBox* box, const SlipSettingKey& k) {
    const double v = val(slipSettingText(k));
    if (v != 0 && v != 1 && v != 2) return false;
    box->setChecked(slipSettingOn(k));
    return true;
}

QString checkValue(const QCheckBox* box) { return slipFlagText(box->isChecked()); }
}  // namespace

FrmSlip_sale_opt::FrmSlip_sale_opt(QWidget* parent)
    : FormDialog({QStringLiteral("FrmSlip_sale_opt"), QStringLiteral("매입, 매출전표 환경설정"), QString(),
                  QString()},
                 parent) {
    if (QWidget* main = mainWindow()) setWindowIcon(main->windowIcon());
    buildControls();
    setupGrid();
    // Filling comes before connecting, so stored values put into the controls do not count as
    // changes by the user.
    readValue();
    connectMarks();
}

void FrmSlip_sale_opt::buildControls() {
    FormFrame& f = frame();
    auto check = [&](const char* name, const char* caption) {
        // The boxes start as children of the dialog; the layout installed on fraSetup further down
        // takes them over as its own children.
        return f.named(new QCheckBox(QString::fromUtf8(caption), this), QString::fromLatin1(name));
    };
    fraSetup = f.named(new QFrame(this), QStringLiteral("fraSetup"));
    fraSetup->setFrameShape(QFrame::StyledPanel);
    Label1_6 =
        f.named(new QLabel(QStringLiteral("커서위치: (전표입력시 엔터를 치면 체크된 칸만 커서가 멈춥니다. "
                                          "단, 여기없는 칸은 자동처리 됩니다.)"),
                           fraSetup),
                QStringLiteral("Label1_6"));
    Label1_6->setWordWrap(true);
    spList = f.named(new SpreadGrid(fraSetup), QStringLiteral("spList"));
    chkAutoToday = check("chkAutoToday", "이번 달에 새전표 입력시 <오늘일자> 자동입력");
    chkConfig_0 = check("chkConfig_0", "거래처 미입력시 집계계산 생략");
    chkSkipPrnOpt = check("chkSkipPrnOpt", "거래명세서 인쇄시 옵션창 생략하고 <바로 인쇄>");
    chkShowStock = check("chkShowStock", "전표에 <재고량> 표시");
    chkAheadBarCode = check("chkAheadBarCode", "바코드 우선검색 사용(바코드 검색속도 증가)");
    chkPrevMonthMsg = check("chkPrevMonthMsg", "이번달 자료가 아닌경우 매출등록시 메세지 보임");
    chkSplitPrice = check("chkSplitPrice", "단가입력시 수량으로 자동 나누어져서 등록");
    fraSHouse = f.named(new QGroupBox(QStringLiteral("거래처 변경 후 [창고] 입력값:"), fraSetup),
                        QStringLiteral("fraSHouse"));
    const char* const houses[] = {"변동없음", "기본창고(코드=1)", "거래처별 최종 거래 창고"};
    auto* houseRow = new QHBoxLayout(fraSHouse);
    for (int i = 0; i < 3; ++i) {
        // The shared parent makes these three exclusive. Their index is also the value stored for
        // the setting, so their order must not change.
        optSHouse[size_t(i)] = f.named(new QRadioButton(QString::fromUtf8(houses[i]), fraSHouse),
                                       QStringLiteral("optSHouse_%1").arg(i));
        houseRow->addWidget(optSHouse[size_t(i)]);
    }
    houseRow->addStretch();
    btnOK = f.named(new QPushButton(QStringLiteral("확인(&O)"), this), QStringLiteral("btnOK"));
    btnCancel = f.named(new QPushButton(QStringLiteral("취소(&C)"), this), QStringLiteral("btnCancel"));
    // Push buttons in a Qt dialog react to Enter by default. Turning that off keeps Enter pressed
    // in the grid from closing the dialog.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto* checks = new QGridLayout;
    checks->addWidget(chkAutoToday, 0, 0);
    checks->addWidget(chkConfig_0, 0, 1);
    int line = 1;
    for (QCheckBox* b : {chkSkipPrnOpt, chkShowStock, chkAheadBarCode, chkPrevMonthMsg, chkSplitPrice})
        checks->addWidget(b, line++, 0, 1, 2);
    auto* inner = new QVBoxLayout(fraSetup);
    inner->addWidget(Label1_6);
    inner->addWidget(spList);
    inner->addLayout(checks);
    inner->addWidget(fraSHouse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* root = new QVBoxLayout(this);
    root->addWidget(fraSetup);
    root->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] { onOk(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSlip_sale_opt::setupGrid() {
    SpreadGrid& g = *spList;
    g.setMaxCols(CColCount);
    g.setMaxRows(1);
    g.setRowHeadersShow(false);
    g.setEditModePermanent(true);
    g.setEditModeReplace(true);
    g.setNoBeep(true);
    g.setShadowColor(QColor(177, 200, 251), QColor(Qt::black));
    g.setSelectBlockOptions(BlockNone);
    for (int c = 1; c <= CColCount; ++c) {
        g.setHeaderText(c, 0, QString::fromUtf8(kColumns[c - 1].title));
        g.setColId(c, QString::fromLatin1(kColumns[c - 1].id));
        g.setCellType(c, 1, SpreadCellType::of(SpreadCellKind::CheckBox));
        g.setHAlign(c, 1, SpreadAlign::Center);
        g.setColWidth(c, 8);
    }
    // The user cannot change this column: it shows the stored state, and cursorStopsText still
    // includes it when it is ticked.
    g.setLock(CPName, 1, true);
    g.setBackColor(CPName, 1, lockedBackColor());
    // A hidden column is skipped by cursorStopsText, so its id is not written when the stops are
    // saved again.
    g.setColHidden(CUser, true);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Leaves room for exactly the heading and the single row, since both scroll bars are off. With
    // a heading of 24, a row of 30 and a frame of 1 the height is 24 + 30 + 2 + 2 = 58.
    g.setFixedHeight(g.horizontalHeader()->sizeHint().height() + g.verticalHeader()->defaultSectionSize() +
                     2 * g.frameWidth() + 2);
}

void FrmSlip_sale_opt::readValue() {
    SpreadGrid& g = *spList;
    g.clearText(1, 1, CColCount, 1);
    // The setting is a list of column ids such as "date;qnt;price". An empty setting splits into
    // one empty part, which is skipped, and an id without a column is ignored, so neither causes
    // an error.
    for (const QString& part : slipSettingText(slipset::cursorStops).split(QLatin1Char(';'))) {
        if (part.isEmpty()) continue;
        const int c = g.colById(part);
        if (c > 0) g.setText(c, 1, QStringLiteral("1"));
    }
    // A stored value the controls cannot take stops the filling there; the dialog still opens.
    auto refused = [](qint64 number, const QString& description) {
        showTrappedError(number, description, QStringLiteral("ReadValue"),
                         QStringLiteral("Form FrmSlip_sale_opt"));
    };
    // Stops at the first refused value and reports it; the boxes before it stay filled, and those
    // after it keep their unchecked state.
    auto checks = [&](std::initializer_list<std::pair<QCheckBox*, const SlipSettingKey*>> list) {
        for (const auto& [box, key] : list)
            if (!setCheckValue(box, *key)) {
                refused(380, QStringLiteral("Invalid property value"));
                return false;
            }
        return true;
    };
    if (!checks({{chkAutoToday, &slipset::autoToday},
                 {chkShowStock, &slipset::showStock},
                 {chkSkipPrnOpt, &slipset::skipPrintOptions}}))
        return;
    const double house = val(slipSettingText(slipset::houseAfterCust));
    // Has to come before the array access below, which accepts only 0 to 2. Comparing the number
    // before it becomes an integer also refuses a fraction such as 1.5.
    if (house != 0 && house != 1 && house != 2) {
        refused(340, QStringLiteral("Control array element '%1' doesn't exist").arg(house));
        return;
    }
    optSHouse[size_t(slipSettingValue(slipset::houseAfterCust))]->setChecked(true);
    // The result is not needed here, as nothing is left to fill after this group.
    checks({{chkConfig_0, &slipset::skipAllCustomerSums},
            {chkAheadBarCode, &slipset::barcodeFirst},
            {chkPrevMonthMsg, &slipset::monthCheck},
            {chkSplitPrice, &slipset::splitPrice}});
}

void FrmSlip_sale_opt::connectMarks() {
    const std::pair<QCheckBox*, Mark> boxes[] = {
        {chkShowStock, Mark::ShowStock},       {chkSkipPrnOpt, Mark::SkipPrnOpt},
        {chkAutoToday, Mark::AutoToday},       {chkConfig_0, Mark::Config0},
        {chkAheadBarCode, Mark::AheadBarCode}, {chkPrevMonthMsg, Mark::PrevMonthMsg},
        {chkSplitPrice, Mark::SplitPrice}};
    for (const auto& [box, mark] : boxes) {
        // Copied into plain variables because a C++17 lambda cannot capture a structured binding.
        QCheckBox* b = box;
        const Mark m = mark;
        // clicked comes from the user and not from setChecked. It does not compare values, so
        // ticking a box and unticking it again still leaves the setting marked.
        connect(b, &QCheckBox::clicked, this, [this, m] { markChanged(m); });
    }
    for (QRadioButton* o : optSHouse)
        connect(o, &QRadioButton::clicked, this, [this] { markChanged(Mark::SHouse); });
    connect(spList, &SpreadGrid::changed, this, [this] { markChanged(Mark::Grid); });
}

void FrmSlip_sale_opt::markChanged(Mark m) {
    // Changes made while the dialog is not showing are not the user's and leave no mark. m_marks
    // is a set, so repeated changes count once.
    if (isVisible()) m_marks.insert(m);
}

QString FrmSlip_sale_opt::cursorStopsText() const {
    QString joined;
    for (int c = 1; c <= spList->maxCols(); ++c)
        if (spList->getText(c, 1) == QLatin1String("1") && !spList->colHidden(c))
            joined += QLatin1Char(';') + spList->colId(c);
    // Each id is added with a semicolon in front, and the first one is cut off here: columns 1 and
    // 5 ticked give ";date;qnt" and then "date;qnt". With nothing ticked the result is an empty
    // text.
    return joined.mid(1);
}

bool FrmSlip_sale_opt::writeMarked(Mark m, const SlipSettingKey& key, const QString& value) {
    // remove tells whether the mark was present and takes it away in the same step. The result
    // lets onOk show a notice only for a setting that was really written.
    if (!m_marks.remove(m)) return false;
    saveSlipSetting(key, value);
    return true;
}

void FrmSlip_sale_opt::onOk() {
    // The notices are about reopening the slip window, so they are left out when it is not loaded;
    // the settings are saved either way.
    const bool slipOpen = isFormLoaded(QStringLiteral("FrmSlip_sale"));
    auto notice = [slipOpen](const QString& text) {
        if (slipOpen) msgInfo(text);
    };
    auto captionNotice = [&](const QCheckBox* box) {
        notice(QLatin1Char('[') + box->text() + QStringLiteral("]이(가) ") + kAfter);
    };
    if (writeMarked(Mark::Grid, slipset::cursorStops, cursorStopsText()))
        notice(QStringLiteral("[커서위치]가 ") + kAfter);
    if (writeMarked(Mark::ShowStock, slipset::showStock, checkValue(chkShowStock)))
        notice(QStringLiteral("[전표에 재고량 보기]가 ") + kAfter);
    writeMarked(Mark::SkipPrnOpt, slipset::skipPrintOptions, checkValue(chkSkipPrnOpt));
    const QString today = checkValue(chkAutoToday);
    // This setting reaches the open slip window at once through the callback, so no reopening
    // notice is shown. The write stands first in the condition, so it happens even when no window
    // is open or no callback was given.
    if (writeMarked(Mark::AutoToday, slipset::autoToday, today) && slipOpen && m_autoToday)
        m_autoToday(today);
    int house = 0;  // the first chosen option, 0 when none
    // Counting down lets the lowest checked index win. The value is saved only if one of the
    // options was clicked.
    for (int i = 2; i >= 0; --i)
        if (optSHouse[size_t(i)]->isChecked()) house = i;
    if (writeMarked(Mark::SHouse, slipset::houseAfterCust, QString::number(house)))
        notice(QStringLiteral("[거래처 변경 후 [창고] 입력값]이 ") + kAfter);
    writeMarked(Mark::Config0, slipset::skipAllCustomerSums, checkValue(chkConfig_0));
    if (writeMarked(Mark::AheadBarCode, slipset::barcodeFirst, checkValue(chkAheadBarCode)))
        captionNotice(chkAheadBarCode);
    if (writeMarked(Mark::PrevMonthMsg, slipset::monthCheck, checkValue(chkPrevMonthMsg)))
        captionNotice(chkPrevMonthMsg);
    if (writeMarked(Mark::SplitPrice, slipset::splitPrice, checkValue(chkSplitPrice)))
        captionNotice(chkSplitPrice);
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    accept();
}

void runSlipSettings(QWidget* owner, std::function<void(const QString&)> autoToday) {
    auto dialog = std::make_unique<FrmSlip_sale_opt>();
    // The callback has to be in place before the dialog is shown, because onOk uses it while the
    // dialog is still open.
    dialog->setAutoTodayTarget(std::move(autoToday));
    // The dialog has no parent and is destroyed when this function returns, so this call must not
    // come back before the dialog has closed.
    showModalOver(dialog.get(), owner);
}
