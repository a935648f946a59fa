/*
 * Shows the page settings of the current print run and writes them back on OK. The constructor
 * fills the controls from a copy of the grid's settings, or from defaults when the run has no
 * grid. On OK, save() sends the values to the preview, the live settings and the stored print
 * values. The header and footer editor is the exception: it works on the live settings directly,
 * so its changes do not wait for OK.
 */
#include "grid/FrmSPPrint_PageSetup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "grid/FrmSPPrint_HeaderFooter.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPreviewView.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrintSettings.h"

namespace {
// The margin box text with every blank place read as 0.
QString filled(const QLineEdit* box) {
    // displayText() keeps blanks in their places, while text() drops them. A box showing "1._5"
    // thus reads as 1.05 and not as 1.5.
    QString t = box->displayText();
    t.replace(QLatin1Char('_'), QLatin1Char('0'));
    t.replace(QLatin1Char(' '), QLatin1Char('0'));
    return t;
}
}  // namespace

double FrmSPPrint_PageSetup::marginValue(const QLineEdit* box) { return filled(box).toDouble(); }

FrmSPPrint_PageSetup::FrmSPPrint_PageSetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSPPrint_PageSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    SpreadGrid* grid = printRun().grid;
    const SpreadPrintSettings s = grid ? spreadPrintSettings(grid) : SpreadPrintSettings{};
    // With scaling on, margins and orientation are shown but locked, as the group titles tell the
    // user.
    const bool fit = s.scalingMethod != 0;

    auto* margins = new QGroupBox(QStringLiteral("여백 설정 (inch) - 페이지 맞춤시 적용안됨"), this);
    auto* mform = new QFormLayout(margins);
    const char* labels[4] = {"Left:", "Right:", "Top:", "Bottom:"};
    // The order left, right, top, bottom fixes the pagemargin indexes that save() reads.
    const int twips[4] = {s.marginLeft, s.marginRight, s.marginTop, s.marginBottom};
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(margins);
        e->setObjectName(QStringLiteral("pagemargin%1").arg(i));
        // The mask allows one digit before the point and two after it, so a margin lies between
        // 0.00 and 9.99 inches.
        e->setInputMask(QStringLiteral("0.00;_"));
        // Settings hold twips, 1440 to the inch: 720 shows as 0.50. The box keeps hundredths, so
        // 1000 shows as 0.69 and is saved as 994.
        e->setText(QString::number(twips[i] / 1440.0, 'f', 2));
        e->setEnabled(!fit);
        // Rewrites the box with its blanks as zeros once editing ends, so "_.5_" becomes "0.50".
        connect(e, &QLineEdit::editingFinished, e, [e] { e->setText(filled(e)); });
        mform->addRow(QString::fromLatin1(labels[i]), e);
        pagemargin[i] = e;
    }

    auto* orient = new QGroupBox(QStringLiteral("출력 방향 - 페이지 맞춤시 적용안됨"), this);
    auto* orow = new QHBoxLayout(orient);
    porientation[0] = new QRadioButton(QStringLiteral("세로"), orient);
    porientation[1] = new QRadioButton(QStringLiteral("가로"), orient);
    for (int i = 0; i < 2; ++i) {
        porientation[i]->setObjectName(QStringLiteral("porientation%1").arg(i));
        porientation[i]->setEnabled(!fit);
        orow->addWidget(porientation[i]);
    }
    orow->addStretch(1);  // a choice answers clicks on its circle and caption only
    // Only 2 selects landscape; any other value falls back to portrait.
    porientation[s.orientation == 2 ? 1 : 0]->setChecked(true);

    auto* zoom = new QGroupBox(QStringLiteral("미리보기 확대 설정"), this);
    auto* zrow = new QHBoxLayout(zoom);
    zrow->addWidget(new QLabel(QStringLiteral("Zoom:"), zoom));
    Combo1 = new QComboBox(zoom);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(previewZoomTexts());
    // The list index is the zoom type itself, so an out-of-range type such as 20 is pulled to 13.
    Combo1->setCurrentIndex(std::clamp(printRun().zoomType, 0, 13));
    zrow->addWidget(Combo1, 1);

    auto* hf = new QGroupBox(QStringLiteral("머릿말/꼬릿말 설정"), this);
    auto* hrow = new QHBoxLayout(hf);
    Command1 = new QPushButton(QStringLiteral("머릿말/꼬릿말 변경"), hf);
    Command1->setObjectName(QStringLiteral("Command1"));
    hrow->addWidget(Command1);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(margins);
    lay->addWidget(orient);
    lay->addWidget(zoom);
    lay->addWidget(hf);
    lay->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, [this] {
        save();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, [this] {
        SpreadGrid* g = printRun().grid;
        if (!g) return;
        // The editor gets pointers into the live settings. What it saves there remains even if
        // this dialog is cancelled.
        SpreadPrintSettings& ps = spreadPrintSettings(g);
        FrmSPPrint_HeaderFooter editor(&ps.header, &ps.footer, this);
        editor.exec();
    });
}

// The zoom and the stored values are written even without a grid; only the live settings depend on
// one. Margins go to the settings in twips and to the store in inches, so 0.75 becomes 1080 in the
// first and stays 0.75 in the second.
void FrmSPPrint_PageSetup::save() {
    const int zoom = Combo1->currentIndex();
    applyPreviewZoom(zoom);
    printRun().zoomType = zoom;
    const double left = marginValue(pagemargin[0]), right = marginValue(pagemargin[1]);
    const double top = marginValue(pagemargin[2]), bottom = marginValue(pagemargin[3]);
    const int orientation = porientation[0]->isChecked() ? 1 : 2;
    if (SpreadGrid* grid = printRun().grid) {
        SpreadPrintSettings& s = spreadPrintSettings(grid);
        s.marginTop = qRound(top * 1440);
        s.marginBottom = qRound(bottom * 1440);
        s.marginLeft = qRound(left * 1440);
        s.marginRight = qRound(right * 1440);
        s.orientation = orientation;
    }
    storePrintValue(QStringLiteral("PrintMarginTop"), storedDecimal(top));
    storePrintValue(QStringLiteral("PrintMarginBottom"), storedDecimal(bottom));
    storePrintValue(QStringLiteral("PrintMarginLeft"), storedDecimal(left));
    storePrintValue(QStringLiteral("PrintMarginRight"), storedDecimal(right));
    storePrintValue(QStringLiteral("PrintOrientation"), QString::number(orientation));
    storePrintValue(QStringLiteral("PrintZoomType"), QString::number(zoom));
}
