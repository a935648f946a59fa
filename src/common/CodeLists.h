#pragma once
// Captions of the small code columns of slips and money records.
#include <QString>
#include <QStringList>

// receive/payment/billnote type: 1 현금 .. 7 상계; other codes give the empty text.
QString payKindText(int code);
// sale.receipttype: 1 선불, 2 착불.
QString freightPayKindText(int code);
int freightPayKindCode(const QString& caption);
// sale.delivertype: 0 and 4 미지정, 1 택배, 2 직배송, 3 자체; 미지정 turns into 4.
QString deliveryKindText(int code);
int deliveryKindCode(const QString& caption);
// The captions in code order, for combo boxes.
QStringList payKindCaptions();
QStringList freightPayKindCaptions();
QStringList deliveryKindCaptions();
