#include "shell/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

void installKoreanFontSubstitutes() {
    const QStringList gothic = {QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic")};
    const QStringList myeongjo = {QStringLiteral("NanumMyeongjo"), QStringLiteral("NanumGothic")};
    for (const char* name : {"굴림", "굴림체", "돋움", "돋움체", "Gulim", "GulimChe", "Dotum", "DotumChe",
                             "맑은 고딕", "Malgun Gothic", "MS Sans Serif", "Arial"})
        QFont::insertSubstitutions(QString::fromUtf8(name), gothic);
    for (const char* name : {"바탕", "바탕체", "궁서", "Batang", "BatangChe", "Gungsuh"})
        QFont::insertSubstitutions(QString::fromUtf8(name), myeongjo);
    if (QFontDatabase::families().contains(QStringLiteral("NanumGothic"))) {
        QFont f(QStringLiteral("NanumGothic"));
        f.setPointSize(10);
        QApplication::setFont(f);
    }
}
