#include "shell/BackgroundView.h"

#include <QCursor>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>

#include "common/Colors.h"
#include "common/messages.h"
#include "common/widgets/MainBackground.h"

BackgroundView::BackgroundView(QMdiArea* area, QObject* parent) : QObject(parent), m_area(area) {
    MainBackground& bg = mainBackground();
    connect(&bg, &MainBackground::logoLayoutChanged, this, [this] {
        if (m_area && m_area->isVisible()) redraw();
    });
    connect(&bg, &MainBackground::logoChanged, this, [this] {
        release();
        load();
        redraw();
    });
    connect(&bg, &MainBackground::backgroundColorChanged, this, [this](int colour) {
        m_colour = colorFromBgr(colour);
        redraw();
    });
}

int BackgroundView::layout() const { return mainBackground().logoLayout(); }

void BackgroundView::load() {
    m_colour = colorFromBgr(MainBackground::storedBackgroundColor());
    mainBackground().loadLogoLayout();
    m_logoLoaded = false;
    m_logo = QImage();
    const QString path = MainBackground::storedLogoPath();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;  // no logo, no message
    QImage img(path);
    if (img.isNull()) {
        showTrappedError(481, QStringLiteral("Invalid picture"), QStringLiteral("LoadMainBG"),
                         QStringLiteral("Module modCompileEnv"));
        return;
    }
    m_logo = img;
    m_logoLoaded = true;
}

void BackgroundView::redraw() {
    if (!m_area) return;
    if (QWidget* top = m_area->window(); top && top->isMinimized()) return;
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
    if (layout() == 1) {
        p.drawImage((size.width() - m_logo.width()) / 2, (size.height() - m_logo.height()) / 2, m_logo);
    } else {
        for (int x = 0; x <= size.width(); x += m_logo.width())
            for (int y = 0; y <= size.height(); y += m_logo.height()) p.drawImage(x, y, m_logo);
    }
    p.end();
    m_composed = canvas;
    m_area->setBackground(QBrush(QPixmap::fromImage(canvas)));
}

void BackgroundView::release() {
    m_logoLoaded = false;
    m_logo = QImage();
}

void BackgroundView::change(int action, QWidget* mainWindow) {
    mainBackground().changeMainBackground(action, mainWindow);
}

void BackgroundView::showMenu(QWidget* mainWindow) {
    QMenu menu(mainWindow);
    auto add = [&](int cmd, const QString& text, bool checked = false) {
        QAction* a = menu.addAction(text);
        a->setData(cmd);
        a->setCheckable(checked);
        a->setChecked(checked);
    };
    add(1, QStringLiteral("Logo 타일형 배치"), layout() == 0);
    add(2, QStringLiteral("Logo 가운데 배치"), layout() == 1);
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
    if (chosen && chosen->data().toInt() > 0) change(chosen->data().toInt(), mainWindow);
}
