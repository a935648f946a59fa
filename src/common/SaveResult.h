#pragma once
// What a store's save answers: the record as saved, or why it refused (the message the user
// was shown, and the field it is about so that the window can put the focus there).
#include <QString>
#include <optional>
#include <utility>

template <typename Record>
struct SaveResult {
    std::optional<Record> saved;
    QString refusal;  // the message shown; empty when the user declined a question
    int field = -1;   // the window's field enum value the refusal is about, -1 none

    static SaveResult ok(Record r) { return SaveResult{std::move(r), QString(), -1}; }
    static SaveResult refused(QString why, int field = -1) {
        return SaveResult{std::nullopt, std::move(why), field};
    }
    explicit operator bool() const { return saved.has_value(); }
};
