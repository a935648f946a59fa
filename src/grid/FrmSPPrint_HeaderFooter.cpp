/*
 * Turns a coded header or footer text into an editable grid and back again. m_layout is the
 * working copy between the two: loading parses a text into it and paints the cells, while saving
 * ends an open edit, copies the cell texts into it and builds a new text from it. Font and page
 * number changes go into the layout directly, but typed text stays in the grid until pullTexts
 * collects it, so methods that read or repaint a single cell pull first. Results are written
 * straight into the caller's two strings.
 */
#include "grid/FrmSPPrint_HeaderFooter.h"

#include <QApplication>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "grid/SpreadGrid.h"

// For display only: pullTexts skips page number cells, so the marker is not taken over as typed
// text.
const QString FrmSPPrint_HeaderFooter::kPageMarker = QStringLiteral("<Page Number>");

namespace {

// Any column other than 1 and 3 maps to Right, even button column 2. GetCellData, chooseFont and
// togglePageNumber therefore test isTextCol before they look up a cell.
HfPlace placeOf(int col) { return col == 1 ? HfPlace::Left : col == 3 ? HfPlace::Center : HfPlace::Right; }
bool isTextCol(int col) { return col == 1 || col == 3 || col == 5; }

}  // namespace

FrmSPPrint_HeaderFooter::FrmSPPrint_HeaderFooter(QString* header, QString* footer, QWidget* parent)
    : QDialog(parent), m_header(header), m_footer(footer) {
    setObjectName(QStringLiteral("FrmSPPrint_HeaderFooter"));
    setWindowTitle(QStringLiteral("Change Header/Footer Attributes"));
    setModal(true);

    auto* top = new QVBoxLayout(this);
    for (const char* t :
         {"  To customize header or footer text:", "1. Choose to apply text to the Header or Footer",
          "2. Enter your text below and press the OK button to save your changes",
          "- Text in the first column will be left justified, center column will be centered, "
          "and the right column will be right justified",
          "- You can change the font characteristics by pressing the button next to the selected "
          "cell",
          "To Insert Page Numbers:",
          "Right click the mouse to insert/remove page numbering to the highlighted cell"}) {
        auto* l = new QLabel(QString::fromLatin1(t), this);
        l->setWordWrap(true);
        top->addWidget(l);
    }

    auto* frame = new QGroupBox(QStringLiteral("Apply to"), this);
    auto* fl = new QHBoxLayout(frame);
    optHeader = new QRadioButton(QStringLiteral("Header Text"), frame);
    optFooter = new QRadioButton(QStringLiteral("FooterText"), frame);
    auto* hint =
        new QLabel(QStringLiteral("Press the Save button before changing the 'Apply to' to avoid losing "
                                  "your changes"),
                   frame);
    hint->setWordWrap(true);
    cmdSave = new QPushButton(QStringLiteral("Save Header Text"), frame);
    fl->addWidget(optHeader);
    fl->addWidget(optFooter);
    fl->addWidget(hint, 1);
    fl->addWidget(cmdSave);
    top->addWidget(frame);

    fpSpread1 = new SpreadGrid(this);
    fpSpread1->setObjectName(QStringLiteral("fpSpread1"));
    top->addWidget(fpSpread1, 1);

    auto* buttons = new QHBoxLayout;
    cmdReset = new QPushButton(QStringLiteral("Reset Text"), this);
    cmdDefault = new QPushButton(QStringLiteral("기본값"), this);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* b : {cmdReset, cmdDefault, cmdOk, cmdCancel}) {
        // Buttons in a dialog are auto-default unless told otherwise, and Enter pressed while
        // working in the grid could then click one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    cmdSave->setAutoDefault(false);
    // Index 2 puts the stretch after Reset and Default, which pushes OK and Cancel to the right.
    buttons->insertStretch(2);
    top->addLayout(buttons);
    resize(640, 460);

    // The grid needs its size and headings before chooseApply paints a text into it. The radio
    // signals are connected further down, so checking optHeader here loads nothing and the direct
    // call does the first load.
    InitSpread();
    optHeader->setChecked(true);
    chooseApply(false);

    // Switching toggles both radio buttons; reacting only to the one turned on gives a single load
    // per switch.
    connect(optHeader, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseApply(false);
    });
    connect(optFooter, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseApply(true);
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        SaveConfiguration();
        cmdSave->setEnabled(false);
    });
    connect(cmdReset, &QPushButton::clicked, this, &FrmSPPrint_HeaderFooter::resetText);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        SaveConfiguration();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(fpSpread1, &SpreadGrid::editMode, this, [this](int, int, int mode, bool) {
        if (mode == 1) cmdSave->setEnabled(true);
    });
    connect(fpSpread1, &SpreadGrid::buttonClicked, this, [this](int col, int row, int) {
        // Each font button sits one column to the right of its text, so a click in column 4 sets
        // the font of column 3.
        if (col == 2 || col == 4 || col == 6) chooseFont(col - 1, row);
    });
    connect(fpSpread1, &SpreadGrid::rightClicked, this,
            [this](int, int, const QPoint&) { togglePageNumber(); });
}

