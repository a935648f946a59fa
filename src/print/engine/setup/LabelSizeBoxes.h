#pragma once
// The two boxes that set the barcode label's size, beside the label printer's choice.
#include <QWidget>

#include "print/engine/setup/LabelSize.h"

class QLineEdit;

// "바코드라벨(10~300mm) 가로 [ ] 세로 [ ]": each box shows its stored side; a side of 10 to
// 300 mm is saved when the box is left (by Tab, by Enter, which moves on as Tab does, or by
// closing the window); a box left holding no such side shows the stored one again.
class LabelSizeBoxes : public QWidget {
    Q_OBJECT
public:
    explicit LabelSizeBoxes(QWidget* parent = nullptr);

    QLineEdit* txtLabelW = nullptr;
    QLineEdit* txtLabelH = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStored(QLineEdit* box);
    void commit(QLineEdit* box);
};
