#include "shell/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "print/engine/PrintFonts.h"

void installKoreanFontSubstitutes() {
    for (const FaceSubstitute& s : koreanFaceSubstitutes()) QFont::insertSubstitutions(s.face, s.families);
    if (QFontDatabase::families().contains(QStringLiteral("NanumGothic"))) {
        QFont f(QStringLiteral("NanumGothic"));
        f.setPointSize(10);
        QApplication::setFont(f);
    }
}
