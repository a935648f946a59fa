#include "tools/import/ImportPass.h"

#include <algorithm>

#include "common/CharacterNames.h"
#include "common/KoreanText.h"
#include "common/StoredNumber.h"
#include "common/Val.h"
#include "common/messages.h"
#include "services/ServiceSql.h"

namespace dataimport {

namespace {
constexpr qint64 kLongWorkCacheKib = 131072;
}

QString notSavedMessage() { return QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."); }

ImportPass::ImportPass(Connection& db, const workbook::SheetCells& rows, PassSettings settings)
    : m_db(db), m_rows(rows), m_s(std::move(settings)) {}

bool ImportPass::mapped(int field) const {
    return field >= 0 && field < int(m_s.columns.size()) && m_s.columns[size_t(field)] >= 0;
}

QString ImportPass::rawText(int row, int field) const {
    return mapped(field) ? m_rows.shownText(row - 1, m_s.columns[size_t(field)]) : QString();
}

QString ImportPass::text(int row, int field) const { return rawText(row, field).trimmed(); }

bool ImportPass::numberRead(int row, int field) const {
    return row != m_unreadRow ||
           std::find(m_unreadFields.begin(), m_unreadFields.end(), field) == m_unreadFields.end();
}

std::vector<int> ImportPass::unreadFields(int row) const {
    return row == m_unreadRow ? m_unreadFields : std::vector<int>();
}

void ImportPass::notRead(int row, int field, const QString& line) {
    if (!line.isEmpty()) addLog(line);
    if (m_unreadRow != row) m_unreadFields.clear();
    m_unreadRow = row;
    m_unreadFields.push_back(field);
}

void ImportPass::logUncomputed(int row, int field, const QString& tail) {
    addLog(QStringLiteral("%1행의 %2 셀: 계산된 값이 저장되어 있지 않습니다. %3")
               .arg(row)
               .arg(workbook::cellName(row, m_s.columns[size_t(field)]), tail));
    if (m_gapHinted) return;
    m_gapHinted = true;
    addLog(
        QStringLiteral("수식의 계산된 값이 저장되지 않은 파일입니다. 엑셀 등 스프레드시트 프로그램에서 파일을"
                       " 열어 저장한 후 다시 가져오세요."));
}

bool ImportPass::computed(int row, int field, const QString& word) {
    if (!mapped(field)) return true;
    const workbook::Uncomputed* u = m_rows.uncomputedAt(row - 1, m_s.columns[size_t(field)]);
    if (!u || *u == workbook::Uncomputed::EmptyText) return true;
    logUncomputed(row, field, QStringLiteral("%1 값은 가져오지 않습니다.").arg(word));
    notRead(row, field, QString());
    return false;
}

QString ImportPass::textField(int row, int field, const QString& word) {
    return computed(row, field, word) ? text(row, field) : QString();
}

bool ImportPass::keyUncomputed(int row, std::initializer_list<int> fields) {
    bool any = false;
    for (int field : fields) {
        if (!mapped(field) || !m_rows.uncomputedAt(row - 1, m_s.columns[size_t(field)])) continue;
        logUncomputed(row, field, QStringLiteral("이 행은 가져오지 않습니다."));
        any = true;
    }
    return any;
}

double ImportPass::number(int row, int field, const QString& word) {
    if (!mapped(field)) return 0;
    const int col = m_s.columns[size_t(field)];
    if (m_rows.uncomputedAt(row - 1, col)) {
        // an empty text result is no number either
        logUncomputed(row, field, QStringLiteral("%1 값은 가져오지 않습니다.").arg(word));
        notRead(row, field, QString());
        return 0;
    }
    if (m_rows.unreadAt(row - 1, col)) {
        notRead(row, field, QString());  // logged by row
        return 0;
    }
    const QString t = m_rows.text(row - 1, col);
    double v = 0;
    // thousands separators only where they separate thousands; a percent is no price or quantity
    if (!cellNumber(t, v)) {
        notRead(row, field,
                QStringLiteral("%1행의 %2 값이 숫자가 아닙니다. -> %3").arg(row).arg(word, visibleText(t)));
        return 0;
    }
    if (!isStorableNumber(v)) {
        addLog(QStringLiteral("%1행의 %2 값은 저장할 수 없는 숫자입니다.(-999,999,999,999 ~ 999,999,999,999)"
                              " 이 행은 가져오지 않습니다. -> %3")
                   .arg(row)
                   .arg(word, QString::number(v, 'g', 15)));
        m_unstorableRow = row;
        return 0;
    }
    return v;
}

void ImportPass::logUnreadCells(int row) const {
    for (const workbook::UnreadCell& u : m_rows.unread) {
        if (u.row != row - 1 || std::find(m_s.columns.begin(), m_s.columns.end(), u.col) == m_s.columns.end())
            continue;
        // the sheet's own cell name: its title row stands above data row 1
        addLog(QStringLiteral("%1행의 %2 셀 값을 읽을 수 없습니다. -> %3")
                   .arg(row)
                   .arg(workbook::cellName(row, u.col), u.why));
    }
}

void ImportPass::cutFieldLength(QString& t, int maxBytes, const QString& label, int row, bool logIt) {
    if (lenB(t) <= maxBytes) return;
    if (logIt)
        addLog(QStringLiteral("%1행의 %2 길이가 너무 깁니다.(최대 %3자) 길이만큼 자동으로 짤립니다. -> %4")
                   .arg(row)
                   .arg(label)
                   .arg(maxBytes)
                   .arg(t));
    t = leftB(t, maxBytes, true).trimmed();
}

void ImportPass::addLog(const QString& line) const {
    if (log && !m_quiet) log(line);
}

std::optional<LongWork> ImportPass::longWork(bool write) const {
    if (!write) return std::nullopt;
    return std::optional<LongWork>(std::in_place, m_db, kLongWorkCacheKib, true);
}

void ImportPass::step() {
    ++m_done;
    if (progress) progress(m_done, m_s.progressTotal);
}

ImportPass::RowResult ImportPass::attempt(const std::function<RowResult()>& writes) {
    try {
        if (!m_batch) {
            m_batch.emplace(m_db);
            ++m_batchNumber;
        }
        return writes();
    } catch (const svc::ReportedDbError&) {
        return RowResult::Refused;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return RowResult::Refused;
    }
}

ImportPass::RowResult ImportPass::writeRow(int row, std::function<RowResult()> writes) {
    const RowResult result = attempt(writes);
    if (result == RowResult::Refused) {
        const bool begun = m_batch.has_value();
        m_batch.reset();  // the row's writes go back with its batch
        m_pending.clear();
        rowRolledBack();
        msgInfo(notSavedMessage());
        if (!begun) {
            m_aborted = true;  // the batch itself could not begin
            m_batchWrites.clear();
            m_batchRows = 0;
            return result;
        }
        writeBatchAgain();
        return result;
    }
    if (result == RowResult::Written) m_pending.push_back(row);
    m_batchWrites.push_back({row, std::move(writes)});
    if (++m_batchRows >= batchSize && !commitBatch()) return RowResult::Refused;
    return result;
}

void ImportPass::writeBatchAgain() {
    std::vector<BatchRow> again;
    again.swap(m_batchWrites);
    m_batchRows = 0;
    m_quiet = true;
    for (BatchRow& b : again) {
        const RowResult r = attempt(b.writes);
        if (r == RowResult::Refused) {
            // what was written once fails now: the batch goes, and the pass stops
            m_batch.reset();
            m_pending.clear();
            m_batchWrites.clear();
            m_batchRows = 0;
            rowRolledBack();
            m_aborted = true;
            break;
        }
        if (r == RowResult::Written) m_pending.push_back(b.row);
        m_batchWrites.push_back(std::move(b));
        ++m_batchRows;
    }
    m_quiet = false;
}

bool ImportPass::commitBatch() {
    m_batchRows = 0;
    m_batchWrites.clear();
    if (!m_batch) return true;
    try {
        if (!m_pending.empty()) m_db.noticeSaved(recordKind(), QString(), ChangeMode::Added);
        m_batch->commit();
    } catch (const DbError& e) {
        m_batch.reset();
        m_pending.clear();
        m_aborted = true;
        rowRolledBack();
        svc::showStatementFailure(e);
        return false;
    }
    m_batch.reset();
    for (int r : m_pending) {
        ++m_written;
        if (rowWritten) rowWritten(r);
    }
    m_pending.clear();
    return true;
}

}  // namespace dataimport
