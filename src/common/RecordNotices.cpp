#include "common/RecordNotices.h"

void RecordNotices::announceSaved(RecordKind kind, const QString& code, ChangeMode mode, bool setProduct) {
    emit saved(RecordChange{kind, code, mode, setProduct});
}

void RecordNotices::announceRemoved(RecordKind kind, const QString& code) {
    emit removed(RecordChange{kind, code, ChangeMode::Removed, false});
}

RecordNotices& recordNotices() {
    static RecordNotices notices;
    return notices;
}
