#pragma once
// The cash-book fields of the maturity and discount windows: "경비 자동입력", the account list and
// the 계좌 list ("현금", then the office's bank books), restored from the window's settings
// (section Config_Form, keys "<task>_경비입력", "<task>_계정", "<task>_처리통장") and written back
// by their own handlers while the window is shown.
#include <QObject>
#include <QString>
#include <QStringList>

#include "money/NoteProcessStore.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QWidget;

class NoteCashFields : public QObject {
    Q_OBJECT
public:
    // task: "어음만기" or "어음할인".
    NoteCashFields(QWidget* window, const QString& task);

    // Adds "경비 자동입력" to one strip and the two lists with their labels to another.
    void addTick(QHBoxLayout* strip);
    void addLists(QHBoxLayout* strip);
    void load();
    NoteCashChoice choice() const;
    // Ticked while the account or the 계좌 is empty.
    bool missing() const;
    void setVisible(bool on);

    QCheckBox* chkKyungBi = nullptr;
    QComboBox* cmbAcnt = nullptr;
    QComboBox* cboSubcode = nullptr;

private:
    void enableLists();
    void save(const QString& key, const QString& value);

    QWidget* m_window;
    QString m_task;
    QLabel* m_acntLabel = nullptr;
    QLabel* m_subLabel = nullptr;
};

// Asks, for each ticked note without its link row that has several cash-book rows of the
// account, whether to delete them all; the notes answered Yes. False when the look-up failed.
bool askUnlinkedCashRows(const NoteProcessStore& store, const QStringList& codes, const QString& account,
                         QStringList& deleteAll);
