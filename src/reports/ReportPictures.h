#pragma once
// Product pictures of the report grids: the stored path looked up inside the product-picture
// folder, the file's size and format read from its header before any decoding (the grid
// decodes only the cells it draws).
#include <QHash>
#include <QSet>
#include <QString>

class SpreadGrid;

enum class PictureState {
    None,         // no picture, or no file inside the folder: the cell stays empty
    Ready,        // file holds a picture of a readable format and size
    Unsupported,  // not a picture format the program reads
    TooLarge,     // too big to be decoded
    FolderGone,   // the shared picture folder cannot be reached
};

struct PictureLookup {
    PictureState state = PictureState::None;
    QString file;  // the file inside the folder (also for Unsupported and TooLarge)
};

// Looks stored paths up, each path once per query.
class ReportPictures {
public:
    PictureLookup find(const QString& storedPath);

private:
    QHash<QString, PictureLookup> m_seen;
};

// Pictures put into a grid's picture column while it is filled: a cell gets the file of a
// readable picture (decoded only when drawn); a file of another format is told once and its
// cell stays empty; a picture too large or a shared folder gone is told and ends the filling
// (place answers false).
class PictureCells {
public:
    bool place(SpreadGrid& g, int col, int row, const QString& storedPath);

private:
    ReportPictures m_lookup;
    QSet<QString> m_told;
};

// Bytes and pixels above which a picture is not decoded.
inline constexpr qint64 kMaxPictureBytes = 20 * 1024 * 1024;
inline constexpr qint64 kMaxPicturePixels = 30'000'000;

QString pictureMemoryText();
QString picturePathText();
QString pictureUnsupportedText(const QString& path);
