/*
 * Builds a tabbed dialog over the settings in PcOptions, plus an e-tax page that loads and saves
 * itself. The constructor creates the widgets, binds them to PcRow values and then loads, an order
 * it must keep because binding and loading dereference the widgets. A user's click adds the row to
 * m_marks and enables Apply. Applying collects the state of the bound controls and hands it to
 * m_options together with the marks. The start program takes its own path and involves neither
 * marks nor Apply.
 */
#include "settings/frmOptions2.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "settings/ETaxServerPage.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsForms.h"

using namespace options_ui;

frmOptions2::frmOptions2(QWidget* parent) : OptionsDialog(parent) {
    setObjectName(QStringLiteral("frmOptions2"));
    setWindowTitle(u("환경설정(개별) - 내 컴퓨터에만 적용되며, 다른 사용자에게 영향을 끼치지 않습니다."));
    // The masks clear the help, minimize and maximize buttons but keep the remaining flags set by
    // the base class.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMinMaxButtonsHint);

    bntStartPg = named(new QPushButton(u("시작프로그램"), this), QStringLiteral("bntStartPg"));
    QWidget* page0 = nullptr;
    QWidget* page1 = nullptr;
    // Must come before the page builders: tbsOptions and both page pointers are used right after
    // it.
    buildFrame(bntStartPg, page0, page1);
    // At 15 twips to the pixel, 12,600 / 15 = 840 and 6,720 / 15 = 448.
    tbsOptions->setMinimumSize(840, 448);  // 12,600 x 6,720 twips
    buildPageGeneral(page0);
    buildPageSlips(page1);
    pageETax = new ETaxServerPage(tbsOptions);
    tbsOptions->addTab(pageETax, u("전자세금계산서"));
    // Edits on this page leave no entry in m_marks; they just enable Apply. The visibility test
    // ignores signals sent while the constructor is still loading values.
    connect(pageETax, &ETaxServerPage::edited, this, [this] {
        if (isVisible()) btnApply->setEnabled(true);
    });

    bindControls();
    connect(bntStartPg, &QPushButton::clicked, this, &frmOptions2::pickStartProgram);
    connect(bntHelpmark0, &QPushButton::clicked, this, [] {
        msgInfo(
            u("매출(입)전표에서 상품추가입력시 이미 동일한 상품이 있을 경우\r\n\r\n"
              "그줄의 수량을 증가하는 방식을 사용할 것인지에 대한 설정입니다.\r\n\r\n"
              "적용시 매출(입)전표화면에 상품입력란이 별도로 나타나며, 그곳에 입력하시면 됩니다."));
    });

    loadForm();
    // Comes last so that the size hint takes in the finished layouts.
    setFixedSize(sizeHint());
}

void frmOptions2::buildPageGeneral(QWidget* page) {
    fraTabRound[0] = named(new QGroupBox(page), indexed("fraTabRound", 0));
    QWidget* f = fraTabRound[0];

    fraStartForm = named(new QGroupBox(u("시작화면"), f), indexed("Frame1", 7));
    auto* startLay = new QVBoxLayout(fraStartForm);
    startLay->addWidget(
        named(new QLabel(u("- 프로그램 시작화면 선택"), fraStartForm), QStringLiteral("Label5")));
    // The position of a caption is the value of the setting, so reordering would change the
    // meaning of stored values. loadForm also addresses entries 5 and 6 by number.
    const char* startCaptions[] = {"없음",     "매입전표", "매출전표", "입금전표",
                                   "출금전표", "POS",      "일계표",   "주문자 공지사항관리"};
    auto* startGrid = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        optStartForm[size_t(i)] =
            named(new QRadioButton(u(startCaptions[i]), fraStartForm), indexed("optStartForm", i));
        // Two columns, filled row by row: button 5 lands in row 2, column 1.
        startGrid->addWidget(optStartForm[size_t(i)], i / 2, i % 2);
    }
    startLay->addLayout(startGrid);

    fraCustVat = named(new QGroupBox(u("거래처 등록시 부가세 기본값"), f), indexed("Frame1", 0));
    auto* vatLay = new QHBoxLayout(fraCustVat);
    const char* vatCaptions[] = {"계산안함", "부가세포함", "부가세별도"};
    for (int i = 0; i < 3; ++i) {
        OptCustVat[size_t(i)] =
            named(new QRadioButton(u(vatCaptions[i]), fraCustVat), indexed("OptCustVat", i));
        vatLay->addWidget(OptCustVat[size_t(i)]);
    }

    fraEtc = named(new QGroupBox(u("기타"), f), QStringLiteral("fraEtc"));
    auto* etcLay = new QVBoxLayout(fraEtc);
    chkNotIDCheck = check(fraEtc, "chkNotIDCheck", "거래처등록시 사업자번호, 주민등록번호 체크");
    chkSubTotOnly = check(fraEtc, "chkSubTotOnly", "한건일 경우도 소계표시(일부 보고서제외)");
    chkSPPriceMsgSkip = check(fraEtc, "chkSPPriceMsgSkip", "특별단가 적용시 확인 메시지 생략");
    for (QCheckBox* c : {chkNotIDCheck, chkSubTotOnly, chkSPPriceMsgSkip}) etcLay->addWidget(c);
    etcLay->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(fraStartForm);
    left->addWidget(fraCustVat);
    left->addStretch();
    auto* cols = new QHBoxLayout(f);
    cols->addLayout(left, 1);
    // Top alignment keeps this group at its own height instead of stretching it to match the left
    // column.
    cols->addWidget(fraEtc, 1, Qt::AlignTop);
    auto* pageLay = new QVBoxLayout(page);
    pageLay->addWidget(f);
}

