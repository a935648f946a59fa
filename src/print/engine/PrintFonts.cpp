/*
 * Translates Windows face names into Nanum font families and builds the QFont for printed text.
 * One table, made on first use, answers both the fixed-pitch question and the choice of families,
 * through a search that ignores case. A face outside the table is requested under its own name.
 */
#include "print/engine/PrintFonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {
const QString kCoding = QStringLiteral("NanumGothicCoding");
const QString kGothic = QStringLiteral("NanumGothic");
const QString kMyeongjo = QStringLiteral("NanumMyeongjo");

const FaceSubstitute* findFace(const QString& face) {
    for (const FaceSubstitute& s : koreanFaceSubstitutes())
        if (s.face.compare(face, Qt::CaseInsensitive) == 0) return &s;
    // The pointer leads into the static table, which does not change after it is built, so it
    // stays valid for the whole run.
    return nullptr;
}
}  // namespace

const std::vector<FaceSubstitute>& koreanFaceSubstitutes() {
    static const std::vector<FaceSubstitute> table = [] {
        std::vector<FaceSubstitute> t;
        // The fixed-pitch faces fall back to a proportional family, where columns no longer line
        // up by character width.
        const QStringList coding = {kCoding, kGothic};
        const QStringList gothic = {kGothic, QStringLiteral("NanumBarunGothic")};
        const QStringList myeongjo = {kMyeongjo, kGothic};
        for (const char* f :
             {"굴림체", "돋움체", "바탕체", "궁서체", "GulimChe", "DotumChe", "BatangChe", "GungsuhChe"})
            t.push_back({QString::fromUtf8(f), coding, true});
        for (const char* f :
             {"굴림", "돋움", "Gulim", "Dotum", "맑은 고딕", "Malgun Gothic", "MS Sans Serif", "Arial"})
            t.push_back({QString::fromUtf8(f), gothic, false});
        for (const char* f : {"바탕", "궁서", "Batang", "Gungsuh"})
            t.push_back({QString::fromUtf8(f), myeongjo, false});
        return t;
    }();
    return table;
}

bool isFixedPitchFace(const QString& face) {
    if (const FaceSubstitute* s = findFace(face)) return s->fixedPitch;
    return face.compare(kCoding, Qt::CaseInsensitive) == 0;
}

QFont printFont(const QString& face, double pointSize, bool bold) {
    QFont f;
    if (const FaceSubstitute* s = findFace(face)) {
        // the installed ones of the substitutes, looked up once a face
        static QHash<QString, QStringList> installed;
        auto it = installed.find(s->face);
        if (it == installed.end()) {
            const QStringList all = QFontDatabase::families();
            QStringList families;
            for (const QString& fam : s->families)
                if (all.contains(fam)) families << fam;
            // With no substitute installed, the full list is kept and Qt's own font matching
            // decides. The key is the table's spelling, so "gulimche" and "GulimChe" share one
            // entry; fonts installed after the first lookup are not noticed for that face.
            it = installed.insert(s->face, families.isEmpty() ? s->families : families);
        }
        f.setFamilies(*it);
    } else {
        f.setFamily(face);
    }
    // Qt needs a size above 0, so 0 or less becomes 9 points.
    f.setPointSizeF(pointSize > 0 ? pointSize : 9);
    f.setBold(bold);
    // The same advances on the printer, in a PDF file and on the preview's paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}
