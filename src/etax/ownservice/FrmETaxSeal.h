#pragma once
// "전자계산서용 도장등록": the seal image of a supplier office goes up to the maker's e-tax
// service. Opened with every office (the gate asked, the window stays for another office) or
// with the one office of the join window (no password, closed after the upload).
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class FrmETaxSeal : public QWidget {
    Q_OBJECT
public:
    explicit FrmETaxSeal(QWidget* parent = nullptr);
    ~FrmETaxSeal() override;

    // The join window's opening: the list disabled with the one entry, chosen.
    void singleOffice(const QString& compSN, const QString& compName);
    // The instructions with the telephone for seal questions.
    static QString instructions(const QString& tel);

    QComboBox* cboBPlace = nullptr;
    QPushButton* cmdSeal = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblMain = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void sendSeal();
};
