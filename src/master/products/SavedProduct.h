#pragma once
// The product just saved by the product window, as its opener reads it during SyncUpdateProd:
// the window's controls by their names ("htField(2)", "cmbField", "chkHidden"; pictures and
// colour in the "tag" property of "imgPic(i)" and "btnColor").
#include <QString>
#include <array>

class QWidget;

struct SavedProduct {
    QString classCode;
    QString className;  // the class combo's text without its leading code
    QString code, code2, bcode, name, norm, unit, bigo, loadPlace;
    QString vatText;  // "면세" or "과세"
    double packQnt = 0, salePrice = 0, buyPrice = 0, safeQnt = 0, safeQntMax = 0;
    qint64 color = 16777215;  // red + 256 green + 65536 blue
    std::array<QString, 6> pics;
    bool noStock = false;  // "비재고" ticked
    bool onlineHidden = false;
    bool hidden = false;
};

// Reads the saved product from the product window; a missing control leaves its default.
SavedProduct readSavedProduct(QWidget* saveWindow);
