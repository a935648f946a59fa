/*
 * Asks for a page range and print options, then prints the current run's grid. The two groups
 * behave differently: an option click is stored and applied to the grid's settings immediately,
 * while the range is read only when printing starts. Print runs PrintSpread, and on success tells
 * the preview through m_bPrintedOK before closing. Page set-up and printer set-up open as further
 * dialogs on top of this one.
 */
#include "grid/FrmSPPrint_PrintDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "grid/FrmSPPrint_PageSetup.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrintSettings.h"
#include "grid/SpreadPrinter.h"

namespace {
// Text that is not a whole number, an empty box included, counts as page 1.
int pageNumber(const QLineEdit* e) {
    bool ok = false;
    const int n = e->text().toInt(&ok);
    return ok ? n : 1;
}
}  // namespace

FrmSPPrint_PrintDlg::FrmSPPrint_PrintDlg(FrmSPPrint_Preview* preview) : QDialog(preview), m_preview(preview) {
    setObjectName(QStringLiteral("FrmSPPrint_PrintDlg"));
    // the English captions in Qt's own translation, where it is installed
    setWindowTitle(QCoreApplication::translate("QPrintDialog", "Print"));

    auto* range = new QGroupBox(QStringLiteral("인쇄 범위"), this);
    auto* rlay = new QGridLayout(range);
    const char* ranges[4] = {"전체", "선택된 셀들", "현재 페이지", "Pages"};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(i == 3 ? QCoreApplication::translate("QPrintSettingsOutput", ranges[i])
                                             : QString::fromUtf8(ranges[i]),
                                      range);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The id equals the Option1 index; PrintSpread tests indexes 1 to 3 and treats the rest as
        // printing everything.
        group->addButton(Option1[i], i);
        rlay->addWidget(Option1[i], i, 0);
    }
    auto* pages = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Text1[i] = new QLineEdit(QStringLiteral("1"), range);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setEnabled(false);
        Text1[i]->setMaximumWidth(60);
        // textEdited fires for user input only, so the setText here does not trigger it again.
        // Typing "5a" or emptying the box puts "1" back.
        connect(Text1[i], &QLineEdit::textEdited, Text1[i], [e = Text1[i]](const QString& t) {
            bool ok = false;
            t.toInt(&ok);
            if (!ok) e->setText(QStringLiteral("1"));
        });
    }
    pages->addWidget(Text1[0]);
    pages->addWidget(new QLabel(QStringLiteral("to"), range));
    pages->addWidget(Text1[1]);
    pages->addStretch(1);
    rlay->addLayout(pages, 3, 1);
    Option1[0]->setChecked(true);
    // idClicked answers user clicks, not setChecked, so the page boxes are disabled by hand above
    // to match the initial choice.
    connect(group, &QButtonGroup::idClicked, this, &FrmSPPrint_PrintDlg::rangeChosen);

    auto* options = new QGroupBox(QStringLiteral("인쇄 옵션"), this);
    auto* olay = new QGridLayout(options);
    const QStringList captions = printOptionCaptions();
    for (int i = 0; i < 9; ++i) {
        Check1[i] = new QCheckBox(captions[i], options);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // Setting the stored state does not emit clicked, so filling the dialog neither stores nor
        // applies an option.
        Check1[i]->setChecked(storedPrintOption(i));
        // Three boxes to a row: option 7 lands in row 7 / 3 = 2, column 7 % 3 = 1.
        olay->addWidget(Check1[i], i / 3, i % 3);
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { optionClicked(i); });
    }
    // A run without scaling cannot turn option 7 on. The stored choice is left alone, because
    // unchecking from code does not reach optionClicked.
    if (printRun().scaling == 0) {
        Check1[7]->setChecked(false);
        Check1[7]->setEnabled(false);
    }

    Command2 = new QPushButton(QStringLiteral("인쇄"), this);
    Command3 = new QPushButton(QStringLiteral("닫기"), this);
    Command1 = new QPushButton(QStringLiteral("세부설정"), this);
    Command4 = new QPushButton(QStringLiteral("프린터 설정"), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command2, Command3, Command1, Command4}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command4->setObjectName(QStringLiteral("Command4"));
    buttons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(range);
    left->addWidget(options);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left, 1);
    lay->addLayout(buttons);

    connect(Command2, &QPushButton::clicked, this, &FrmSPPrint_PrintDlg::print);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, [this] {
        FrmSPPrint_PageSetup dlg(this);
        dlg.exec();
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        // Changes the printer object that spreadPrinter() hands out; accepting this dialog does
        // not start a print.
        QPrintDialog dlg(&spreadPrinter(), this);
        dlg.exec();
    });
}

