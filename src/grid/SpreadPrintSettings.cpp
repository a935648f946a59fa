/*
 * Keeps one settings object per grid as a child QObject, found again by type and object name; Qt
 * deletes it with the grid, so the returned reference must not outlive the grid.
 */
#include "grid/SpreadPrintSettings.h"

#include <QObject>

#include "grid/SpreadGrid.h"

namespace {
class SpreadPrintSettingsHolder : public QObject {
public:
    using QObject::QObject;
    SpreadPrintSettings settings;
};
}  // namespace

SpreadPrintSettings& spreadPrintSettings(SpreadGrid* grid) {
    static const QString name = QStringLiteral("zorim_print_settings");
    for (QObject* o : grid->children())
        if (auto* h = dynamic_cast<SpreadPrintSettingsHolder*>(o); h && o->objectName() == name)
            return h->settings;
    auto* h = new SpreadPrintSettingsHolder(grid);
    h->setObjectName(name);
    return h->settings;
}
