#include "master/products/FrmProd_MBonus.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <memory>

#include "common/AppState.h"
#include "common/ListOrder.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ProgressDialog.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadMenu.h"
#include "master/products/IncentiveCalc.h"
#include "master/products/ProductClassTree.h"
#include "services/Options.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmProdMBonus = QStringLiteral("FrmProd_MBonus");
const QString kMBonusWhere = QStringLiteral("Form FrmProd_MBonus");
// A cell text as a number; digit separators allowed.
double textNumber(QString text) { return val(text.remove(QLatin1Char(','))); }
void saveFailed() {
    showErrorInfo(QStringLiteral("자료저장을 실패하였습니다."), 0, QStringLiteral("No row was stored"));
}
}  // namespace

FrmProd_MBonus::FrmProd_MBonus(QWidget* parent)
    : FormWindow({kFrmProdMBonus, QStringLiteral("다중인센티브관리"), QString(), QString()}, parent) {
    resize(15030 / 15, 9075 / 15);
    buildControls();
    initListGrid();
    frame().loadLayout();
    if (appState().options.useSpecTimesBasePrice())
        setWindowTitle(windowTitle() + QStringLiteral(" - [규격*기준가=매출가] 사용"));
    restoreSettings();
    btnPriceSame->setVisible(appState().options.officeCount() > 1 && appState().loginOffice != 1);
    SetLevelColumns();
    connectControls();
}

FrmProd_MBonus::~FrmProd_MBonus() = default;

IncentiveStore FrmProd_MBonus::store() const { return IncentiveStore(mainDb(), appState().loginOffice); }

void FrmProd_MBonus::restoreSettings() {
    const int basis = qBound(0, appState().options.incentiveBasis(), 2);
    cmbBasePrice->setCurrentIndex(basis);
    m_basisCol = basis + CBuy;
    cmbOrderBy->setCurrentIndex(listOrder(ListOrder::Products));
    cmbDefMType->setCurrentIndex(qBound(
        0,
        getSetting(QStringLiteral("Config"), QStringLiteral("LastMPriceType"), QStringLiteral("0")).toInt(),
        2));
    auto tick = [](QCheckBox* box, const char* key, const char* def) {
        box->setChecked(
            getSetting(kConfigFormSection, QString::fromUtf8(key), QString::fromLatin1(def)).toInt() != 0);
    };
    tick(chkMResultHide, "상여금일괄수정_계산값숨김", "0");
    tick(chkMPctHide, "상여금일괄수정_적용율숨김", "0");
    tick(chkMTypeSimp, "상여금일괄수정_적용법간략히", "0");
    tick(chkTypeLock, "상여금일괄수정_적용법잠금", "0");
    tick(chkLock, "상여금일괄수정_수정시묻기", "1");
    chkMSelectType->setChecked(appState().options.incentivePickerInSlips());
    fbCust->setFilterVal(QStringLiteral("0"));
    fbCust->setText(QString());
    for (int level = 0; level < 3; ++level) fillClassCombo(level, true);
}

void FrmProd_MBonus::fillClassCombo(int level, bool firstChosen) {
    static const char* titles[] = {"[대분류]", "[중분류]", "[소분류]"};
    HCCombo* combo = hcClass[level];
    QString prefix;
    if (level == 1 && hcClass[0]->ListIndex() >= 1) prefix = hcClass[0]->Text().left(2);
    if (level == 2 && hcClass[1]->ListIndex() >= 1) prefix = hcClass[1]->Text().left(4);
    m_classGuard = true;
    combo->Clear();
    combo->AddItem(QString::fromUtf8(titles[level]));
    try {
        for (const ClassEntry& c : ProductClassTree(mainDb()).classes(level, prefix, classesByName()))
            combo->AddItem(classComboText(c, level), -1, c.code);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("FillClassCombos"), kMBonusWhere);
    }
    combo->setListIndex(firstChosen && combo->ListCount() > 1 ? 1 : 0);
    m_classGuard = false;
}

