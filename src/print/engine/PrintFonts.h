#pragma once
// Windows face names of the printed documents and the installed fonts that stand for them.
// The fixed-pitch faces (굴림체, 돋움체, 바탕체, 궁서체) print in NanumGothicCoding on columns of
// CP949 bytes; the proportional ones in NanumGothic or NanumMyeongjo.
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

struct FaceSubstitute {
    QString face;          // the Windows name
    QStringList families;  // installed families, the first preferred
    bool fixedPitch = false;
};

// Every Windows face name the program knows, with its substitutes.
const std::vector<FaceSubstitute>& koreanFaceSubstitutes();

// True for a fixed-pitch face: one of the Windows "...체" faces or NanumGothicCoding itself.
bool isFixedPitchFace(const QString& face);

// The font of a printed text: the face's installed family, the size in points, bold.
QFont printFont(const QString& face, double pointSize, bool bold);
