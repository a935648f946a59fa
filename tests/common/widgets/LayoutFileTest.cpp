/*
 * Writes window layout files and checks which stored values a window takes over and what saving
 * puts back. Files are found by the window's object name and hold sizes in units of 15 per pixel.
 * Grid columns go through a loader that is set for the whole program.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "common/IniFile.h"
#include "common/widgets/LayoutFile.h"
#include "support/TempDir.h"

namespace {

void writeFile(const QString& path, const QByteArray& text) {
    // The IniFile only makes the folder. The exact bytes are written afterwards, replacing what
    // was there.
    IniFile probe(path);
    probe.save();  // creates the folder
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(LayoutFile, PositionRulesOnLoad) {
    TestFolder tf;
    struct Case {
        QByteArray file;
        bool positionOnly;
        QRect expected;  // pixels; the designed place is (10, 20) 300 x 200
    } cases[] = {
        {"[FormPosition]\r\nLeft=1500\r\nTop=3000\r\nWidth=6000\r\nHeight=4500\r\nWindowState=0\r\n", false,
         QRect(100, 200, 400, 300)},
        {"[FormPosition]\r\nLeft=0\r\nTop=-120\r\nWidth=150\r\nHeight=xx\r\n", false, QRect(10, 20, 10, 200)},
        {"[FormPosition]\r\nLeft=1500\r\nWidth=6000\r\n", true, QRect(100, 20, 300, 200)},
        // Only the first 9 characters count: "1500 abcd" is not a number, "000001500" is.
        {"[FormPosition]\r\nLeft=1500 abcdef\r\nTop=0000015000000\r\n", true, QRect(10, 100, 300, 200)},
    };
    // 1500 / 15 places the window at 100. A Left of 0, a negative Top and the text "xx" are
    // ignored, so the designed value stays, while a Width of 150 is taken as 10 pixels. With
    // positionOnly the stored size is skipped. The last Top is cut to "000001500", which gives
    // 100.
    for (const Case& c : cases) {
        writeFile(layoutFilePath(QStringLiteral("FrmTest")), c.file);
        QWidget w;
        w.setObjectName(QStringLiteral("FrmTest"));
        w.setGeometry(10, 20, 300, 200);
        w.move(10, 20);
        loadFormIni(&w, c.positionOnly);
        EXPECT_EQ(QRect(w.pos(), w.size()), c.expected) << c.file.toStdString();
    }
    // No file: nothing changes, and the grid loader is not called.
    int loaderCalls = 0;
    setLayoutGridLoader([&](QWidget*, const QString&) { ++loaderCalls; });
    QWidget fresh;
    fresh.setObjectName(QStringLiteral("FrmNever"));
    fresh.move(5, 6);
    loadFormIni(&fresh);
    EXPECT_EQ(fresh.pos(), QPoint(5, 6));
    EXPECT_EQ(loaderCalls, 0);
    // The file left by the last case above still exists for this name, so the grid loader runs.
    QWidget known;
    known.setObjectName(QStringLiteral("FrmTest"));
    loadFormIni(&known);
    EXPECT_EQ(loaderCalls, 1);
    // The loader refers to the local counter and would outlive it.
    setLayoutGridLoader(nullptr);
}

TEST(LayoutFile, SaveRoundTripAndMaximisedKeepsLastNormalPlace) {
    TestFolder tf;
    QWidget w;
    w.setObjectName(QStringLiteral("FrmCust_admin"));
    saveFormIni(&w);  // hidden: nothing written
    EXPECT_FALSE(QFile::exists(layoutFilePath(QStringLiteral("FrmCust_admin"))));
    w.setGeometry(40, 60, 320, 240);
    w.show();
    w.move(40, 60);
    saveFormIni(&w);
    const QString path = layoutFilePath(QStringLiteral("FrmCust_admin"));
    ASSERT_TRUE(QFile::exists(path));
    auto pos = readFormPosition(path);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->windowState.value_or(-1), 0);
    EXPECT_DOUBLE_EQ(pos->width.value_or(0), 320 * 15);

    w.showMaximized();
    // Updates the window state but keeps the normal size, so that leaving the maximised state has
    // a sensible size to return to.
    saveFormIni(&w);
    pos = readFormPosition(path);
    EXPECT_EQ(pos->windowState.value_or(-1), 2);
    EXPECT_DOUBLE_EQ(pos->width.value_or(0), 320 * 15);  // kept from the normal state

    QWidget again;
    again.setObjectName(QStringLiteral("FrmCust_admin"));
    loadFormIni(&again);
    // The size is the normal one, 4800 / 15 = 320 wide, although the state is maximised.
    EXPECT_EQ(again.size(), QSize(320, 240));
    EXPECT_TRUE(again.windowState() & Qt::WindowMaximized);
}
}  // namespace
