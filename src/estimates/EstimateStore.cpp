/*
 * Turns each edit of an estimate into one transaction over estimate_m, which holds the head, and
 * estimate_d, whose rows point to it by mcode. Writes that carry values first cut the texts to
 * their columns and refuse numbers that cannot be stored. A step that hits the wrong number of
 * rows throws EstimateRefused past the commit, and the message follows once the transaction is
 * gone. insertFirstLine and copy draw a new code; the other writes need the code of a stored
 * estimate. Seq names a line within its estimate and is not renumbered, so a seq the window holds
 * stays good after other lines are deleted.
 */
#include "estimates/EstimateStore.h"

#include <QDate>

#include "common/KoreanText.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "common/messages.h"
#include "db/Codes.h"
#include "db/Connection.h"
#include "db/SqlExec.h"

namespace {
// The Master text belongs to failures up to and including the head row, the Detail text to those
// of the lines; insertFirstLine and copy switch from one to the other as they go.
const QString kMasterFailed = QStringLiteral("자료 저장중 Master에서 오류가 발생했습니다.");
const QString kStoreDetailFailed = QStringLiteral("자료 저장중 Detail에서 오류가 발생했습니다.");

// Thrown inside the try blocks to leave a write before its commit. The text is what the user
// reads; the two deletions throw it empty because their handlers show a text of their own.
struct EstimateRefused {
    QString text;
};

// Texts cut to their columns by CP949 bytes.
EstimateHead fitted(EstimateHead h) {
    // A Hangul syllable takes two bytes in CP949, so a title of 60 syllables (120 bytes) keeps its
    // first 50. The remark is passed on uncut, as updateHead does too. These widths must agree
    // with headTextBytes, or a text would be stored at one length with the first line and at
    // another when edited later.
    h.customerCode = leftB(h.customerCode, 6, true);
    h.title = leftB(h.title, 100, true);
    h.refer = leftB(h.refer, 100, true);
    h.validity = leftB(h.validity, 50, true);
    h.payTerms = leftB(h.payTerms, 100, true);
    h.extra1 = leftB(h.extra1, 50, true);
    h.extra2 = leftB(h.extra2, 50, true);
    return h;
}

// The line's counterpart, with the widths of estimate_d. updateLine also looks up products by the
// cut name and specification, so the search uses the same text that is stored.
EstimateLine fitted(EstimateLine l) {
    l.productCode = leftB(l.productCode, 6, true);
    l.name = leftB(l.name, 50, true);
    l.spec = leftB(l.spec, 50, true);
    l.unit = leftB(l.unit, 10, true);
    l.remark = leftB(l.remark, 100, true);
    return l;
}

// The width in CP949 bytes of a head text column.
int headTextBytes(EstimateHeadField field) {
    switch (field) {
        case EstimateHeadField::Customer:
            return 6;
        case EstimateHeadField::EstimateDate:
        case EstimateHeadField::DeliveryDate:
            return 10;
        case EstimateHeadField::Validity:
        case EstimateHeadField::Extra1:
        case EstimateHeadField::Extra2:
            return 50;
        // Reached for the title, the reference and the payment terms. The amount, VAT kind, site
        // and remark never get here, since updateHead handles them in cases of their own; a new
        // text column of another width needs a case above.
        default:
            return 100;
    }
}

bool headExists(Connection& db, const QString& code) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM estimate_m WHERE code = ?"), {code}).toInt() > 0;
}

// Empty when all four numbers can be stored, otherwise the message to show. The labels are the
// names the user knows the values by. Callers run it before opening their transaction, so a bad
// number costs no database work.
QString lineNumbersRefusal(const EstimateLine& l) {
    return unstorableNumberRefusal(
        {{"수량", l.quantity}, {"단가", l.price}, {"공급가액", l.amount}, {"세액", l.vat}});
}

// All inserts, updates and deletes here go through this call, so they share the same two flags.
// Callers take the result as the number of rows touched and compare it with what they expect,
// mostly exactly 1.
int run(Connection& db, const QString& sql, const QVariantList& params) {
    return executeParamsOn(db, sql, params, false, true);
}