void frmOptions2::buildPageSlips(QWidget* page) {
    fraTabRound[1] = named(new QGroupBox(page), indexed("fraTabRound", 1));
    fraSlips = named(new QGroupBox(u("매(입)출전표를 비롯한 일부 화면만 적용됩니다."), fraTabRound[1]),
                     QStringLiteral("fraSlips"));
    QWidget* f = fraSlips;
    chkCustPClass = check(f, "chkCustPClass", "거래처별 지정된 상품 소분류만 검색");
    chkFirstProdMsg = check(f, "chkFirstProdMsg", "<첫거래>상품일 경우 알림");
    chkCustProd = check(f, "chkCustProd", "거래처별 지정된 상품만 검색(\"거래처 상품 지정\" 에서 설정)");
    chkRcntQnt = check(f, "chkRcntQnt", "<이전 거래수량>자동입력");
    chkSumQnt = check(f, "chkSumQnt", "<동일상품>한줄에 처리");
    bntHelpmark0 = named(new QPushButton(QStringLiteral("?"), f), QStringLiteral("bntHelpmark_0"));
    // Push buttons in a QDialog are auto-default, so without this Enter could open the help text.
    bntHelpmark0->setAutoDefault(false);
    chkZeroDisp = check(f, "chkZeroDisp", "명세서등에 <소수이하> 0일 경우 표시(예:10.0)");
    chkSkipNormMsg = check(f, "chkSkipNormMsg", "<규격수정>시 안내 메시지 생략");
    chkFilterProd1 =
        check(f, "chkFilterProd1", "매입시 해당 거래처 상품만 검색(상품별 <주매입처>설정에 의함)");
    chkSlipNoLock = check(f, "chkSlipNoLock", "<전표수정>시 묻지 않고 바로 수정");

    fraProductCodes = named(new QGroupBox(u("화면에 표시할 상품코드"), f), indexed("Frame2", 7));
    auto* codeLay = new QHBoxLayout(fraProductCodes);
    const char* codeCaptions[] = {"기본코드", "관리코드", "바코드"};
    for (int i = 0; i < 3; ++i) {
        // The index matters: readValue and collect address these boxes by position.
        chkShowPCode[size_t(i)] =
            named(new QCheckBox(u(codeCaptions[i]), fraProductCodes), indexed("chkShowPCode", i));
        codeLay->addWidget(chkShowPCode[size_t(i)]);
    }

    auto* lay = new QVBoxLayout(f);
    for (QCheckBox* c : {chkCustPClass, chkFirstProdMsg, chkCustProd, chkRcntQnt}) lay->addWidget(c);
    auto* sumRow = new QHBoxLayout;
    sumRow->addWidget(chkSumQnt);
    sumRow->addWidget(bntHelpmark0);
    sumRow->addStretch();
    lay->addLayout(sumRow);
    for (QCheckBox* c : {chkZeroDisp, chkSkipNormMsg, chkFilterProd1, chkSlipNoLock}) lay->addWidget(c);
    lay->addWidget(fraProductCodes);
    lay->addStretch();
    auto* inner = new QVBoxLayout(fraTabRound[1]);
    inner->addWidget(f);
    auto* pageLay = new QVBoxLayout(page);
    pageLay->addWidget(fraTabRound[1]);
}

void frmOptions2::bindControls() {
    using R = PcRow;
    // Binds a check box to its row with an empty option list, which readValue and collect take as
    // "no option buttons".
    auto box = [this](R r, QCheckBox* c) { m_bindings.push_back({r, c, {}}); };
    m_bindings.push_back({R::StartForm, nullptr, buttons(optStartForm)});
    m_bindings.push_back({R::CustomerVat, nullptr, buttons(OptCustVat)});
    box(R::SpecialPriceNoticeSkip, chkSPPriceMsgSkip);
    box(R::SpecNoticeSkip, chkSkipNormMsg);
    box(R::TrailingZeros, chkZeroDisp);
    box(R::PreviousQty, chkRcntQnt);
    box(R::OneLineSubtotal, chkSubTotOnly);
    box(R::IdNumberCheck, chkNotIDCheck);
    box(R::MainSupplierOnly, chkFilterProd1);
    box(R::CustomerProductsOnly, chkCustProd);
    box(R::CustomerClassesOnly, chkCustPClass);
    box(R::SlipEditNoAsk, chkSlipNoLock);
    box(R::FirstTradeNotice, chkFirstProdMsg);
    box(R::SameProductOneLine, chkSumQnt);
    for (const Binding& b : m_bindings) {
        const PcRow r = b.row;
        // clicked, unlike toggled, is not emitted by setChecked, so filling the form in readValue
        // marks nothing. The row is captured by value because b refers to a list element.
        if (b.check) connect(b.check, &QCheckBox::clicked, this, [this, r] { markChanged(r); });
        for (QAbstractButton* o : b.options)
            connect(o, &QAbstractButton::clicked, this, [this, r] { markChanged(r); });
        // Gives the group a valid choice before loading, which remains if readValue meets a value
        // out of range.
        if (!b.options.isEmpty()) b.options.first()->setChecked(true);
    }
    // These boxes are not in m_bindings because the three share one row; a click on any of them
    // marks ProductCodes.
    for (QCheckBox* c : chkShowPCode)
        connect(c, &QCheckBox::clicked, this, [this] { markChanged(PcRow::ProductCodes); });
}