// A big or medium class refills the levels below with their titles and empties the list; a small
// class (or its title) lists.
void FrmProd_MBonus::onClassClicked(int level) {
    if (m_classGuard || !isVisible()) return;
    if (level == 2) {
        DispList();
        return;
    }
    for (int l = level + 1; l < 3; ++l) fillClassCombo(l, false);
    spList->setMaxRows(0);
}

double FrmProd_MBonus::basisOf(int row) const {
    // a hidden purchase price is kept out of the cells but still counts as the basis
    if (m_basisCol == CBuy && appState().options.hideBuyPrice()) return val(spList->cellTag(CBuy, row));
    return spList->getNumber(m_basisCol, row);
}

QStringList FrmProd_MBonus::methodItems() const {
    return chkMTypeSimp->isChecked()
               ? QStringList{QStringLiteral("="), QStringLiteral("+"), QStringLiteral("%")}
               : QStringList{QStringLiteral("직접"), QStringLiteral("단가+"), QStringLiteral("단가%")};
}

int FrmProd_MBonus::methodOf(int row, int firstCol) const {
    return int(methodItems().indexOf(spList->getText(firstCol + LMethod, row)));
}

void FrmProd_MBonus::SetLevelColumns() {
    SpreadGrid& g = *spList;
    g.setMaxCols(CUnit);
    try {
        m_levels = store().levels();
    } catch (const DbError& e) {
        m_levels.clear();
        svc::showStatementFailure(e);
    }
    if (m_levels.empty()) return;
    g.setMaxCols(CUnit + 5 * int(m_levels.size()));
    const bool simple = chkMTypeSimp->isChecked();
    for (int k = 0; k < int(m_levels.size()); ++k) {
        const int c = CFirstLevel + 5 * k;
        g.setHeaderText(c, 0, m_levels[size_t(k)].name);
        g.addHeaderSpan(c, 0, 5, 1);
        g.setHeaderText(c + LMethod, 1, simple ? QStringLiteral(" ") : QStringLiteral("적용법"));
        g.setHeaderText(c + LInput, 1, QStringLiteral("입력값"));
        g.setHeaderText(c + LValue, 1, QStringLiteral("계산값"));
        g.setHeaderText(c + LRate, 1, QStringLiteral("%"));
        g.setColHidden(c + LRowCode, true);
        g.setColHidden(c + LValue, chkMResultHide->isChecked());
        g.setColHidden(c + LRate, chkMPctHide->isChecked());
        lockSpreadColumn(g, c + LValue, true, true);
        lockSpreadColumn(g, c + LRate, true, true);
        lockSpreadColumn(g, c + LMethod, chkTypeLock->isChecked(), chkTypeLock->isChecked());
        setNumberCell(g, c + LInput, appState().options.priceDecimals(), false, -1, true);
        setNumberCell(g, c + LValue, appState().options.priceDecimals(), false, -1, true);
        setNumberCell(g, c + LRate, 1, false, -1, true);
        g.setCellType(c + LMethod, -1, SpreadCellType::combo(methodItems()));
        g.setColWidth(c + LMethod, simple ? 4 : 7);
        g.setColWidth(c + LInput, 9);
        g.setColWidth(c + LValue, 9);
        g.setColWidth(c + LRate, 4.5);
    }
    if (isVisible()) DispList();
}

void FrmProd_MBonus::setLevelColHidden(bool hidden, int offset) {
    for (int c = CFirstLevel + offset; c <= spList->maxCols(); c += 5) spList->setColHidden(c, hidden);
}

void FrmProd_MBonus::setLevelColLocked(bool locked) {
    for (int c = CFirstLevel + LMethod; c <= spList->maxCols(); c += 5)
        lockSpreadColumn(*spList, c, locked, locked);
}

int FrmProd_MBonus::GetLevelColumn(int levelCode) const {
    for (int k = 0; k < int(m_levels.size()); ++k)
        if (m_levels[size_t(k)].code == levelCode) return CFirstLevel + 5 * k;
    return 0;
}

