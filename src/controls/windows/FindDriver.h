#pragma once
// The code and name search driver: one match is taken at once, several show the kind's picker
// under the anchor, none tells the user or offers to register a new record.
#include <QString>

#include "controls/windows/PickerProtocol.h"

class QWidget;

// Runs the named picker. Answers "1", or "0" when nothing matched and offerNew is set.
QString runFindForm(const QString& label, const QString& pickerName, const QString& searchText, QString& code,
                    QString& rest, QWidget* anchor, int hAlign, bool offerNew, const QString& param,
                    QWidget* owner);
// Code = the text before the first U+0000, rest = the text after it; a record without a
// separator after its first character changes nothing.
void splitFindResult(const QString& record, QString& code, QString& rest);

QString findUser(const QString& searchText, QString& code, QWidget* anchor, int hAlign, bool offerNew,
                 QWidget* owner);
// custKind: side, then optionally U+0000 and a sub-kind (1 outsourcing), then optionally more.
QString findCustomer(const QString& searchText, QString& code, const QString& custKind, QWidget* anchor,
                     int hAlign, bool offerNew, QWidget* owner);
QString findProduct(const QString& searchText, QString& code, QWidget* anchor, int hAlign, bool offerNew,
                    bool rawRecord, const QString& filter, QWidget* owner);
QString findBill(const QString& searchText, QString& code, QWidget* anchor, int hAlign, QWidget* owner,
                 int noteKind);
// Vehicles and sites are not searched by text: the empty text, code unchanged.
QString findCar(const QString& searchText, QString& code, QWidget* anchor, int hAlign, bool offerNew,
                const QString& filter, QWidget* owner);
QString findSite(const QString& searchText, QString& code, QWidget* anchor, int hAlign, bool offerNew,
                 const QString& filter, QWidget* owner);

// Address by postal code through the postal-code window; true when one was chosen.
bool searchZipcode(const QString& searchText, QString& post, QString& address);
// Fills the postal-code and address controls (any widgets with a "text" property) and moves on.
void findAddressByZip(QWidget* postCtl, QWidget* addrCtl, QWidget* nextCtl);
