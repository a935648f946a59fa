#pragma once
// Settings and actions of the main window's background (Zorim공통 / 메인배경) and the login picture.
// The main window repaints from the signals.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class MainBackground : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultColor = 15856113;  // light grey, red + 256 green + 65536 blue

    // Stored logo layout (0 tiled, 1 centred), logo path (default <program>/Image/mainbg.jpg),
    // background colour.
    static int storedLogoLayout();
    static QString storedLogoPath();
    static int storedBackgroundColor();
    static QString defaultLogoPath();

    // MainLogoLayout of the running main window: loaded from the settings when it loads.
    int logoLayout() const { return layout_; }
    void loadLogoLayout() { layout_ = storedLogoLayout(); }
    void setLogoLayout(int layout);

    // Actions 1..7 of the menu "바탕화면 설정": tile, centre, choose a logo, no logo, default logo,
    // choose a colour, default colour. False when nothing was changed.
    bool changeMainBackground(int action, QWidget* mainWindow);

    // The file and colour choosers of actions 3 and 6 (the common dialogs unless replaced).
    std::function<QString(QWidget* parent, const QString& title, const QString& fileName)> chooseFile;
    std::function<int(QWidget* parent, const QString& title, int colour)> chooseColor;

    MainBackground();

signals:
    void logoLayoutChanged(int layout);
    // The logo must be released, loaded again from the settings and repainted.
    void logoChanged();
    void backgroundColorChanged(int colour);

private:
    int layout_ = 0;
};

// The main window's background object.
MainBackground& mainBackground();
// <program>/Image/loginbg.jpg as the login window's background when it exists; false otherwise.
bool loadLoginBG(QWidget* loginWindow);
