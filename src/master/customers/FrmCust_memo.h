#pragma once
// "거래처별 메모": the memo of one customer beside a slip (not modal), and the search over every
// customer's memo. After a save it tells whether the customer now has a memo.
#include "controls/FormFrame.h"

class QPlainTextEdit;
class QPushButton;
class ucFindBox;

class FrmCust_memo : public FormWindow {
    Q_OBJECT
public:
    explicit FrmCust_memo(QWidget* parent = nullptr);
    ~FrmCust_memo() override;

    // Loads the memo of the customer in fbCust; true.
    bool Proc_Load();
    void save();
    void findMemos();
    bool changed() const { return m_changed; }

    ucFindBox* fbCust = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnClose = nullptr;
    QPlainTextEdit* Text1 = nullptr;

signals:
    // A memo saved: the customer's code and whether the memo holds more than blanks.
    void memoSaved(const QString& code, bool hasMemo);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setLocked(bool locked);
    bool m_changed = false;
    bool m_loading = false;
};
