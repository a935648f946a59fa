/*
 * Prepares a fresh business database for each test, fills it with a small set of linked rows and
 * signs in as office 1. The windows under test reach the same data through mainDb() and
 * appState(), so a test can drive a window with keys and clicks and then ask the database what
 * really changed through value() and count(). Messages go to the recorder, where a test reads them
 * and can place answers beforehand. Derived fixtures must call this SetUp before adding their own
 * rows, and this TearDown after releasing their own windows.
 */
#pragma once
// A business database with a second office, a storehouse and stock rows of office 1 (opening
// rows and a closed month), opened as mainDb(); the windows used as a person uses them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <ostream>

#include "common/AppState.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "support/ModalAnswer.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "support/WindowActions.h"

struct OfficeTest : ::testing::Test, WindowActions {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        openNewMainDb();
        // Office 1 is updated, not inserted, since a new database already has it. The two opening
        // rows and the closed month differ in month, storehouse and quantity, so tests can tell
        // which of them were copied to a new office.
        mainDb().execScript(QStringLiteral(
            "UPDATE office SET compname = '본사' WHERE code = 1;"
            "INSERT INTO office (code, compname, ceoname, telno1, telno2, hpno, addr1, addr2, bigo)"
            " VALUES (2, '부산지점', '박부산', '', '051-222-3333', '010-1111-2222', '부산시', '1번지', "
            "'남쪽');"
            "INSERT INTO storehouse (code, name, hidden) VALUES (2, '제2창고', 0);"
            "INSERT INTO product_m (code, name, classcode, hidden) VALUES ('P00001', '볼펜', '0002', 0);"
            "INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt, salecharge)"
            " VALUES ('P00001', 1, 100, 200, 5, '01');"
            "INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt) VALUES"
            " ('000000', 1, 1, 'P00001', 100, '2025-01-01', 7), ('000000', 1, 2, 'P00001', 110, "
            "'2025-01-01', 3),"
            " ('202501', 1, 1, 'P00001', 100, '2025-01-31', 4);"
            "INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P00001', 9);"
            "INSERT INTO local_user (code, loginid, name, ocode, hidden) VALUES ('01', 'KIM', '김영업', 1, "
            "0);"));
        appState().loginUserCode = QStringLiteral("00");
        appState().loginOffice = 1;
        appState().companyName = QStringLiteral("본사");
    }
    void TearDown() override {
        // Windows go first, as they may still use the database that the next line closes.
        closeOpenWindows();
        mainDb().close();
    }

    static QVariant value(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params);
    }
    // An SQL NULL or no row at all converts to 0, so this fits COUNT queries; use value() where a
    // missing row has to be noticed.
    static qint64 count(const QString& sql, const QVariantList& params = {}) {
        return value(sql, params).toLongLong();
    }

    // Clicks into the box, selects what it holds and types over it.
    static void typeInto(HCText* f, const QString& text) {
        QTest::mouseClick(f->txtBox(), Qt::LeftButton);
        f->txtBox()->selectAll();
        typeText(text);
    }
};
