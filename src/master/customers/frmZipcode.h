#pragma once
// "우편번호 검색": finds postal codes and addresses in the zip-code database dbPost.db (its own
// read-only connection, never the business database) and hands the chosen one back; replaces the
// database by a newer copy downloaded over HTTPS. Without the file it says so and offers that.
#include <QDialog>

#include "controls/windows/PickerProtocol.h"
#include "master/customers/ZipcodeDb.h"

class QLabel;
class QLineEdit;
class QPushButton;
class SpreadGrid;

class frmZipcode : public QDialog, public ZipcodeForm {
    Q_OBJECT
public:
    explicit frmZipcode(QWidget* parent = nullptr);

    // 2 for an empty word or a missing database (the window is shown), else the search: 1 the
    // only row taken, 0 none (or a row without postal code), 2 several.
    int InitForm(const QString& sData) override;
    QString Post() const override { return m_post; }
    QString Addr() const override { return m_addr; }
    void RefreshSheet();
    bool databaseOpen() const { return m_db.isOpen(); }

    QLabel* pnlLabel = nullptr;
    QLineEdit* txtInput = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblState = nullptr;  // tells when the database is missing
    SpreadGrid* spList = nullptr;
    QPushButton* btnSel = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnDBUpdate = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void openDatabase();
    void search();
    bool takeRow(int row);
    void choose();
    void updateDatabase();

    ZipcodeDb m_db;
    QList<ZipcodeRow> m_rows;
    QString m_post, m_addr;
};