// The column list, the placeholders and the values run in the same order, eleven of each; a column
// added to one must be added to the others at the same place. The caller owns the transaction and
// chooses seq.
void insertLineRow(Connection& db, const QString& code, int seq, const EstimateLine& l) {
    const int n = run(
        db,
        QStringLiteral("INSERT INTO estimate_d (mcode, Seq, pcode, pname, pnorm, unit, qnt, price,"
                       " amount, vat, dtlbigo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {code, seq, l.productCode, l.name, l.spec, l.unit, l.quantity, l.price, l.amount, l.vat, l.remark});
    if (n != 1) throw EstimateRefused{kStoreDetailFailed};
}

// The head row in state 0.
void insertHeadRow(Connection& db, const QString& code, const EstimateHead& h) {
    // Fifteen values fill sixteen columns, because state is the literal 0 between bigo and gcode;
    // h.state is ignored, so a copied estimate starts again at 0 whatever the source had. The code
    // is a separate argument and h.code is not read, which lets copy pass the head as shown.
    const int n =
        run(db,
            QStringLiteral("INSERT INTO estimate_m (code, ocode, ccode, estidate, derivedate, title, amount,"
                           " vattype, refer, validate, paytype, bigo, state, gcode, extra1, extra2)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
            {code, h.office, h.customerCode, h.estimateDate, h.deliveryDate, h.title, h.amount,
             int(h.vatKind), h.refer, h.validity, h.payTerms, h.remark, h.siteCode, h.extra1, h.extra2});
    if (n != 1) throw EstimateRefused{kMasterFailed};
}

int nextSeq(Connection& db, const QString& code) {
    return db.scalar(QStringLiteral("SELECT IFNULL(MAX(Seq), 0) + 1 FROM estimate_d WHERE mcode = ?"), {code})
        .toInt();
}
}  // namespace

// "2024-03-05" gives "240305". "2024-02-30" has the right shape but is no day of the calendar, so
// it gives the empty text, which insertFirstLine and copy take as a refusal.
QString EstimateStore::codePrefix(const QString& date) {
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("yyMMdd")) : QString();
}

// A column name cannot be bound as a parameter, so updateHead splices it into the statement, and
// this fixed list is the only source of it. The spellings, such as derivedate and validate, are
// those load and insertHeadRow use; they must change together. A new field needs its case here and
// a look at headTextBytes and the switch in updateHead.
QString EstimateStore::headColumn(EstimateHeadField field) {
    switch (field) {
        case EstimateHeadField::Customer:
            return QStringLiteral("ccode");
        case EstimateHeadField::EstimateDate:
            return QStringLiteral("estidate");
        case EstimateHeadField::DeliveryDate:
            return QStringLiteral("derivedate");
        case EstimateHeadField::Title:
            return QStringLiteral("title");
        case EstimateHeadField::Amount:
            return QStringLiteral("amount");
        case EstimateHeadField::VatKind:
            return QStringLiteral("vattype");
        case EstimateHeadField::Refer:
            return QStringLiteral("refer");
        case EstimateHeadField::Validity:
            return QStringLiteral("validate");
        case EstimateHeadField::PayTerms:
            return QStringLiteral("paytype");
        case EstimateHeadField::Remark:
            return QStringLiteral("bigo");
        case EstimateHeadField::Site:
            return QStringLiteral("gcode");
        case EstimateHeadField::Extra1:
            return QStringLiteral("extra1");
        case EstimateHeadField::Extra2:
            return QStringLiteral("extra2");
    }
    return QString();
}

QString EstimateStore::lineColumn(EstimateLineField field) {
    switch (field) {
        case EstimateLineField::Name:
            return QStringLiteral("pname");
        case EstimateLineField::Spec:
            return QStringLiteral("pnorm");
        case EstimateLineField::Unit:
            return QStringLiteral("unit");
        case EstimateLineField::Quantity:
            return QStringLiteral("qnt");
        case EstimateLineField::Price:
            return QStringLiteral("price");
        case EstimateLineField::Amount:
            return QStringLiteral("amount");
        case EstimateLineField::Vat:
            return QStringLiteral("vat");
        case EstimateLineField::Remark:
            return QStringLiteral("dtlbigo");
    }
    return QString();
}

std::optional<EstimateRecord> EstimateStore::load(const QString& code) {
    const Recordset m = m_db.query(QStringLiteral("SELECT * FROM estimate_m WHERE code = ?"), {code});
    // No head means no estimate, whatever lines may exist; a head without lines still loads, with
    // an empty list.
    if (m.rowCount() == 0) return std::nullopt;
    EstimateRecord r;
    EstimateHead& h = r.head;
    h.code = m.text(0, "code");
    h.office = int(m.toInt(0, "ocode"));
    h.customerCode = m.text(0, "ccode");
    h.estimateDate = m.text(0, "estidate");
    h.deliveryDate = m.text(0, "derivedate");
    h.title = m.text(0, "title");
    h.amount = m.toDouble(0, "amount");
    // The stored number is checked before the cast: 0 to 2 become the matching kind, while 3 or -1
    // reads as Included, so the rest of the program never meets a kind outside the enum.
    const int kind = int(m.toInt(0, "vattype"));
    h.vatKind = kind >= 0 && kind <= 2 ? EstimateVatKind(kind) : EstimateVatKind::Included;
    h.refer = m.text(0, "refer");
    h.validity = m.text(0, "validate");
    h.payTerms = m.text(0, "paytype");
    h.remark = m.text(0, "bigo");
    h.state = int(m.toInt(0, "state"));
    h.siteCode = m.toInt(0, "gcode");
    h.extra1 = m.text(0, "extra1");
    h.extra2 = m.text(0, "extra2");
    const Recordset d =
        m_db.query(QStringLiteral("SELECT * FROM estimate_d WHERE mcode = ? ORDER BY Seq"), {code});
    r.lines.reserve(size_t(d.rowCount()));
    for (int i = 0; i < d.rowCount(); ++i) {
        EstimateLine l;
        l.seq = int(d.toInt(i, "Seq"));
        l.productCode = d.text(i, "pcode");
        l.name = d.text(i, "pname");
        l.spec = d.text(i, "pnorm");
        l.unit = d.text(i, "unit");
        l.quantity = d.toDouble(i, "qnt");
        l.price = d.toDouble(i, "price");
        l.amount = d.toDouble(i, "amount");
        l.vat = d.toDouble(i, "vat");
        l.remark = d.text(i, "dtlbigo");
        r.lines.push_back(l);
    }
    return r;
}

EstimateWriteResult EstimateStore::insertFirstLine(const EstimateHead& entry, const EstimateLine& first,
                                                   const QString& userCode) {
    EstimateWriteResult res;
    const EstimateHead h = fitted(entry);
    const EstimateLine l = fitted(first);
    // Tells the DbError handler how far the work had come. It moves to the Detail text once the
    // head row is in, so a database error in the line insert or the commit is reported as one of
    // the lines.
    QString failure = kMasterFailed;
    try {
        // The head amount is tested first, and the line's numbers only if it passes, so the user
        // gets one message at a time.
        QString bad = unstorableNumberRefusal({{"견적금액", h.amount}});
        if (bad.isEmpty()) bad = lineNumbersRefusal(l);
        if (!bad.isEmpty()) throw EstimateRefused{bad};
        // The code starts with the estimate date, not with today, so an estimate dated 2024-03-05
        // begins with 240305 whenever it is entered. The prefix takes six of the ten places asked
        // for below, which leaves four for the serial.
        const QString prefix = codePrefix(h.estimateDate);
        if (prefix.isEmpty()) throw EstimateRefused{kMasterFailed};
        Transaction t(m_db);
        // the serial is read under the write lock, so two PCs never draw the same one
        const QString serial =
            getNextSlipNumber(m_db, QStringLiteral("estimate_m"), QStringLiteral("code"), 10, prefix);
        if (serial.isEmpty()) return res;  // past FFFF: told by the helper, nothing stored
        const QString code = serial + userCode;
        insertHeadRow(m_db, code, h);
        failure = kStoreDetailFailed;
        insertLineRow(m_db, code, 1, l);
        t.saved(RecordKind::Estimate, code, ChangeMode::Added);
        t.commit();
        res.ok = true;
        res.code = code;
        res.seq = 1;
    } catch (const EstimateRefused& r) {
        // By now the exception has left the try block and destroyed the transaction, so no lock
        // waits on the user closing the message.
        msgWarn(r.text);
        return res;
    } catch (const DbError&) {
        msgWarn(failure);
        return res;
    }
    return res;
}

EstimateWriteResult EstimateStore::insertLine(const QString& code, const EstimateLine& line,
                                              std::optional<double> headAmount) {
    EstimateWriteResult res;
    const EstimateLine l = fitted(line);
    try {
        QString bad = lineNumbersRefusal(l);
        if (bad.isEmpty() && headAmount) bad = unstorableNumberRefusal({{"견적금액", *headAmount}});
        if (!bad.isEmpty()) throw EstimateRefused{bad};
        Transaction t(m_db);
        // Both branches prove that the head exists before a line is added: the update must touch
        // one row, and without an amount the head is counted. Otherwise a line could be stored for
        // an estimate another PC has just deleted.
        if (headAmount) {
            if (run(m_db, QStringLiteral("UPDATE estimate_m SET amount = ? WHERE code = ?"),
                    {*headAmount, code}) != 1)
                throw EstimateRefused{kStoreDetailFailed};
        } else if (!headExists(m_db, code)) {
            throw EstimateRefused{kStoreDetailFailed};
        }
        const int seq = nextSeq(m_db, code);
        insertLineRow(m_db, code, seq, l);
        t.saved(RecordKind::Estimate, code, ChangeMode::Edited);
        t.commit();
        res.ok = true;
        res.code = code;
        res.seq = seq;
    } catch (const EstimateRefused& r) {
        msgWarn(r.text);
        return res;
    } catch (const DbError&) {
        msgWarn(kStoreDetailFailed);
        return res;
    }
    return res;
}

bool EstimateStore::updateHead(const QString& code, EstimateHeadField field, const QVariant& value) {
    if (code.trimmed().isEmpty()) {
        msgWarn(QStringLiteral("전표코드 정의 오류입니다."));
        return false;
    }
    // The value is brought to the type of its column before binding: numbers as numbers, the
    // remark whole, and the other texts cut to the width headTextBytes gives.
    QVariant v = value;
    switch (field) {
        case EstimateHeadField::Amount: {
            const double a = value.toDouble();
            const QString bad = unstorableNumberRefusal({{"견적금액", a}});
            if (!bad.isEmpty()) {
                msgWarn(bad);
                return false;
            }
            v = a;
            break;
        }
        case EstimateHeadField::VatKind:
            v = value.toInt();
            break;
        case EstimateHeadField::Site:
            v = value.toLongLong();
            break;
        case EstimateHeadField::Remark:
            v = value.toString();
            break;
        default:
            v = leftB(value.toString(), headTextBytes(field), true);
    }
    int n = 0;
    try {
        Transaction t(m_db);
        n = run(m_db,
                QStringLiteral("UPDATE estimate_m SET ") + headColumn(field) +
                    QStringLiteral(" = ? WHERE code = ?"),
                {v, code});
        // No notice goes out when no row matched the code; the method then returns false.
        if (n > 0) t.saved(RecordKind::Estimate, code, ChangeMode::Edited);
        t.commit();
    } catch (const DbError&) {
        return false;
    }
    return n > 0;
}

EstimateWriteResult EstimateStore::updateLine(const QString& code, int seq, EstimateLineField field,
                                              const EstimateLine& line, bool withAmounts) {
    EstimateWriteResult res;
    res.code = code;
    if (seq <= 0) {
        msgWarn(QStringLiteral("내역순번 정의 오류입니다."));
        return res;
    }
    const EstimateLine l = fitted(line);
    res.productCode = l.productCode;
    // Each case adds its values in the order of its question marks, and the code and seq for the
    // WHERE clause come last. A quantity change with amounts gives "qnt = ?, amount = ?, vat = ?"
    // with five values: quantity, amount, VAT, code, seq.
    QString set;
    QVariantList params;
    switch (field) {
        case EstimateLineField::Quantity:
        case EstimateLineField::Price:
            set = lineColumn(field) + QStringLiteral(" = ?");
            params << (field == EstimateLineField::Quantity ? l.quantity : l.price);
            if (withAmounts) {
                set += QStringLiteral(", amount = ?, vat = ?");
                params << l.amount << l.vat;
            }
            break;
        case EstimateLineField::Amount:
            set = QStringLiteral("amount = ?");
            params << l.amount;
            break;
        case EstimateLineField::Vat:
            set = QStringLiteral("vat = ?");
            params << l.vat;
            break;
        case EstimateLineField::Name:
            // Choosing another name means another product, so its code, specification, unit, price
            // and amounts go in the same statement. The quantity and the remark keep their stored
            // values.
            set = QStringLiteral("pname = ?, pcode = ?, pnorm = ?, unit = ?, price = ?, amount = ?, vat = ?");
            params << l.name << l.productCode << l.spec << l.unit << l.price << l.amount << l.vat;
            break;
        case EstimateLineField::Spec:
            set = QStringLiteral("pnorm = ?");
            params << l.spec;
            break;
        case EstimateLineField::Unit:
            set = QStringLiteral("unit = ?");
            params << l.unit;
            break;
        case EstimateLineField::Remark:
            set = QStringLiteral("dtlbigo = ?");
            params << l.remark;
            break;
    }
    try {
        // All four numbers of the line are tested, whichever field changes, so a quantity that
        // cannot be stored also holds up a change of the remark.
        const QString bad = lineNumbersRefusal(l);
        if (!bad.isEmpty()) throw EstimateRefused{bad};
        Transaction t(m_db);
        if (field == EstimateLineField::Spec) {
            // a product of the line's name with the new specification becomes the line's product
            const QVariant found = m_db.scalar(
                QStringLiteral(
                    "SELECT code FROM product_m WHERE name = ? AND norm = ? ORDER BY code LIMIT 1"),
                {l.name, l.spec});
            const QString pcode = found.toString();
            // The free text product does not count as a match. Without a match pcode stays as
            // stored, and the result returns the code the caller passed in. If several products
            // share name and specification, the lowest code wins. Only pcode follows the match;
            // unit, price and amounts are left alone.
            if (found.isValid() && !pcode.isEmpty() && pcode != kFreeTextProduct) {
                set += QStringLiteral(", pcode = ?");
                params << pcode;
                res.productCode = pcode;
            }
        }
        // Must stay after the product lookup, which may add one more value to the SET part; bound
        // earlier, the code and seq would land on the wrong question marks.
        params << code << seq;
        if (run(m_db,
                QStringLiteral("UPDATE estimate_d SET ") + set +
                    QStringLiteral(" WHERE mcode = ? AND Seq = ?"),
                params) != 1)
            throw EstimateRefused{QStringLiteral("자료를 수정하는 중 오류가 발생했습니다.")};
        t.saved(RecordKind::Estimate, code, ChangeMode::Edited);
        t.commit();
    } catch (const EstimateRefused& r) {
        msgWarn(r.text);
        return res;
    } catch (const DbError&) {
        return res;
    }
    res.ok = true;
    res.seq = seq;
    return res;
}

EstimateWriteResult EstimateStore::deleteLine(const QString& code, int seq) {
    EstimateWriteResult res;
    res.code = code;
    try {
        Transaction t(m_db);
        if (run(m_db, QStringLiteral("DELETE FROM estimate_d WHERE mcode = ? AND Seq = ?"), {code, seq}) != 1)
            throw EstimateRefused{};
        // Counted after the delete in the same transaction: 0 means the line was the last one. The
        // head then goes too, so an estimate does not remain without lines, and the notice reports
        // a removal instead of an edit.
        if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM estimate_d WHERE mcode = ?"), {code}).toInt() ==
            0) {
            run(m_db, QStringLiteral("DELETE FROM estimate_m WHERE code = ?"), {code});
            res.headDeleted = true;
        }
        if (res.headDeleted)
            t.removed(RecordKind::Estimate, code);
        else
            t.saved(RecordKind::Estimate, code, ChangeMode::Edited);
        t.commit();
    } catch (const EstimateRefused&) {
        msgWarn(QStringLiteral("삭제도중 오류가 발생했습니다."));
        return res;
    } catch (const DbError&) {
        msgWarn(QStringLiteral("삭제도중 오류가 발생했습니다."));
        return res;
    }
    res.ok = true;
    res.seq = seq;
    return res;
}