// The page boxes accept input only while the Pages range is chosen, and the first one then takes
// the focus.
void FrmSPPrint_PrintDlg::rangeChosen() {
    const bool pages = Option1[3]->isChecked();
    Text1[0]->setEnabled(pages);
    Text1[1]->setEnabled(pages);
    if (pages) Text1[0]->setFocus();
}

// Stores the choice before looking for a grid, so it is kept even when there are no live settings
// to change.
void FrmSPPrint_PrintDlg::optionClicked(int index) {
    const bool on = Check1[index]->isChecked();
    storePrintValue(QStringLiteral("CheckBox_") + QString::number(index),
                    on ? QStringLiteral("1") : QStringLiteral("0"));
    SpreadGrid* grid = printRun().grid;
    if (!grid) return;
    SpreadPrintSettings& s = spreadPrintSettings(grid);
    switch (index) {
        case 0:
            s.colHeaders = on;
            break;
        case 1:
            s.rowHeaders = on;
            break;
        case 2:
            s.gridLines = on;
            break;
        case 3:
            s.border = on;
            break;
        case 4:
            s.dataCellsOnly = false;
            break;
        case 5:
            s.color = on;
            break;
        case 6:
            s.shadows = on;
            break;
        case 7:
            // A value other than 0 also makes the page set-up dialog lock its margins and
            // orientation.
            s.scalingMethod = on ? 1 : 0;
            break;
        case 8:
            // Turning the option off empties only the setting. Turning it on copies the footer
            // from the print run again, replacing whatever the setting held.
            s.footer = on ? printRun().footer : QString();
            break;
        default:
            break;
    }
}

// Puts the chosen range into the grid's settings, prints, and returns whether that worked; without
// a grid it returns false. The settings must be complete before printSpread is called, as the grid
// is all it receives.
bool FrmSPPrint_PrintDlg::PrintSpread() {
    SpreadGrid* grid = printRun().grid;
    if (!grid) return false;
    SpreadPrintSettings& s = spreadPrintSettings(grid);
    if (Option1[1]->isChecked()) {
        // The active cell is the starting value for the selection query.
        int c = grid->activeCol(), r = grid->activeRow(), c2 = c, r2 = r;
        grid->selection(c, r, c2, r2);
        // A start below 1 is turned into the pair 1 and -1. With columns starting at -1 and rows 3
        // to 5, the block becomes columns 1 to -1 and rows 3 to 5.
        s.blockCol = c < 1 ? 1 : c;
        s.blockCol2 = c < 1 ? -1 : c2;
        s.blockRow = r < 1 ? 1 : r;
        s.blockRow2 = r < 1 ? -1 : r2;
        s.printType = SpreadPrintType::CellRange;
    } else if (Option1[2]->isChecked()) {
        // Opened without a preview, the dialog has no current page to ask for and uses page 1.
        s.currentPage = m_preview ? m_preview->currentPage() : 1;
        s.printType = SpreadPrintType::CurrentPage;
    } else if (Option1[3]->isChecked()) {
        s.pageStart = pageNumber(Text1[0]);
        s.pageEnd = pageNumber(Text1[1]);
        s.printType = SpreadPrintType::PageRange;
    } else {
        s.printType = SpreadPrintType::All;
    }
    const bool ok = printSpread(grid);
    s.printType = SpreadPrintType::All;  // the preview keeps showing every page
    return ok;
}

// On failure the dialog stays open with the flag untouched, so the user can change something and
// try again.
void FrmSPPrint_PrintDlg::print() {
    if (!PrintSpread()) {
        msgWarn(QStringLiteral("인쇄하지 못했습니다."));
        return;
    }
    // Must be set before the dialog closes, since the preview checks it as soon as exec() returns.
    if (m_preview) m_preview->m_bPrintedOK = true;
    accept();
}
