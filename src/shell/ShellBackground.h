#pragma once
// The main window's background: colour and logo (tiled or centred), kept in the settings
// shared with the maker's other programs (Zorim공통 / 메인배경).
#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

class QMdiArea;
class QWidget;

struct MainBackgroundSettings {
    int colour = 15856113;  // red + 256 green + 65536 blue
    QString logoPath;
    int layout = 0;         // 0 tile, 1 centre
    static QString defaultLogoPath();
    static MainBackgroundSettings read();
};

// Background state of the main window: the decoded logo and its layout.
class ShellBackground : public QObject {
    Q_OBJECT
public:
    explicit ShellBackground(QMdiArea* area, QObject* parent = nullptr);

    // Colour, logo and layout from the settings (LoadMainBG).
    void load();
    // Composes the background for the area's current size (ReDrawMainBG).
    void redraw();
    // Drops the logo (ReleaseMainBG).
    void release();
    // Layout 0 tile, 1 centre; redraws while the area is visible (SetLogoLayout).
    void setLogoLayout(int layout);

    bool logoLoaded() const { return m_logoLoaded; }
    int layout() const { return m_layout; }
    QColor colour() const { return m_colour; }
    // The composed picture of the last redraw (null when the plain colour shows).
    const QImage& composed() const { return m_composed; }

    // Changes the background by action 1 to 7 and stores it (ChangeMainBackground):
    // 1 tile, 2 centre, 3 choose a logo file, 4 no logo, 5 default logo, 6 choose a colour,
    // 7 default colour. Any other action does nothing.
    void change(int action, QWidget* dialogParent);
    // The pop-up menu on the background; runs change() with the chosen command.
    void showMenu(QWidget* owner);

signals:
    void changed();

private:
    void applyColour(int colour);
    QMdiArea* m_area;
    QImage m_logo;
    QImage m_composed;
    QColor m_colour;
    bool m_logoLoaded = false;
    int m_layout = 0;
};
