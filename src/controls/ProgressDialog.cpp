/*
 * Shows a long count on two progress bars, the upper one for steps in the current block and the
 * lower one for blocks. SetFormMode picks the ranges through ProgressBlocks::start, and ProgInc or
 * ProgIncBy then advance the numbers and copy them to the bars.
 */
#include "controls/ProgressDialog.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

void ProgressBlocks::start(qint64 maxval) {
    constexpr qint64 Fine = 100 * 32767LL, Coarse = 32767LL * 32767LL;
    if (maxval <= 0) {
        lowerMax = 1;
        blockRemainder = 0;
    } else if (maxval <= 100) {
        upperMax = double(maxval);
        lowerMax = 1;
        blockRemainder = 0;
    } else if (maxval <= Fine) {
        upperMax = 100;
        // The + 1 is for the partial last block. 250 steps give lowerMax 3 and blockRemainder 50:
        // two blocks of 100 and one of 50.
        const qint64 blocks = maxval / 100 + 1;  // whole blocks of the fine bar
        lowerMax = blocks;
        blockRemainder = maxval % 100;
    } else if (maxval <= Coarse) {
        upperMax = 32767;
        const qint64 blocks = maxval / 32767 + 1;
        lowerMax = blocks;
        blockRemainder = maxval % 32767;
    } else {
        upperMax = 32767;
        lowerMax = 32767;
        blockRemainder = 0;
    }
    upperValue = 0;
    // The lower bar shows the block in progress, so it begins at 1 while the upper bar begins
    // empty.
    lowerValue = 1;
}

void ProgressBlocks::step() {
    if (upperValue < upperMax) {
        upperValue += 1;
        return;
    }
    // This step already belongs to the next block, hence 1 and not 0.
    upperValue = 1;
    if (lowerValue < lowerMax) {
        lowerValue += 1;
        // The last block is shortened so the upper bar ends full. With 250 steps, step 201 sets
        // upperMax to 50 and step 250 reaches it.
        if (lowerValue == lowerMax && blockRemainder > 0) upperMax = double(blockRemainder);
    } else {
        lowerValue = 1;
    }
}

FrmProgress::FrmProgress(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setModal(false);
    auto* lay = new QVBoxLayout(this);
    for (auto*& b : m_bar) {
        b = new QProgressBar(this);
        b->setTextVisible(false);
        b->setFixedSize(499, 19);  // 7,485 x 285 twips
        lay->addWidget(b);
    }
    m_bar[0]->setObjectName(QStringLiteral("ProgressBar1_0"));
    m_bar[1]->setObjectName(QStringLiteral("ProgressBar1_1"));
    showBars();
}

void FrmProgress::showBars() {
    // The range is set again each time because step can change upperMax.
    m_bar[0]->setRange(0, int(m_blocks.upperMax));
    m_bar[0]->setValue(int(m_blocks.upperValue));
    m_bar[1]->setRange(0, int(m_blocks.lowerMax));
    m_bar[1]->setValue(int(m_blocks.lowerValue));
}

void FrmProgress::SetFormMode(const QString& title, qint64 maxval) {
    setWindowTitle(title);
    m_blocks.start(maxval);
    showBars();
    show();
    // Lets the window paint before the caller's loop starts, while clicks and keys wait and cannot
    // start anything in between.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FrmProgress::ProgInc() {
    m_blocks.step();
    showBars();
}

void FrmProgress::ProgIncBy(qint64 steps) {
    for (qint64 i = 0; i < steps; ++i) m_blocks.step();
    showBars();
}
