/*
 * Paints the MDI area's background from a colour and an optional logo, and lets the user change
 * both from a pop-up menu. load() fills the state from the shared settings and redraw() turns that
 * state into the area's brush, so a load alone shows nothing new. change() brings the stored
 * settings and the state in line and then emits changed(); a cancelled dialog ends it before
 * anything is stored. Each menu entry carries an action number, which showMenu() hands to
 * change().
 */
#include "shell/ShellBackground.h"

#include <QDir>
#include <QFileInfo>
#include <QCursor>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <cmath>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/FormHelpers.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "settings/SettingsLoaders.h"

namespace {
const QString kSection = QStringLiteral("메인배경");
const QString kColour = QStringLiteral("배경색상");
const QString kLogo = QStringLiteral("로고파일경로");
const QString kLayout = QStringLiteral("로고배치형태");
// Equal parts of red, green and blue, a light grey: 241 + 256 * 241 + 65536 * 241 = 15856113.
constexpr int kDefaultColour = 15856113;

// Reading and writing must name the same section and the same sharedAppName(); if one of them
// differed, a saved change would not be found by the next read().
QString shared(const QString& key, const QString& def) { return getSetting(kSection, key, def, sharedAppName()); }
void saveShared(const QString& key, const QString& value) { saveSetting(kSection, key, value, sharedAppName()); }
}  // namespace

QString MainBackgroundSettings::defaultLogoPath() {
    return QDir(appState().programFolder).filePath(QStringLiteral("Image/mainbg.jpg"));
}

MainBackgroundSettings MainBackgroundSettings::read() {
    MainBackgroundSettings s;
    s.colour = int(std::llround(leadingNumber(shared(kColour, QString::number(kDefaultColour)))));
    s.logoPath = shared(kLogo, defaultLogoPath());
    const long long layout = std::llround(leadingNumber(shared(kLayout, QStringLiteral("0"))));
    // Every number but 1 falls back to tiling, so a stored 7 gives layout 0.
    s.layout = layout == 1 ? 1 : 0;
    return s;
}

ShellBackground::ShellBackground(QMdiArea* area, QObject* parent) : QObject(parent), m_area(area) {}

void ShellBackground::applyColour(int colour) { m_colour = colorFromBgr(colour); }

void ShellBackground::load() {
    const MainBackgroundSettings s = MainBackgroundSettings::read();
    applyColour(s.colour);
    // The old logo is dropped before the checks, so an empty path, a missing file or an
    // undecodable picture leaves the plain colour and not the previous logo.
    m_logoLoaded = false;
    m_logo = QImage();
    // An empty path means that no logo is wanted, and a missing file is passed over without a
    // message. An existing file that does not decode is reported below.
    if (s.logoPath.isEmpty() || !QFileInfo(s.logoPath).isFile()) return;
    QImage img(s.logoPath);
    if (img.isNull()) {
        showTrappedError(481, QStringLiteral("Invalid picture"), QStringLiteral("LoadMainBG"),
                         QStringLiteral("Module modCompileEnv"));
        return;
    }
    m_logo = img;
    m_logoLoaded = true;
    m_layout = s.layout;
}

void ShellBackground::redraw() {
    if (!m_area) return;
    QWidget* top = m_area->window();
    if (top && top->isMinimized()) return;
    if (!m_logoLoaded) {
        m_composed = QImage();
        m_area->setBackground(QBrush(m_colour));
        return;
    }
    const QSize size = m_area->viewport()->size();
    if (size.isEmpty()) return;
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(m_colour);
    QPainter p(&canvas);
    if (m_layout == 1) {
        // With a viewport of 1000 x 700 and a logo of 400 x 300 the logo starts at 300, 200. A
        // logo larger than the viewport gets a negative start and is cut evenly on both sides.
        p.drawImage((size.width() - m_logo.width()) / 2, (size.height() - m_logo.height()) / 2, m_logo);
    } else {
        // A logo 400 wide in a viewport 1000 wide is drawn at 0, 400 and 800, the last one cut
        // off. The loops end because m_logoLoaded is set only with a decoded picture; a null image
        // would make the step 0.
        for (int x = 0; x <= size.width(); x += m_logo.width())
            for (int y = 0; y <= size.height(); y += m_logo.height()) p.drawImage(x, y, m_logo);
    }
    p.end();
    m_composed = canvas;
    m_area->setBackground(QBrush(QPixmap::fromImage(canvas)));
}

void ShellBackground::release() {
    m_logoLoaded = false;
    m_logo = QImage();
}

void ShellBackground::setLogoLayout(int layout) {
    m_layout = layout;
    if (m_area && m_area->isVisible()) redraw();
}

void ShellBackground::change(int action, QWidget* dialogParent) {
    const MainBackgroundSettings s = MainBackgroundSettings::read();
    QString logo;
    switch (action) {
        case 1:
        case 2: {
            // Actions 1 and 2 stand for layouts 0 and 1. Choosing the layout already in use stores
            // nothing and emits nothing.
            const int layout = action - 1;
            if (m_layout == layout) return;
            setLogoLayout(layout);
            saveShared(kLayout, QString::number(layout));
            emit changed();
            return;
        }
        case 3:
            logo = showOpenDialog(dialogParent, QStringLiteral("메인 Logo이미지 선택"));
            if (logo.isEmpty()) return;
            break;
        case 4:
            // logo stays empty for this action, and the empty text saved below is what removes the
            // logo.
            if (s.logoPath.isEmpty()) return;
            break;
        case 5:
            logo = MainBackgroundSettings::defaultLogoPath();
            if (s.logoPath == logo) return;
            break;
        case 6:
        case 7: {
            int colour = kDefaultColour;
            if (action == 6) {
                colour = showColorDialog(dialogParent, QStringLiteral("배경색상 선택"), s.colour);
                // A negative result means that no colour was chosen.
                if (colour < 0) return;
            } else if (s.colour == kDefaultColour) {
                return;
            }
            saveShared(kColour, QString::number(colour));
            if (m_layout == 0)
                msgInfo(QStringLiteral("로고가 타일형으로 배치되어 있으면 배경색이 적용되지 않습니다.\r\n\r\n"
                                       "가운데 배치 또는 로고를 없앨 경우만 적용됩니다."));
            applyColour(colour);
            redraw();
            emit changed();
            return;
        }
        default: return;
    }
    // The path is saved first because load() reads it back from the settings and does not take it
    // from here.
    saveShared(kLogo, logo);
    release();
    load();
    redraw();
    emit changed();
}

void ShellBackground::showMenu(QWidget* owner) {
    QMenu menu(owner);
    auto add = [&](int cmd, const QString& text, bool checked = false) {
        QAction* a = menu.addAction(text);
        a->setData(cmd);
        a->setCheckable(checked);
        a->setChecked(checked);
    };
    add(1, QStringLiteral("Logo 타일형 배치"), m_layout == 0);
    add(2, QStringLiteral("Logo 가운데 배치"), m_layout == 1);
    menu.addSeparator();
    add(3, QStringLiteral("Logo 이미지 변경"));
    add(4, QStringLiteral("Logo 없애기"));
    add(5, QStringLiteral("Logo 기본 이미지"));
    menu.addSeparator();
    add(6, QStringLiteral("배경색 변경"));
    add(7, QStringLiteral("기본 배경색"));
    menu.addSeparator();
    add(0, QStringLiteral("메    뉴      닫    기"));
    QAction* chosen = menu.exec(QCursor::pos());
    // The closing entry carries 0 and a dismissed menu returns null; neither reaches change().
    if (chosen && chosen->data().toInt() > 0) change(chosen->data().toInt(), owner);
}
