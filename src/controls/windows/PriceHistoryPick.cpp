/*
 * Makes the price history window through the window registry, fills it for one customer, product
 * and side, and shows it only when it has lines to choose from.
 */
#include "controls/windows/PriceHistoryPick.h"

#include <QWidget>
#include <memory>

#include "controls/windows/ModalOver.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "services/Prices.h"

double pickFromPriceHistory(const QString& custCode, const QString& prodCode, int side) {
    // The caller owns what create() returns, so the unique_ptr deletes the window on every return
    // path, after Result() has been read.
    std::unique_ptr<QWidget> w(windowRegistry().create(wn::PriceHistory));
    auto* form = dynamic_cast<PriceHistoryForm*>(w.get());
    if (!form) return 0;
    if (form->FindRecords(custCode, prodCode, side, 0) == 0) return 0;
    showModalOver(w.get(), nullptr);
    return form->Result();
}

void installPriceHistoryPick() { setPriceHistoryChooser(pickFromPriceHistory); }
