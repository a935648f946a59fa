#pragma once
// The relay's XML texts as bytes: UTF-8 when the declaration names UTF-8, else CP949 (the
// service's euc-kr, also for a text that declares nothing).
#include <QByteArray>
#include <QString>

QByteArray encodeTrusBillXml(const QString& text);
QString decodeTrusBillXml(const QByteArray& bytes);