void FrmSPPrint_HeaderFooter::InitSpread() {
    SpreadGrid& g = *fpSpread1;
    g.setMaxCols(6);
    g.setMaxRows(HfLayout::kLines);
    const char* heads[] = {"Left Justify", "", "Center", "", "Right Justify", ""};
    for (int c = 1; c <= 6; ++c) {
        g.setHeaderText(c, 0, QString::fromLatin1(heads[c - 1]));
        if (isTextCol(c)) {
            g.setColWidth(c, 20);
        } else {
            g.setColWidth(c, 3);
            g.setCellType(c, -1, SpreadCellType::button(QStringLiteral("...")));
            g.setFontBold(c, -1, true);
        }
    }
    for (int r = 1; r <= HfLayout::kLines; ++r) g.setText(0, r, QStringLiteral("Line %1").arg(r));
    g.setRowHeaderWidth(5);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int r = 1; r <= HfLayout::kLines; ++r)
        for (int c : {1, 3, 5}) showCell(c, r);
}

HfCell& FrmSPPrint_HeaderFooter::layoutCell(int col, int row) { return m_layout.at(row, placeOf(col)); }

const HfCell& FrmSPPrint_HeaderFooter::cell(int col, int row) const { return m_layout.at(row, placeOf(col)); }

bool FrmSPPrint_HeaderFooter::footerChosen() const { return optFooter->isChecked(); }

// Paints one cell from the layout, overwriting what the grid shows there. Typed text that has not
// been pulled is lost, so pullTexts has to run first unless the layout was just loaded.
void FrmSPPrint_HeaderFooter::showCell(int col, int row) {
    const HfCell& c = layoutCell(col, row);
    SpreadGrid& g = *fpSpread1;
    if (c.pageNumber) {
        g.setCellType(col, row, SpreadCellType::of(SpreadCellKind::StaticText));
        g.setForeColor(col, row, QColor(128, 128, 128));
        g.setText(col, row, kPageMarker);
    } else {
        g.setCellType(col, row, SpreadCellType::edit());
        g.setForeColor(col, row, QColor(0, 0, 0));
        g.setText(col, row, c.text);
    }
    g.setFontBold(col, row, c.font.bold);
    // A size of 0 means the layout names none, and the cell keeps the size it has.
    if (c.font.size > 0) g.setFontSize(col, row, c.font.size);
}

// Copies the grid texts into the layout. Page number cells are left out because the grid holds
// kPageMarker there, which would otherwise become ordinary text.
void FrmSPPrint_HeaderFooter::pullTexts() {
    for (int r = 1; r <= HfLayout::kLines; ++r)
        for (int c : {1, 3, 5}) {
            HfCell& cell = layoutCell(c, r);
            if (!cell.pageNumber) cell.text = fpSpread1->getText(c, r);
        }
}

