#pragma once
// The supplier's seal picture a print run paints.
#include <QImage>
#include <QString>

// Loads the picture of path into seal: an empty path clears it, a missing file leaves it as it
// is, an unreadable one is reported ("... in procedure LoadSealImg of Form <form>") and left too.
void prnLoadSealImage(const QString& path, QImage& seal, const QString& form);
