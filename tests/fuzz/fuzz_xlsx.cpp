// .xlsx workbooks from memory: every sheet read within its limits.
#include "FuzzSupport.h"
#include "grid/Workbook.h"

// Opens the input bytes as a workbook and reads at most its first eight sheets, trapping on a
// sheet that is too large or ragged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SilentPresenter silent;
    auto book = workbook::openXlsxBytes(fuzz::bytes(data, size));
    if (!book) return 0;
    const QStringList names = book->sheetNames();
    for (int i = 0; i < names.size() && i < 8; ++i) {
        const auto sheet = book->readSheet(i);
        if (!sheet) continue;
        const int cols = sheet->usedCols();
        // Widened before multiplying, so a huge sheet cannot overflow int and slip under the
        // limit.
        if (qint64(sheet->usedRows()) * cols > workbook::kMaxCells) __builtin_trap();
        for (const QStringList& row : sheet->cells)
            if (row.size() != cols) __builtin_trap();
    }
    return 0;
}
