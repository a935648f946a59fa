/*
 * Loads, saves and deletes rows of table office, and gives a new office its own product and stock
 * rows. Saving and deleting each run in a transaction that takes effect only at commit; leaving
 * the scope earlier, by return or exception, drops the work. In a save, refusals travel as a
 * private exception that carries the field to focus, while database errors are caught separately.
 * The text helpers at file level supply the messages.
 */
#include "master/offices/OfficeStore.h"

#include "common/CrLf.h"
#include "common/KoreanText.h"
#include "common/RecordNotices.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/LoggedStatement.h"
#include "services/ServiceSql.h"

namespace {
// A refusal already told to the user: the transaction rolls back.
struct OfficeRefused {
    // Copied into the save result, so the dialog can put the cursor on the field to correct.
    OfficeFocus focus;
};

// Shared by the SELECT of load and the INSERT of save. The INSERT binds by position, so a change
// of order here must be repeated in save's value list, and a new column also needs a placeholder
// and its place in the UPDATE.
const QString kColumns = QStringLiteral(
    "code, compname, ceoname, compsn, subcompsn, zipcode, addr1, addr2, status, item, telno1, telno2, fax, "
    "hpno,"
    " bigo, email, gcode, etaxcharge, etaxhp, etaxemail");

// Tables that name an office, in the order they are probed before a deletion.
struct Probe {
    const char* table;
    const char* column;
    const char* label;
};
// The first table with a hit supplies the label of the refusal. invn_move stands twice because an
// office can be on either side of a move, and ocustlink likewise. cashbook and schedules are
// absent because remove deletes their rows itself.
const Probe kProbes[] = {
    {"invn_edit", "ocode", "재고조정"},
    {"customer", "ocode", "거래처관리"},
    {"sale", "ocode", "매출전표"},
    {"buy", "ocode", "매입전표"},
    {"local_user", "ocode", "사용자관리"},
    {"receive", "ocode", "입금전표"},
    {"payment", "ocode", "출금전표"},
    {"bankbook", "ocode", "통장,계좌"},
    {"billnote", "ocode", "어음"},
    {"estimate_m", "ocode", "견적서"},
    {"taxlist_m", "ocode", "세금계산서"},
    {"invn_move", "ocode_o", "창고/사업장간 재고이동"},
    {"invn_move", "ocode_i", "창고/사업장간 재고이동"},
    {"aslist", "ocode", "AS관리"},
    // rows the database would delete with the office (cascading keys)
    {"delcar", "ocode", "배송차량"},
    {"constrt", "ocode", "현장관리"},
    {"invn_chk", "ocode", "재고실사"},
    {"makelist_m", "ocode", "생산전표"},
    {"ocustlink", "ocode_from", "사업장-거래처연결"},
    {"ocustlink", "ocode_to", "사업장-거래처연결"},
    {"posmoney", "ocode", "POS 입출금"},
};

// Reads row 0 by column name, so the caller must have checked that a row exists; the order of
// kColumns does not matter here.
OfficeRecord fromRow(const Recordset& rs) {
    OfficeRecord r;
    r.code = int(rs.toInt(0, "code"));
    r.compname = rs.text(0, "compname");
    r.ceoname = rs.text(0, "ceoname");
    r.compsn = rs.text(0, "compsn");
    r.subcompsn = rs.text(0, "subcompsn");
    r.zipcode = rs.text(0, "zipcode");
    r.addr1 = rs.text(0, "addr1");
    r.addr2 = rs.text(0, "addr2");
    r.status = rs.text(0, "status");
    r.item = rs.text(0, "item");
    r.telno1 = rs.text(0, "telno1");
    r.telno2 = rs.text(0, "telno2");
    r.fax = rs.text(0, "fax");
    r.hpno = rs.text(0, "hpno");
    r.bigo = rs.text(0, "bigo");
    r.email = rs.text(0, "email");
    // A null group becomes 1, the same default a fresh OfficeRecord has.
    r.gcode = rs.value(0, "gcode").isNull() ? 1 : int(rs.toInt(0, "gcode"));
    r.etaxcharge = rs.text(0, "etaxcharge");
    r.etaxhp = rs.text(0, "etaxhp");
    r.etaxemail = rs.text(0, "etaxemail");
    return r;
}
}  // namespace

