/*
 * Opens the multiple-price picker and hands back the chosen unit price, or nothing as soon as a
 * step gives none.
 */
#include "controls/windows/MultiPricePick.h"

#include <QWidget>
#include <memory>

#include "controls/windows/ModalOver.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"

std::optional<double> pickMultiPrice(const QString& prodCode, int office, int side, int priceNo,
                                     QWidget* owner) {
    std::unique_ptr<QWidget> w(windowRegistry().create(wn::MultiPricePicker));
    auto* form = dynamic_cast<MultiPriceForm*>(w.get());
    if (!form) return std::nullopt;
    if (form->FindRecords(priceNo, prodCode, side, office) == 0) return std::nullopt;
    showModalOver(w.get(), owner);
    // Result() is 0 without a choice, so chosen() is asked first to tell that from a price of 0.
    if (!form->chosen()) return std::nullopt;
    return form->Result();
}
