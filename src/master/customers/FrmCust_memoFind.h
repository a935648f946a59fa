#pragma once
// "메모검색": the lines of a memo search, in a fixed-pitch font; the user picks one customer
// or copies the selected lines to the clipboard.
#include "controls/FormFrame.h"

class QListWidget;
class QPushButton;

class FrmCust_memoFind : public FormDialog {
    Q_OBJECT
public:
    explicit FrmCust_memoFind(QWidget* parent = nullptr);
    void addLine(const QString& line);
    // The code of the chosen line; "" when closed without a choice.
    QString Result() const { return m_result; }

    QListWidget* List1 = nullptr;
    QPushButton* btnCopyClip = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void choose();
    void copyToClipboard();
    QString m_result;
};
