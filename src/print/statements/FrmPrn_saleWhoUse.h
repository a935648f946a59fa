#pragma once
// "받는자 설정": how many copies the blank half-page statement prints and the caption of each
// copy. Every change is stored at once (shared settings, section "양식인쇄").
#include <QDialog>

class HCText;
class QPushButton;
class SpreadGrid;

class FrmPrn_saleWhoUse : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrn_saleWhoUse(QWidget* parent = nullptr);

    HCText* txtBu = nullptr;  // 발행부수
    SpreadGrid* spList = nullptr;
    QPushButton* btnDefault = nullptr;
    QPushButton* btnClose = nullptr;

    // Rows 1..count with the stored captions.
    void FillCopyCaptions(int count);

private:
    void onCountChange();
    void onEditMode(int col, int row, int mode, bool changed);
    void resetToDefaults();
};
