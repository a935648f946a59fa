#pragma once
// The barcode label's size: settings "바코드라벨_가로" and "바코드라벨_세로" of section Config,
// in millimetres.
#include <QString>

// The smallest and largest side a label can have, in millimetres.
inline constexpr double kLabelSideMin = 10;
inline constexpr double kLabelSideMax = 300;
inline const QString kLabelWidthKey = QStringLiteral("바코드라벨_가로");
inline const QString kLabelHeightKey = QStringLiteral("바코드라벨_세로");
inline constexpr double kLabelWidthDefault = 60;
inline constexpr double kLabelHeightDefault = 40;
// Where the user sets the size, for the messages that ask for another.
inline const QString kLabelSizePlace =
    QStringLiteral("라벨 크기는 『거래처 DM발송』 창의 바코드라벨 가로, 세로에서 지정합니다.");
