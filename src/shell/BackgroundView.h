#pragma once
// The drawing of the main window's background: colour and logo (tiled or centred) from the
// settings of common's MainBackground, recomposed on every resize and change.
#include <QColor>
#include <QImage>
#include <QObject>

class QMdiArea;
class QWidget;

class BackgroundView : public QObject {
    Q_OBJECT
public:
    explicit BackgroundView(QMdiArea* area, QObject* parent = nullptr);

    // Colour, logo and layout from the settings (LoadMainBG).
    void load();
    // Composes the background for the area's current size (ReDrawMainBG).
    void redraw();
    // Drops the logo (ReleaseMainBG).
    void release();

    bool logoLoaded() const { return m_logoLoaded; }
    int layout() const;
    QColor colour() const { return m_colour; }
    // The picture of the last redraw; null while the plain colour shows.
    const QImage& composed() const { return m_composed; }

    // ChangeMainBackground with the action (1 to 7) and the main window.
    void change(int action, QWidget* mainWindow);
    // The pop-up menu on the background; runs change() with the chosen command.
    void showMenu(QWidget* mainWindow);

private:
    QMdiArea* m_area;
    QImage m_logo;
    QImage m_composed;
    QColor m_colour;
    bool m_logoLoaded = false;
};
