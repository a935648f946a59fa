#pragma once
// The progress window of long loops: an upper bar counting the steps of a block and a
// lower bar counting the blocks, so that counts beyond one bar's range can be shown.
#include <QDialog>

class QProgressBar;

// The two bars' ranges and values, apart from the window.
struct ProgressBlocks {
    double upperMax = 100, upperValue = 0;
    double lowerMax = 100, lowerValue = 0;
    qint64 blockRemainder = 0;
    void start(qint64 maxval);
    void step();
};

class FrmProgress : public QDialog {
    Q_OBJECT
public:
    explicit FrmProgress(QWidget* parent = nullptr);
    // Caption and ranges; shows the window without making it modal and lets it paint.
    void SetFormMode(const QString& title, qint64 maxval);
    void ProgInc();
    // As many steps at once, the bars drawn once.
    void ProgIncBy(qint64 steps);
    const ProgressBlocks& blocks() const { return m_blocks; }
    QProgressBar* bar(int i) const { return m_bar[i]; }

private:
    void showBars();
    ProgressBlocks m_blocks;
    QProgressBar* m_bar[2];
};