void frmOptions2::loadForm() {
    setWindowIcon(QApplication::windowIcon());
    // Disabling does not stop readValue from checking this button when the stored value is 5.
    optStartForm[5]->setEnabled(appState().options.usePOS());
    optStartForm[6]->setEnabled(false);
    // The user cannot change this box, yet its loaded state still goes into the value that collect
    // builds.
    chkShowPCode[2]->setEnabled(false);
    readValue();
}

void frmOptions2::readValue() {
    const PcOptionState s = m_options.read();
    // Blocks user changes only; the loop below still shows the stored value.
    if (s.sameProductLocked) chkSumQnt->setEnabled(false);
    for (const Binding& b : m_bindings) {
        const int v = s.at(b.row);
        if (b.check) b.check->setChecked(v != 0);
        if (b.options.isEmpty()) continue;
        // CustomerVat has three buttons, so 0 to 2 are accepted; a 3 reports the error and leaves
        // the first button checked from bindControls.
        if (v < 0 || v >= b.options.size())
            showTrappedError(9, QStringLiteral("Subscript out of range"), QStringLiteral("ReadValue"),
                             QStringLiteral("Form frmOptions2"));
        else
            b.options.at(v)->setChecked(true);
    }
    for (int i = 0; i < 3; ++i)
        chkShowPCode[size_t(i)]->setChecked(PcOptions::productCodeShown(s.at(PcRow::ProductCodes), i));
    pageETax->load();
    tbsOptions->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits no change signal when page 0 is already
    // current.
    onPageChanged(0);
    // Marks and Apply are reset after the controls and the e-tax page are filled, so the form
    // starts with nothing pending.
    m_marks.clear();
    btnApply->setEnabled(false);
}

// Reads the bound controls whether marked or not; the marks passed along with the result tell
// which rows changed. With the fourth start button selected, StartForm becomes 3.
PcOptionState frmOptions2::collect() const {
    PcOptionState s;
    for (const Binding& b : m_bindings) {
        if (b.check) s.at(b.row) = b.check->isChecked() ? 1 : 0;
        if (!b.options.isEmpty()) s.at(b.row) = getSelOptionIdx(b.options);
    }
    // Folds three boxes into one number, the counterpart of the productCodeShown calls in
    // readValue.
    s.at(PcRow::ProductCodes) = PcOptions::productCodeValue(
        chkShowPCode[0]->isChecked(), chkShowPCode[1]->isChecked(), chkShowPCode[2]->isChecked());
    return s;
}

void frmOptions2::markChanged(PcRow row) {
    // Clicks triggered in code while the dialog is hidden do not count as changes.
    if (!isVisible()) return;
    m_marks.insert(row);
    btnApply->setEnabled(true);
}

bool frmOptions2::applyMarked() {
    m_options.apply(collect(), m_marks, loadedForm(QStringLiteral("FrmSlip_sale")));
    // Saved into a variable first: written directly after && in the return, save() would be
    // skipped whenever marks remain.
    const bool etaxSaved = pageETax->save();
    // m_marks is tested after apply, so success means that no mark is left and the e-tax page was
    // saved.
    return m_marks.isEmpty() && etaxSaved;
}

void frmOptions2::pickStartProgram() {
    const QString current = PcOptions::startProgram();
    QString filter = qtFileFilter(u("실행파일 (*.exe)|*.exe"));
#ifndef Q_OS_WIN
    // Programs on other systems usually lack the .exe ending, so the filter needs an entry that
    // shows them. Qt separates entries with two semicolons.
    filter += u(";;모든 파일 (*)");
#endif
    QFileDialog dlg(this, appState().regAppName + u(" 프로그램 시작시 자동으로 실행할 다른 프로그램 지정"),
                    appState().programFolder, filter);
    dlg.setObjectName(QStringLiteral("dlgStartProgram"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    if (!current.isEmpty()) dlg.selectFile(current);
    QString picked;
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        picked = QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
    // Reached after a cancel too, with picked still empty; a chosen path arrives with the
    // platform's own separators.
    PcOptions::takeStartProgram(picked);
}
