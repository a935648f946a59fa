#pragma once
// Shared by the files of the product picker: its names and the choices kept for the whole run.
#include <QString>
#include <optional>

namespace prodsel {
inline const QString kForm = QStringLiteral("FrmProd_sel");

// Kept for the whole run: the picker is made for each search, these survive it.
struct Remembered {
    int productRow = 0;
    int classRow = 0;
    int combo[2] = {0, 0};
    std::optional<bool> basePrices;
};
Remembered& remembered();
}  // namespace prodsel