// Closes an open cell editor and keeps its content. Without this, text still being typed would be
// missing when SaveConfiguration reads the grid.
void FrmSPPrint_HeaderFooter::endEdit() {
    if (!fpSpread1->isEditing()) return;
    if (QWidget* editor = fpSpread1->viewport()->findChild<QLineEdit*>()) {
        // Commit comes before close, since closing alone discards the input. Both are protected
        // slots of the item view, hence the call by name.
        QMetaObject::invokeMethod(fpSpread1, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(fpSpread1, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

// Gives an empty string for a button column or a row outside 1 to kLines. Otherwise the grid is
// pulled first, so the codes reflect the texts it now holds.
QString FrmSPPrint_HeaderFooter::GetCellData(int col, int row) {
    if (!isTextCol(col) || row < 1 || row > HfLayout::kLines) return QString();
    pullTexts();
    return headerFooterCellCodes(layoutCell(col, row), placeOf(col));
}

// Replaces the whole layout and repaints the cells before reporting a parse error, so the grid
// already matches the layout while the message is open.
void FrmSPPrint_HeaderFooter::GetHeaderDetail(const QString& text) {
    const HfParseError err = m_parser.parse(text, m_layout);
    for (int r = 1; r <= HfLayout::kLines; ++r)
        for (int c : {1, 3, 5}) showCell(c, r);
    if (err == HfParseError::FontName)
        msgPlain(QStringLiteral("Error parsing FONT NAME"), QStringLiteral("GetHeaderDetail"));
    if (err == HfParseError::FontSize)
        msgPlain(QStringLiteral("Error parsing FONT SIZE"), QStringLiteral("GetHeaderDetail"));
}

void FrmSPPrint_HeaderFooter::SaveConfiguration() {
    endEdit();
    QApplication::processEvents();
    pullTexts();
    const QString text = headerFooterText(m_layout);
    *(footerChosen() ? m_footer : m_header) = text;
    // Stays set even if the user then presses Cancel, because the caller's string has already
    // changed.
    m_written = true;
}

// Loads the chosen text from the caller's string, not from an earlier layout, so edits not saved
// before the switch are dropped.
void FrmSPPrint_HeaderFooter::chooseApply(bool footer) {
    QFont on = optHeader->font(), off = on;
    on.setBold(true);
    off.setBold(false);
    optHeader->setFont(footer ? off : on);
    optFooter->setFont(footer ? on : off);
    cmdSave->setText(footer ? QStringLiteral("Save Footer Text") : QStringLiteral("Save Header Text"));
    GetHeaderDetail(footer ? *m_footer : *m_header);
}

void FrmSPPrint_HeaderFooter::chooseFont(int textCol, int row) {
    if (!isTextCol(textCol) || row < 1 || row > HfLayout::kLines) return;
    // The repaint at the end writes the layout text back into the cell, so typed text must be in
    // the layout by then.
    pullTexts();
    HfCell& c = layoutCell(textCol, row);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, toQFont(c.font, fpSpread1->font()), this);
    if (!ok) return;
    c.font.name = chosen.family();
    // pointSize() is -1 for a font measured in pixels; the previous size is kept in that case.
    if (chosen.pointSize() > 0) c.font.size = chosen.pointSize();
    c.font.bold = chosen.bold();
    c.font.italic = chosen.italic();
    c.font.underline = chosen.underline();
    c.font.strikeout = chosen.strikeOut();
    showCell(textCol, row);
}

// Works on the active cell, not on the clicked position. A marked cell becomes an empty text cell,
// an empty cell is marked at once, and a cell holding "Draft" is marked only after a Yes; on No it
// is repainted unchanged.
void FrmSPPrint_HeaderFooter::togglePageNumber() {
    const int col = fpSpread1->activeCol(), row = fpSpread1->activeRow();
    if (!isTextCol(col) || row < 1 || row > HfLayout::kLines) return;
    pullTexts();
    HfCell& c = layoutCell(col, row);
    if (c.pageNumber) {
        c.pageNumber = false;
        c.text.clear();
    } else if (c.text.isEmpty() ||
               msgAsk(QStringLiteral(
                          "Inserting page numbering in this cell will overwrite your exiting text.  Do "
                          "you want to replace the existing text with page numbers?"),
                      QStringLiteral("Replace Existing Text"), true) == MsgYes) {
        c.pageNumber = true;
        c.text.clear();
    }
    showCell(col, row);
}

// Takes effect on the caller's string at once, without waiting for Save or OK, and only for the
// header or footer now chosen. Reloading then brings the layout and grid into line with it.
void FrmSPPrint_HeaderFooter::resetText() {
    if (msgAsk(
            QStringLiteral("Are you sure you want to clear the text and formatting for the selected header?"),
            QStringLiteral("Clear Text"), true) != MsgYes)
        return;
    QString& target = footerChosen() ? *m_footer : *m_header;
    target.clear();
    m_written = true;
    GetHeaderDetail(target);
}

bool editHeaderFooter(QWidget* parent, QString& header, QString& footer) {
    FrmSPPrint_HeaderFooter dlg(&header, &footer, parent);
    // The exec() result is ignored on purpose of the return value: Save followed by Cancel rejects
    // the dialog but has still written a text.
    dlg.exec();
    return dlg.written();
}
