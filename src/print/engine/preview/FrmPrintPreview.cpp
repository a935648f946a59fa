#include "print/engine/preview/FrmPrintPreview.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "common/Twips.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/WindowPlace.h"
#include "controls/windows/WindowRegistry.h"

namespace {
// Sizes of the window in twips.
constexpr int kTopStrip = 480, kListTop = 495, kBoardOffset = 45, kGap = 30;
constexpr int kButtonWidth = 1125, kButtonHeight = 375, kStep = 1000;
constexpr int kPaperWidth = 11880, kPaperHeight = 17280;

int px(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

// Shows the paper's picture.
class PaperView : public QWidget {
public:
    PaperView(const PaperOutput& paper, QWidget* parent) : QWidget(parent), m_paper(paper) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(rect(), m_paper.image());
    }

private:
    const PaperOutput& m_paper;
};
}  // namespace

FrmPrintPreview::FrmPrintPreview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrintPreview"));
    setWindowTitle(QStringLiteral("인쇄 미리보기"));
    setWindowIcon(QApplication::windowIcon());
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    Label1 = new QLabel(QStringLiteral("- 미리보기는 실제출력위치와 다를 수 있습니다."), pnlTop);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("- 미리보기는 여백이 적용되지 않습니다."), pnlTop);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), pnlTop);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->resize(px(kButtonWidth), px(kButtonHeight));
        return b;
    };
    btnPrint = button("btnPrint", "인쇄 F7");
    btnClose = button("btnClose", "닫기 &C");
    btnSendMail = button("btnSendMail", "메일전송 &S");
    btnSendMail->hide();

    pnlList = new QWidget(this);
    pnlList->setObjectName(QStringLiteral("pnlList"));
    pnlList->setAutoFillBackground(true);
    QPalette pal = pnlList->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    pnlList->setPalette(pal);
    picBoard = new QWidget(pnlList);
    picBoard->setObjectName(QStringLiteral("picBoard"));
    paperView = new PaperView(m_paper, picBoard);
    paperView->setObjectName(QStringLiteral("picPaper"));
    paperView->setGeometry(0, 0, px(kPaperWidth), px(kPaperHeight));
    VScroll1 = new QScrollBar(Qt::Vertical, pnlList);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setRange(0, 0);

    m_paper.changed = [this] { paperView->update(); };
    connect(VScroll1, &QScrollBar::valueChanged, this, &FrmPrintPreview::movePaper);
    connect(btnPrint, &QPushButton::clicked, this, &FrmPrintPreview::printAndClose);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSendMail, &QPushButton::clicked, this, &FrmPrintPreview::sendMail);

    // the window sees the keys before its controls do
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    hookMouseWheel(this, [this](int keys, int delta, int x, int y) { MouseWheel(keys, delta, x, y); });
    resize(px(12000), px(9000));
    setWindowState(Qt::WindowMaximized);
    m_prnOK = false;
}

FrmPrintPreview::~FrmPrintPreview() {
    unhookMouseWheel();
    m_paper.changed = nullptr;
}

void FrmPrintPreview::done(int r) {
    unhookMouseWheel();
    QDialog::done(r);
}

void FrmPrintPreview::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    layoutForm();
}

void FrmPrintPreview::layoutForm() {
    if (!canResizeForm(this)) return;
    const int w = width(), h = height();
    pnlTop->setGeometry(0, 0, w, px(kTopStrip));
    Label1->move(8, 2);
    Label2->move(8, 2 + Label1->sizeHint().height());
    const int by = (px(kTopStrip) - px(kButtonHeight)) / 2;
    btnClose->move(w - px(kGap) - btnClose->width(), by);
    btnPrint->move(btnClose->x() - px(kGap) - btnPrint->width(), by);
    btnSendMail->move(btnPrint->x() - px(kGap) - btnSendMail->width(), by);

    pnlList->setGeometry(0, px(kListTop), w, std::max(0, h - px(kListTop)));
    const int off = px(kBoardOffset), bar = VScroll1->sizeHint().width();
    const int boardW = std::max(0, pnlList->width() - bar - 2 * off);
    const int boardH = std::max(0, pnlList->height() - 2 * off);
    picBoard->setGeometry(off, off, boardW, boardH);
    VScroll1->setGeometry(off + boardW, off, bar, boardH);
    const double steps = (kPaperHeight - pixelsToTwips(boardH)) / double(kStep);
    VScroll1->setRange(0, std::max(0, int(std::nearbyint(steps))));
    movePaper();
}

int FrmPrintPreview::scrollSteps() const { return VScroll1->maximum(); }

void FrmPrintPreview::movePaper() {
    const int left = (picBoard->width() - paperView->width()) / 2;
    paperView->move(left, px(-double(kStep) * VScroll1->value()));
}

void FrmPrintPreview::ScrollPreviewStep(bool up) {
    const int v = VScroll1->value(), n = VScroll1->maximum();
    if (up)
        VScroll1->setValue(v <= 0 ? 0 : v - 1);
    else
        VScroll1->setValue(v >= n ? n : v + 1);
}

void FrmPrintPreview::MouseWheel(int fwKeys, int zDelta, int xPos, int yPos) {
    Q_UNUSED(fwKeys);
    Q_UNUSED(xPos);
    Q_UNUSED(yPos);
    if (zDelta > 0) ScrollPreviewStep(true);
    if (zDelta < 0) ScrollPreviewStep(false);
}

bool FrmPrintPreview::handleKey(int key) {
    switch (key) {
        case Qt::Key_F7:
            printAndClose();
            return true;
        case Qt::Key_Up:
            ScrollPreviewStep(true);
            return true;
        case Qt::Key_Down:
            ScrollPreviewStep(false);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_Home:
            VScroll1->setValue(0);
            return true;
        case Qt::Key_PageDown:
        case Qt::Key_End:
            VScroll1->setValue(VScroll1->maximum());
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        default:
            return false;
    }
}

bool FrmPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isVisible())
        if (handleKey(static_cast<QKeyEvent*>(event)->key())) return true;
    return QDialog::eventFilter(watched, event);
}

void FrmPrintPreview::keyPressEvent(QKeyEvent* e) {
    if (!handleKey(e->key())) QDialog::keyPressEvent(e);
}

void FrmPrintPreview::printAndClose() {
    m_prnOK = true;
    accept();
}

void FrmPrintPreview::SyncSendMailView(const QString& sSendName, const QString& sSendMail,
                                       const QString& sRecName, const QString& sRecMail,
                                       const QString& sSubject, bool bBtnView) {
    m_mail = {sSendName, sSendMail, sRecName, sRecMail, sSubject};
    // the command is offered only where the e-mail windows exist
    btnSendMail->setVisible(bBtnView && windowRegistry().isAvailable(kMailLoginWindow));
}

void FrmPrintPreview::sendMail() {
    const QString failed = QStringLiteral("메일로 보낼 그림 파일을 만들 수 없습니다.");
    if (!m_mailDir) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        m_mailDir = std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("zorim-mail-XXXXXX")));
    }
    if (!m_mailDir->isValid()) {
        msgInfo(failed);
        return;
    }
    const QString path = m_mailDir->filePath(QStringLiteral("prtimg.jpg"));
    if (!m_paper.image().save(path, "JPG", 90)) {
        msgInfo(failed + QStringLiteral("\r\n") + path);
        return;
    }
    m_mailPicture = path;
    QVariantList args{path};
    for (const QString& t : m_mail) args << t;
    windowRegistry().open(kMailLoginWindow, args);
}
