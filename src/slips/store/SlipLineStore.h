#pragma once
// Saving slip lines: a new line, a changed value of a stored line, and a delete. Each runs in
// one write transaction (BEGIN IMMEDIATE): the line code, the edit log, the line, the customer's
// running balance, the stock and the set making all land or none does. The line's stored
// quantity, total, product, storehouse, kind, date and office decide the effects, never the
// grid. Boxes raised while the transaction is open (stock alerts) are held and shown after
// the commit, then the credit-limit and first-deal notices; a failure rolls everything back and
// says so once.
#include <QString>
#include <functional>

#include "slips/store/SlipInput.h"

class Connection;

class SlipLineStore {
public:
    explicit SlipLineStore(Connection& db);

    // Completes the entry row (quantity, weight, price, discount, VAT, person, time), gives it a
    // code and stores it with its effects.
    SlipSaveResult saveNew(const SlipContext& ctx, const SlipRow& row);
    // Stores the change of one value of a stored line by difference. row holds the values after
    // the edit; oldText and newText are the cell's texts before and after.
    SlipSaveResult saveChange(const SlipContext& ctx, const SlipRow& row, SlipField field,
                              const QString& oldText, const QString& newText);
    // Deletes a stored line and takes back its effects (with the checks on issued statements
    // and tax invoices).
    SlipSaveResult remove(const SlipContext& ctx, const QString& code);

    // The row as the stored line shows it (values the grid keeps of its own come from base).
    static SlipRow rowFromLine(const SlipLine& line, const SlipRow& base);

private:
    // Thrown inside a save's transaction for a refusal found under the lock.
    struct Refusal {
        QString text;
    };
    // saveNew without its guard: a failed read before the transaction throws.
    SlipSaveResult saveNewLine(const SlipContext& ctx, const SlipRow& row);
    // Runs work in one write transaction. work answers false when the statement changed no
    // row; failText is then shown (with the database's error after a failure).
    bool commit(const SlipContext& ctx, SlipSaveResult& result, const QString& failText,
                const std::function<bool(QStringList& notices)>& work);
    bool entryChecks(const SlipContext& ctx, const SlipRow& row, SlipSaveResult& result);
    // Refuses (shown) a row holding a number no column can store: not finite or past the cap.
    static bool numberChecks(const SlipRow& row, SlipSaveResult& result);
    static QString numberRefusal(const SlipRow& row);
    // The free-text product name and size cut to their columns (50 CP949 bytes).
    static void cutTexts(SlipRow& row);
    // Throws a Refusal when the month of date is closed (read under the save's lock).
    void refuseClosedMonth(const QString& date);
    // The credit-limit notice when this balance change crossed the customer's limit.
    QString creditNotice(const SlipContext& ctx, double balanceAmount);
    // The first-deal notice when the line is the customer's only line of the product.
    QString firstDealNotice(const SlipContext& ctx, const SlipRow& row);

    Connection& m_db;
};

// "수정된 내용이 없거나, 자료저장을 실패하였습니다."
QString slipSaveFailedText();
// "자료를 삭제 할 수 없습니다." CR LF CR LF "이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다."
QString slipDeleteFailedText();
