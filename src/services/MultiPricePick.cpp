/*
 * Shows the multiple-price picker over the owner window and gives the chosen price, or nullopt
 * when there is no picker, no price or no choice.
 */
#include "services/MultiPricePick.h"

#include <QWidget>
#include <memory>

#include "services/ModalOver.h"
#include "services/PickerProtocol.h"
#include "services/WindowRegistry.h"

std::optional<double> pickMultiPrice(const QString& prodCode, int office, int side, int priceNo, QWidget* owner) {
    std::unique_ptr<QWidget> w(windowRegistry().create(wn::MultiPricePicker));
    auto* form = dynamic_cast<MultiPriceForm*>(w.get());
    if (!form) return std::nullopt;
    if (form->FindRecords(priceNo, prodCode, side, office) == 0) return std::nullopt;
    showModalOver(w.get(), owner);
    // Asked before Result(), whose 0 could also mean a window closed without a choice.
    if (!form->chosen()) return std::nullopt;
    return form->Result();
}