bool EstimateStore::removeEstimate(const QString& code) {
    try {
        Transaction t(m_db);
        // no cascade from estimate_d: the lines go first, in the same transaction
        run(m_db, QStringLiteral("DELETE FROM estimate_d WHERE mcode = ?"), {code});
        // The number of lines deleted is not checked, so a head without lines can be removed as
        // well. The head must be exactly one row; if it is not, the throw undoes the line
        // deletion.
        if (run(m_db, QStringLiteral("DELETE FROM estimate_m WHERE code = ?"), {code}) != 1)
            throw EstimateRefused{};
        t.removed(RecordKind::Estimate, code);
        t.commit();
    } catch (const EstimateRefused&) {
        msgInfo(QStringLiteral("삭제도중 오류가 발생하였습니다."));
        return false;
    } catch (const DbError&) {
        msgInfo(QStringLiteral("삭제도중 오류가 발생하였습니다."));
        return false;
    }
    return true;
}

EstimateWriteResult EstimateStore::copy(const QString& source, const EstimateHead& shown,
                                        const QString& userCode, const QString& today) {
    EstimateWriteResult res;
    EstimateHead h = fitted(shown);
    // The date is replaced before the code is drawn, so the copy's date and the prefix of its code
    // agree, whatever date the window shows.
    h.estimateDate = today;
    QString failure = kMasterFailed;
    try {
        const QString bad = unstorableNumberRefusal({{"견적금액", h.amount}});
        if (!bad.isEmpty()) throw EstimateRefused{bad};
        const QString prefix = codePrefix(today);
        if (prefix.isEmpty()) throw EstimateRefused{kMasterFailed};
        Transaction t(m_db);
        // a head no list shows is never made: the lines are counted under the lock
        if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM estimate_d WHERE mcode = ?"), {source})
                .toInt() == 0)
            throw EstimateRefused{kStoreDetailFailed};
        const QString serial =
            getNextSlipNumber(m_db, QStringLiteral("estimate_m"), QStringLiteral("code"), 10, prefix);
        if (serial.isEmpty()) return res;
        const QString code = serial + userCode;
        insertHeadRow(m_db, code, h);
        failure = kStoreDetailFailed;
        const int n =
            run(m_db,
                QStringLiteral("INSERT INTO estimate_d (mcode, Seq, pcode, pname, pnorm, unit, qnt, price,"
                               " amount, vat, dtlbigo) SELECT ?, Seq, pcode, pname, pnorm, unit, qnt,"
                               " price, amount, vat, dtlbigo FROM estimate_d WHERE mcode = ?"
                               " ORDER BY mcode, Seq"),
                {code, source});
        if (n <= 0) throw EstimateRefused{kStoreDetailFailed};
        t.saved(RecordKind::Estimate, code, ChangeMode::Added);
        t.commit();
        res.ok = true;
        // The result's seq stays at -1, since a copy has no single new line to point to.
        res.code = code;
    } catch (const EstimateRefused& r) {
        msgWarn(r.text);
        return res;
    } catch (const DbError&) {
        msgWarn(failure);
        return res;
    }
    return res;
}
