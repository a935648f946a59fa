// Legacy .xls workbooks through FreeXL.
#include <freexl.h>

#include <QFile>

#include "grid/WorkbookFormats.h"

namespace workbook {

namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

class XlsReader : public Reader {
public:
    explicit XlsReader(const void* h) : m_h(h) {
        unsigned int count = 0;
        if (freexl_get_info(m_h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
        for (unsigned int i = 0; i < count && i < 65535; ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(m_h, static_cast<unsigned short>(i), &name) != FREEXL_OK)
                name = nullptr;
            m_names << (name ? QString::fromUtf8(name) : QStringLiteral("Sheet%1").arg(i + 1));
        }
    }
    ~XlsReader() override { freexl_close(m_h); }

    QStringList sheetNames() const override { return m_names; }

    std::optional<SheetCells> readSheet(int index) override {
        m_error.clear();
        if (index < 0 || index >= m_names.size()) {
            m_error = QStringLiteral("no sheet %1").arg(index);
            return std::nullopt;
        }
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(m_h, static_cast<unsigned short>(index)) != FREEXL_OK ||
            freexl_worksheet_dimensions(m_h, &rows, &cols) != FREEXL_OK) {
            m_error = QStringLiteral("the sheet cannot be read");
            return std::nullopt;
        }
        if (qint64(rows) * cols > kMaxCells) {
            m_error = QStringLiteral("sheet too large: %1 rows, %2 columns").arg(rows).arg(cols);
            return std::nullopt;
        }
        std::map<std::pair<int, int>, QString> sparse;
        for (unsigned int r = 0; r < rows && r < unsigned(kMaxRows); ++r)
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(m_h, r, c, &v) != FREEXL_OK) continue;
                const QString t = cellText(v);
                if (!t.isEmpty()) sparse[{int(r), int(c)}] = t;
            }
        return denseSheet(sparse, &m_error);
    }

private:
    static QString cellText(const FreeXL_CellValue& v) {
        switch (v.type) {
            case FREEXL_CELL_INT:
                return QString::number(v.value.int_value);
            case FREEXL_CELL_DOUBLE:
                return numberText(v.value.double_value);
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME:
                return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:  // "yyyy-MM-dd hh:mm:ss": the day alone
                return v.value.text_value ? QString::fromUtf8(v.value.text_value).left(10) : QString();
            default:
                return {};
        }
    }

    const void* m_h;
    QStringList m_names;
};

}  // namespace

bool xlsReadable(const QString& path) {
    const void* h = nullptr;
    unsigned int count = 0;
    const bool ok = freexl_open_info(nativePath(path).constData(), &h) == FREEXL_OK &&
                    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) == FREEXL_OK;
    if (h) freexl_close(h);
    return ok;
}

std::unique_ptr<Reader> openXls(const QString& path, QString* error) {
    const void* h = nullptr;
    const int rc = freexl_open(nativePath(path).constData(), &h);
    if (rc != FREEXL_OK) {
        if (h) freexl_close(h);
        if (error) *error = QStringLiteral("the workbook cannot be read (%1)").arg(rc);
        return nullptr;
    }
    return std::make_unique<XlsReader>(h);
}

}  // namespace workbook
