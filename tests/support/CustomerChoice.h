#pragma once
// Choosing a customer in a window's customer box as a person does: a click into the name, the
// word typed over what the name held, Enter.
#include <QLineEdit>
#include <QTest>

#include "controls/Typing.h"
#include "controls/ucFindBox.h"

inline void chooseCustomerIn(ucFindBox& box, const QString& word) {
    QLineEdit* name = box.txtName();
    QTest::mouseClick(name, Qt::LeftButton);
    settle();
    name->selectAll();
    typeText(word);
    QTest::keyClick(name, Qt::Key_Return);
    settle();
}
