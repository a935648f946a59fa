#pragma once
// "프린터 드라이버 선택": the printer of a document kind, chosen from the installed printers.
#include <QDialog>

class QListWidget;
class QPushButton;

class FrmPrn_selPRT : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrn_selPRT(QWidget* parent = nullptr);
    // Prepares the choice for the kind (sECTName names kind 10).
    void InitForm(int prnKind, const QString& sECTName = QString());

    QListWidget* List1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnDefaultPrn = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_name;  // the kind's name
    void selectEntry(const QString& deviceName);
    void choose();
    void chooseDefault();
};
