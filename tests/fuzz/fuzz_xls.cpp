// Legacy .xls workbooks from a file: probing, opening and every sheet read within its limits,
// through the reading helper in its child process (built beside this target), as the program
// reads them. A damaged file may crash the helper; it never takes this process down.
#include "FuzzSupport.h"
#include "grid/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SilentPresenter silent;
    static const bool helper = [] { return qputenv("ZORIM_XLS_READER", ZORIM_XLS_READER); }();
    (void)helper;
    const QString path = fuzz::writeFile("input.xls", fuzz::bytes(data, size));
    workbook::Format fmt = workbook::Format::None;
    if (workbook::probe(path, &fmt) != workbook::Probe::Workbook) return 0;
    auto book = workbook::open(path);
    if (!book) return 0;
    const QStringList names = book->sheetNames();
    for (int i = 0; i < names.size() && i < 8; ++i) {
        const auto sheet = book->readSheet(i);
        if (!sheet) continue;
        const int cols = sheet->usedCols();
        if (qint64(sheet->usedRows()) * cols > workbook::kMaxCells) __builtin_trap();
        for (const QStringList& row : sheet->cells)
            if (row.size() != cols) __builtin_trap();
    }
    return 0;
}
