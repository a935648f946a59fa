#include "common/widgets/MainBackground.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"

namespace {
const QString& section() {
    static const QString s = QStringLiteral("메인배경");
    return s;
}
const QString kLayoutKey = QStringLiteral("로고배치형태");
const QString kPathKey = QStringLiteral("로고파일경로");
const QString kColorKey = QStringLiteral("배경색상");

QString imagePath(const QString& name) {
    return QDir(QDir(appState().programFolder).filePath(QStringLiteral("Image"))).filePath(name);
}

void save(const QString& key, const QString& value) { saveSetting(section(), key, value, sharedAppName()); }
}  // namespace

MainBackground::MainBackground() {
    chooseFile = [](QWidget* parent, const QString& title, const QString& fileName) {
        return showOpenDialog(parent, title, fileName);
    };
    chooseColor = [](QWidget* parent, const QString& title, int colour) {
        return showColorDialog(parent, title, colour);
    };
}

// The logo of the program folder; where that folder is the user's data folder (the program's own
// is not writable), the one shipped beside the program.
QString MainBackground::defaultLogoPath() {
    const QString own = imagePath(QStringLiteral("mainbg.jpg"));
    if (QFileInfo::exists(own)) return own;
    const QString shipped =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Image/mainbg.jpg"));
    return QFileInfo::exists(shipped) ? shipped : own;
}

int MainBackground::storedLogoLayout() {
    return getSetting(section(), kLayoutKey, QStringLiteral("0"), sharedAppName()).trimmed().toInt() == 1 ? 1
                                                                                                          : 0;
}

QString MainBackground::storedLogoPath() {
    const QString def = defaultLogoPath();
    return getSetting(section(), kPathKey, def, sharedAppName());
}

int MainBackground::storedBackgroundColor() {
    bool ok = false;
    const int c = getSetting(section(), kColorKey, QString::number(kDefaultColor), sharedAppName())
                      .trimmed()
                      .toInt(&ok);
    return ok ? c : kDefaultColor;
}

void MainBackground::setLogoLayout(int layout) {
    layout_ = layout;
    emit logoLayoutChanged(layout);
}

bool MainBackground::changeMainBackground(int action, QWidget* mainWindow) {
    auto warnWhenTiled = [this] {
        if (layout_ == 0)
            msgInfo(
                QStringLiteral("로고가 타일형으로 배치되어 있으면 배경색이 적용되지 않습니다.\r\n\r\n"
                               "가운데 배치 또는 로고를 없앨 경우만 적용됩니다."));
    };
    switch (action) {
        case 1:
        case 2: {
            const int want = action == 1 ? 0 : 1;
            if (layout_ == want) return false;
            setLogoLayout(want);
            save(kLayoutKey, QString::number(want));
            return true;
        }
        case 3: {
            const QString chosen =
                chooseFile(mainWindow, QStringLiteral("메인 Logo이미지 선택"), storedLogoPath());
            if (chosen.isEmpty()) return false;
            save(kPathKey, chosen);
            emit logoChanged();
            return true;
        }
        case 4:
            if (storedLogoPath().isEmpty()) return false;
            save(kPathKey, QString());
            emit logoChanged();
            return true;
        case 5:
            if (storedLogoPath() == defaultLogoPath()) return false;
            save(kPathKey, defaultLogoPath());
            emit logoChanged();
            return true;
        case 6: {
            const int chosen =
                chooseColor(mainWindow, QStringLiteral("배경색상 선택"), storedBackgroundColor());
            if (chosen < 0) return false;
            save(kColorKey, QString::number(chosen));
            warnWhenTiled();
            emit backgroundColorChanged(chosen);
            return true;
        }
        case 7:
            if (storedBackgroundColor() == kDefaultColor) return false;
            save(kColorKey, QString::number(kDefaultColor));
            warnWhenTiled();
            emit backgroundColorChanged(kDefaultColor);
            return true;
        default:
            return false;
    }
}

MainBackground& mainBackground() {
    static MainBackground bg;
    return bg;
}

bool loadLoginBG(QWidget* loginWindow) {
    if (!loginWindow) return false;
    const QString path = imagePath(QStringLiteral("loginbg.jpg"));
    if (!QFileInfo::exists(path)) return false;
    QPixmap pix(path);
    if (pix.isNull()) return false;
    QPalette pal = loginWindow->palette();
    pal.setBrush(QPalette::Window,
                 QBrush(pix.scaled(loginWindow->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    loginWindow->setPalette(pal);
    loginWindow->setAutoFillBackground(true);
    return true;
}