QString existingCodeText(const QString& code) {
    return QStringLiteral("『") + code + QStringLiteral("』는 이미 존재하는 코드입니다.");
}
// Serves both an UPDATE that touched no row and a database error, hence two causes in one
// sentence.
QString notSavedText() { return QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."); }
QString inUseRefusalText(const QString& label) {
    return QStringLiteral("해당 데이터가 「") + label +
           QStringLiteral("」에서 사용중이기 때문에 삭제할 수 없습니다.");
}
QString systemRecordText() {
    return QStringLiteral("시스템의 기본자료이므로 삭제할 수 없습니다.") + kCrLf +
           QStringLiteral("현재자료를 수정후 사용하세요.");
}
QString notDeletedText() {
    return QStringLiteral("자료를 삭제 할 수 없습니다.") + kCrLf + kCrLf +
           QStringLiteral("이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
}

std::optional<OfficeRecord> OfficeStore::load(int code) {
    const Recordset rs = m_db.query(
        QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM office WHERE code = ?"), {code});
    if (rs.rowCount() == 0) return std::nullopt;
    return fromRow(rs);
}

bool OfficeStore::codeExists(int code) {
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM office WHERE code = ?"), {code}).toLongLong() > 0;
}

int OfficeStore::count() { return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM office")).toInt(); }

// Works on a copy of the input and reports through the result: saved is set only after the commit.
// On a refusal or error the record returned is the input with its zip code cut, without any code
// drawn meanwhile.
OfficeSaveResult OfficeStore::save(const OfficeRecord& input, const OfficeSaveContext& ctx) {
    const bool edit = ctx.mode == 2;
    OfficeSaveResult out;
    OfficeRecord r = input;
    r.zipcode = leftB(r.zipcode, 7, true);
    out.record = r;
    try {
        // the question before the transaction: no question waits while the books are held
        const qint64 sameName =
            edit ? m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM office WHERE compname = ? AND code <> ?"),
                               {r.compname, r.code})
                       .toLongLong()
                 : m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM office WHERE compname = ?"), {r.compname})
                       .toLongLong();
        // An equal name is allowed once the user confirms it; any other answer refuses the save
        // and points to the name field.
        if (sameName > 0 &&
            msgAsk(QStringLiteral("『") + r.compname + QStringLiteral("』는 이미 등록된 상호입니다.") +
                       kCrLf + kCrLf + QStringLiteral("그래도, 등록하시겠습니까?"),
                   QStringLiteral("동일 상호 발견")) != MsgYes)
            throw OfficeRefused{OfficeFocus::Name};
        Transaction t(m_db);
        // Drawn inside the transaction, together with the INSERT that uses it. Codes 1, 2 and 5
        // give 6, gaps are not filled, and an empty table gives 1.
        if (!edit && ctx.autoCode)
            r.code = m_db.scalar(QStringLiteral("SELECT COALESCE(MAX(code), 0) + 1 FROM office")).toInt();
        // Applies to typed and drawn codes alike. An edit skips it, since its code is expected to
        // exist.
        if (!edit && codeExists(r.code)) {
            msgInfo(existingCodeText(QString::number(r.code)));
            throw OfficeRefused{OfficeFocus::Code};
        }
        // The 19 columns after code, in the order of kColumns. The UPDATE appends the code for its
        // WHERE and the INSERT puts it in front, so both statements share this one list.
        const QVariantList values{r.compname, r.ceoname,    r.compsn, r.subcompsn, r.zipcode,
                                  r.addr1,    r.addr2,      r.status, r.item,      r.telno1,
                                  r.telno2,   r.fax,        r.hpno,   r.bigo,      r.email,
                                  r.gcode,    r.etaxcharge, r.etaxhp, r.etaxemail};
        if (edit) {
            const int n = execLogged(
                m_db,
                QStringLiteral(
                    "UPDATE office SET compname = ?, ceoname = ?, compsn = ?, subcompsn = ?, zipcode = ?,"
                    " addr1 = ?, addr2 = ?, status = ?, item = ?, telno1 = ?, telno2 = ?, fax = ?,"
                    " hpno = ?, bigo = ?, email = ?, gcode = ?, etaxcharge = ?, etaxhp = ?,"
                    " etaxemail = ? WHERE code = ?"),
                values + QVariantList{r.code});
            // No row changed, for example because the office was deleted in the meantime; no field
            // is to blame, so the focus stays None.
            if (n == 0) {
                msgInfo(notSavedText());
                throw OfficeRefused{OfficeFocus::None};
            }
        } else {
            execLogged(
                m_db,
                QStringLiteral("INSERT INTO office (") + kColumns +
                    QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                QVariantList{r.code} + values);
            // Runs in the same transaction as the INSERT, so a failed copy also takes back the new
            // office.
            copyOfficeRows(r.code, ctx);
        }
        // Needs the final r.code, and has to come before the commit that ends the transaction.
        t.saved(RecordKind::Office, QString::number(r.code), edit ? ChangeMode::Edited : ChangeMode::Added);
        t.commit();
    } catch (const OfficeRefused& e) {
        out.focus = e.focus;
        return out;
    } catch (const DbError& e) {
        // The focus keeps its default None here, as no single field caused the failure.
        svc::showStatementFailure(e);
        msgInfo(notSavedText());
        return out;
    }
    out.saved = true;
    out.record = r;
    return out;
}

// Needs an open transaction and the new office row already inserted. The three statements select
// from the source office's rows and replace the office code; a source without rows copies nothing
// and is no error.
void OfficeStore::copyOfficeRows(int newCode, const OfficeSaveContext& ctx) {
    // Prices and safety quantities are taken over as they are, while salecharge is copied only for
    // business type 8 and is left empty otherwise. The values are bound in placeholder order: new
    // code, business type, source office.
    execLogged(m_db,
               QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt, salecharge)"
                              " SELECT pcode, ?, buyprice, saleprice, safeqnt, IIF(? = 8, salecharge, '')"
                              " FROM product_d WHERE ocode = ?"),
               {newCode, ctx.businessType, ctx.sourceOffice});
    // the opening rows only: one per storehouse and product, without the closed months' lots
    execLogged(m_db,
               QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt)"
                              " SELECT '000000', ?, scode, pcode, price, '0000-00-00', 0"
                              " FROM invn_base WHERE ocode = ? AND yyyymm = '000000'"),
               {newCode, ctx.sourceOffice});
    // The stock rows are created with quantity 0: the new office gets the same storehouse and
    // product pairs, not the goods. A source row with quantity 12 becomes a row with 0.
    execLogged(m_db,
               QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt)"
                              " SELECT ?, scode, pcode, 0 FROM invn_real WHERE ocode = ?"),
               {newCode, ctx.sourceOffice});
}