void FrmProd_MBonus::DispList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spList;
    g.setRedraw(false);
    const int remembered = g.activeRow();
    g.setMaxRows(0);
    IncentiveFilter f;
    f.withSets = appState().options.useSetGoods() && appState().options.setGoodsMode() != 0;
    if (hcClass[2]->ListIndex() >= 1)
        f.smallClass = hcClass[2]->Text2();
    else if (hcClass[1]->ListIndex() >= 1)
        f.pathPrefix = hcClass[1]->Text().left(4);
    else if (hcClass[0]->ListIndex() >= 1)
        f.pathPrefix = hcClass[0]->Text().left(2);
    f.findColumns = cmbFindKey->currentData().toString();
    f.findText = htName->text();
    f.findMode = cmbFindOP->currentText();
    f.supplier = fbCust->code();
    f.orderBy = cmbOrderBy->currentIndex();
    std::vector<IncentiveProduct> rows;
    try {
        rows = store().products(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    const bool noBuyPrice = appState().options.hideBuyPrice();
    g.setMaxRows(int(rows.size()));
    std::unique_ptr<FrmProgress> progress;
    if (!rows.empty()) {
        progress = std::make_unique<FrmProgress>(this);
        progress->SetFormMode(QStringLiteral("자료 조회중..."), qint64(rows.size()));
    }
    const QString defMethod = methodItems().value(cmbDefMType->currentIndex());
    for (int i = 0; i < int(rows.size()); ++i) {
        const IncentiveProduct& p = rows[size_t(i)];
        const int r = i + 1;
        g.setText(CCode, r, p.code);
        g.setText(CCode2, r, p.code2);
        g.setText(CBarcode, r, p.bcode);
        g.setValue(CSafe, r, p.safeqnt);
        g.setText(CName, r, p.name);
        g.setText(CNorm, r, p.norm);
        g.setText(CUnit, r, p.unit);
        g.setValue(CBase, r, p.baseprice);
        if (noBuyPrice)
            g.setCellTag(CBuy, r, QString::number(p.buyprice, 'g', 15));
        else
            g.setValue(CBuy, r, p.buyprice);
        g.setValue(CSale, r, p.saleprice);
        for (int k = 0; k < int(m_levels.size()); ++k) g.setText(CFirstLevel + 5 * k + LMethod, r, defMethod);
        for (const IncentiveEntry& e : p.entries) {
            const int c = GetLevelColumn(e.level);
            if (c == 0) continue;  // a level without columns never fills the product's own
            g.setText(c + LMethod, r, methodItems().value(e.method));
            g.setValue(c + LInput, r, e.price);
            g.setText(c + LRowCode, r, QString::number(e.code));
            CalcLevelValue(r, c);
        }
        progress->ProgInc();
    }
    if (progress) progress->close();
    if (g.maxRows() > 0) g.setActiveCell(CBuy, remembered >= 1 && remembered <= g.maxRows() ? remembered : 1);
    g.setRedraw(true);
    QApplication::restoreOverrideCursor();
}

void FrmProd_MBonus::CalcLevelValue(int row, int c) {
    const LevelFigures f = levelFigures(methodOf(row, c), spList->getNumber(c + LInput, row), basisOf(row),
                                        appState().options.priceDecimals());
    spList->setValue(c + LValue, row, f.value);
    spList->setValue(c + LRate, row, f.rate);
}

void FrmProd_MBonus::onEditMode(int col, int row, int mode, bool changed) {
    if (mode == 1) {
        m_oldText = spList->getText(col, row);
        return;
    }
    if (!changed) return;
    if (chkLock->isChecked() && !reallyEdit(*spList, m_oldText, col, row, true)) return;
    if (!RecSave(col, row, m_oldText, spList->getText(col, row))) spList->setText(col, row, m_oldText);
    spList->setFocus();
}

bool FrmProd_MBonus::RecSave(int col, int row, const QString& oldText, const QString& newText) {
    if (col < CFirstLevel) return saveProductCell(col, row, oldText, newText);
    return saveLevelCell(col, row, newText);
}

bool FrmProd_MBonus::saveLevelCell(int col, int row, const QString& newText) {
    const int c = col - (col - CFirstLevel) % 5;
    if (col != c + LMethod && col != c + LInput) {
        msgWarn(QStringLiteral("다중인센티브 수정중 오류발생"));
        return false;
    }
    const int k = (c - CFirstLevel) / 5;
    if (k >= int(m_levels.size())) return false;
    const qint64 code = qint64(textNumber(spList->getText(c + LRowCode, row)));
    const int method = qMax(0, methodOf(row, c));
    const double input = col == c + LInput ? textNumber(newText) : spList->getNumber(c + LInput, row);
    std::optional<qint64> stored;
    try {
        stored = store().saveLevel(code, spList->getText(CCode, row), m_levels[size_t(k)].code,
                                   col == c + LMethod, method, input);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    if (!stored) {
        saveFailed();
        return false;
    }
    if (code == 0) spList->setText(c + LRowCode, row, QString::number(*stored));
    CalcLevelValue(row, c);
    return true;
}

bool FrmProd_MBonus::saveProductCell(int col, int row, const QString& oldText, const QString& newText) {
    static const std::pair<int, EditableField> fields[] = {
        {CCode2, EditableField::Code2},     {CBuy, EditableField::BuyPrice},
        {CSale, EditableField::SalePrice},  {CBase, EditableField::BasePrice},
        {CBarcode, EditableField::Barcode}, {CSafe, EditableField::SafeQnt},
        {CUnit, EditableField::Unit}};
    ProductFieldEdit edit;
    bool known = false;
    for (const auto& [c, f] : fields)
        if (c == col) {
            edit.field = f;
            known = true;
        }
    if (!known) return false;
    edit.product = spList->getText(CCode, row);
    edit.text = newText;
    if (col == CBuy || col == CSale || col == CBase || col == CSafe)
        edit.text = QString::number(textNumber(newText), 'g', 15);
    const double newValue = textNumber(newText);
    if (col == m_basisCol) {
        const double oldBasis = textNumber(oldText);
        for (int c = CFirstLevel; c + LRowCode <= spList->maxCols(); c += 5) {
            const qint64 code = qint64(textNumber(spList->getText(c + LRowCode, row)));
            if (code == 0) continue;
            if (const auto input = rebasedDirectInput(methodOf(row, c), spList->getNumber(c + LInput, row),
                                                      oldBasis, newValue, appState().options.priceDecimals()))
                edit.rebasedInputs.push_back({code, *input});
        }
    }
    if (col == CBase && appState().options.useSpecTimesBasePrice()) {
        const double v = specTimesBasePrice(spList->getText(CNorm, row), newValue);
        if (v != 0) edit.salePrice = v;
    }
    bool ok = false;
    try {
        ok = store().saveProductField(edit);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    if (!ok) {
        saveFailed();
        return false;
    }
    for (const auto& [code, input] : edit.rebasedInputs)
        for (int c = CFirstLevel; c + LRowCode <= spList->maxCols(); c += 5)
            if (qint64(textNumber(spList->getText(c + LRowCode, row))) == code)
                spList->setValue(c + LInput, row, input);
    if (col == m_basisCol)
        for (int c = CFirstLevel; c + LRowCode <= spList->maxCols(); c += 5)
            if (!spList->getText(c + LRowCode, row).isEmpty()) CalcLevelValue(row, c);
    if (edit.salePrice) spList->setValue(CSale, row, *edit.salePrice);
    return true;
}

void FrmProd_MBonus::onBasisChosen(int index) {
    if (m_basisGuard || !isVisible()) return;
    const QString crlf = QStringLiteral("\r\n");
    const QString q =
        QStringLiteral("계산기준 변경시 입력된 모든 상품의 상여금에 적용됩니다.") + crlf +
        QStringLiteral("정말 변경하시겠습니까?") + crlf + crlf +
        QStringLiteral("※네트워크(2인이상) 사용자의 경우 다른 사용자에게 실시간으로 적용되지 않습니다.") +
        crlf +
        QStringLiteral("잘못된 계산을 방지하기 위해 수정후 모든 사용자의 프로그램 재시작을 권장합니다.") +
        crlf + crlf;
    Option<int>& basis = appState().options.incentiveBasis;
    if (msgAsk(q) != MsgYes || !storeOption(basis, index)) {
        m_basisGuard = true;
        cmbBasePrice->setCurrentIndex(qBound(0, readNow(basis), 2));
        m_basisGuard = false;
        return;
    }
    m_basisCol = index + CBuy;
    DispList();
}
