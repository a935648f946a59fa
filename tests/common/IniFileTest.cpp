#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "common/Cp949.h"
#include "common/FolderSync.h"
#include "common/IniFile.h"
#include "support/TempDir.h"

namespace {

TEST(Cp949, ConvertsBothWaysAndCountsHangulAsTwo) {
    const QString text = QStringLiteral("가a나 12");
    const QByteArray bytes = toCp949(text);
    EXPECT_EQ(bytes, QByteArray("\xB0\xA1"
                                "a"
                                "\xB3\xAA"
                                " 12"));
    EXPECT_EQ(fromCp949(bytes), text);
    struct Case {
        QString text;
        int width;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("가a"), 3},
        {QStringLiteral("abc"), 3},
        {QStringLiteral("漢字"), 4},   // hanja are double-byte in CP949
        {QStringLiteral("㈜"), 2},     // symbol of the double-byte range
        {QString::fromUcs4(U"😀"), 2},  // not in the code page: counted wide
    };
    for (const Case& c : cases) EXPECT_EQ(cp949Length(c.text), c.width) << c.text.toStdString();
    EXPECT_EQ(toCp949(QString::fromUcs4(U"a😀")), QByteArray("a?"));
}

// Characters the code page drops altogether (zero-width, joiners, variation selectors, tags).
TEST(Cp949, TextOfOnlyDroppedCharactersGivesNoBytes) {
    const QString texts[] = {
        QString::fromUtf8("\xf3\xa0\xb9\xbb\xf3\xa0\xb9\xaa"),
        QString::fromUcs4(U"\u200B"),
        QString::fromUcs4(U"\u2060\uFE0F"),
        QString::fromUcs4(U"\U000E0041\U000E0042"),
    };
    for (const QString& t : texts) {
        const QByteArray b = toCp949(t);
        EXPECT_TRUE(b.isEmpty()) << b.toHex().toStdString();
        EXPECT_EQ(b.constData()[b.size()], '\0');
        EXPECT_EQ(toCp949(QStringLiteral("가") + t + QStringLiteral("a")), QByteArray("\xB0\xA1"
                                                                                      "a"));
    }
    // A lone lead byte decodes to the replacement character, never to an empty buffer overrun.
    EXPECT_EQ(fromCp949(QByteArray("\xB0")), QString(QChar(0xFFFD)));
    // The shared empty text stays empty after all that.
    EXPECT_EQ(QByteArray().size(), 0);
    EXPECT_EQ(QByteArray("").constData()[0], '\0');
}

TEST(IniFile, RoundTripKeepsOrderAndIgnoresCase) {
    TestFolder tf;
    const QString path = tf.path(QStringLiteral("FormIni/FrmCust_admin.ini"));
    {
        IniFile ini(path);
        EXPECT_FALSE(ini.loaded());
        ini.setValue(QStringLiteral("FormPosition"), QStringLiteral("WindowState"), QStringLiteral("0"));
        ini.setValue(QStringLiteral("FormPosition"), QStringLiteral("Left"), QStringLiteral("1200"));
        ini.setValue(QStringLiteral("grd_ColsWidth"), QStringLiteral("2"), QStringLiteral("10.5"));
        ini.setValue(QStringLiteral("grd_ColsWidth"), QStringLiteral("1"), QStringLiteral("거래처명"));
        ASSERT_TRUE(ini.save());  // creates the FormIni folder
    }
    IniFile back(path);
    ASSERT_TRUE(back.loaded());
    EXPECT_EQ(back.sections(),
              (QStringList{QStringLiteral("FormPosition"), QStringLiteral("grd_ColsWidth")}));
    EXPECT_EQ(back.keys(QStringLiteral("grd_colswidth")),
              (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(back.value(QStringLiteral("formposition"), QStringLiteral("LEFT")), QStringLiteral("1200"));
    EXPECT_EQ(back.value(QStringLiteral("grd_ColsWidth"), QStringLiteral("1")), QStringLiteral("거래처명"));
    EXPECT_EQ(back.value(QStringLiteral("FormPosition"), QStringLiteral("Top"), QStringLiteral("x")),
              QStringLiteral("x"));

    back.setValue(QStringLiteral("FormPosition"), QStringLiteral("Left"), QStringLiteral("300"));
    back.removeKey(QStringLiteral("FormPosition"), QStringLiteral("WindowState"));
    back.removeSection(QStringLiteral("grd_ColsWidth"));
    ASSERT_TRUE(back.save());
    IniFile again(path);
    EXPECT_EQ(again.sections(), QStringList{QStringLiteral("FormPosition")});
    EXPECT_EQ(again.keys(QStringLiteral("FormPosition")), QStringList{QStringLiteral("Left")});
    EXPECT_EQ(again.value(QStringLiteral("FormPosition"), QStringLiteral("Left")), QStringLiteral("300"));
}

// A save is renamed into place and its folder synced once the new text is there.
TEST(IniFile, ASaveSyncsItsFolderOnceTheNewTextIsInPlace) {
    TestFolder tf;
    const QString path = tf.path(QStringLiteral("FormIni/HCLimit.ini"));
    QStringList synced;
    setFolderSyncHookForTests([&](const QString& folder, bool ok) {
        synced << QFileInfo(folder).fileName() + QLatin1Char(':') +
                      IniFile(path).value(QStringLiteral("Limit"), QStringLiteral("Rows")) +
                      (ok ? QString() : QStringLiteral(" (failed)"));
    });
    for (const char* rows : {"100", "200"}) {
        IniFile ini(path);
        ini.setValue(QStringLiteral("Limit"), QStringLiteral("Rows"), QString::fromLatin1(rows));
        EXPECT_TRUE(ini.save());
    }
    setFolderSyncHookForTests({});
    EXPECT_EQ(synced, (QStringList{QStringLiteral("FormIni:100"), QStringLiteral("FormIni:200")}));
}

TEST(IniFile, ReadsOldCp949FileAndWritesUtf8) {
    TestFolder tf;
    const QString path = tf.path(QStringLiteral("LimitRec.INI"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toCp949(
            QStringLiteral("; 설명\r\n[거래처]\r\n 이름 = \"주식회사 가나\" \r\nCount=3\r\nCount=9\r\n")));
    }
    IniFile ini(path);
    ASSERT_TRUE(ini.loaded());
    EXPECT_EQ(ini.value(QStringLiteral("거래처"), QStringLiteral("이름")), QStringLiteral("주식회사 가나"));
    EXPECT_EQ(ini.value(QStringLiteral("거래처"), QStringLiteral("Count")), QStringLiteral("3"));
    ASSERT_TRUE(ini.save());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(isValidUtf8(bytes));
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("[거래처]")));
    EXPECT_EQ(IniFile(path).value(QStringLiteral("거래처"), QStringLiteral("이름")),
              QStringLiteral("주식회사 가나"));
}

TEST(IniFile, ValueWithLineBreakStaysOneEntry) {
    IniFile ini;
    ini.setValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\r\nb=c"));
    IniFile back;
    back.parseText(ini.toText());
    EXPECT_EQ(back.keys(QStringLiteral("S")), QStringList{QStringLiteral("k")});
    EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("a  b=c"));
}

}  // namespace