// Refuses office 1 before touching the database, then probes, deletes the dependent rows and
// deletes the office. Each path that returns false has told the user why.
bool OfficeStore::remove(int code) {
    if (code == 1) {
        msgInfo(systemRecordText());
        return false;
    }
    try {
        Transaction t(m_db);
        for (const Probe& p : kProbes) {
            // A table this database does not have cannot hold a reference, and querying it would
            // raise an error that ends the whole deletion.
            if (!m_db.tableExists(QLatin1String(p.table))) continue;
            // Table and column names cannot be bound, so they come from the constant list; the
            // code is bound. One row is enough to refuse, hence LIMIT 1.
            const QVariant hit = m_db.scalar(QStringLiteral("SELECT 1 FROM ") + QLatin1String(p.table) +
                                                 QStringLiteral(" WHERE ") + QLatin1String(p.column) +
                                                 QStringLiteral(" = ? LIMIT 1"),
                                             {code});
            // A valid value means a row was found. Returning here leaves the transaction
            // uncommitted.
            if (hit.isValid()) {
                msgInfo(inUseRefusalText(QString::fromUtf8(p.label)));
                return false;
            }
        }
        execLogged(m_db, QStringLiteral("DELETE FROM cashbook WHERE ocode = ?"), {code});
        execLogged(m_db, QStringLiteral("DELETE FROM schedules WHERE ocode = ?"), {code});
        // Zero rows means the office was already gone; the return then also undoes the cashbook
        // and schedules deletions made just before.
        if (execLogged(m_db, QStringLiteral("DELETE FROM office WHERE code = ?"), {code}) == 0) {
            msgWarn(notDeletedText());
            return false;
        }
        t.removed(RecordKind::Office, QString::number(code));
        t.commit();
    } catch (const DbError& e) {
        showErrorInfo(notDeletedText(), e);
        return false;
    }
    return true;
}
