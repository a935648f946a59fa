/*
 * Keeps a typed name and its code in step: typing drops the code, and Enter looks it up again
 * through the search for this box's kind. The focus moves on once a code is confirmed or the box
 * is empty.
 */
#include "master/products/CodeNameBox.h"

#include <QKeyEvent>

#include "common/FormHelpers.h"
#include "db/Connection.h"
#include "services/FindDriver.h"
#include "services/Lookups.h"

CodeNameBox::CodeNameBox(Kind kind, QWidget* parent) : QLineEdit(parent), m_kind(kind) {
    // textEdited comes from typing but not from setText, so setConfirmed does not lose its code.
    connect(this, &QLineEdit::textEdited, this, [this] { m_code.clear(); });
}

void CodeNameBox::FindName(const QString& code) {
    if (code.isEmpty()) {
        setConfirmed(QString(), QString());
        return;
    }
    QString name;
    try {
        name = m_kind == Kind::Supplier ? getCustName(code, false) : getLUserName(code);
    } catch (const DbError&) {
        // When the lookup fails, the code is still kept, with an empty name shown.
        name.clear();
    }
    setConfirmed(code, name);
}

void CodeNameBox::setConfirmed(const QString& code, const QString& name) {
    setText(name);
    m_code = code;
}

void CodeNameBox::keyPressEvent(QKeyEvent* e) {
    // Enter on the numeric keypad carries KeypadModifier, so that one is let through.
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) ||
        (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!m_code.isEmpty() || text().isEmpty()) {
        focusNextControl(this, true);
        return;
    }
    QString code;
    const QString rest = m_kind == Kind::Supplier
                             ? findCustomer(text(), code, QStringLiteral("0"), this, 0, false, window())
                             : findUser(text(), code, this, 0, false, window());
    // Without a chosen record the text and the focus stay put.
    if (code.isEmpty()) return;
    // The name is the part before the first U+0000.
    setConfirmed(code, rest.section(QChar(0), 0, 0));
    focusNextControl(this, true);
}
