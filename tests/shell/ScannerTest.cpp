/*
 * Follows scanner input from raw reads to the text in a field. ScanDecoder gathers bytes across
 * reads and cuts them into codes, and BarcodeScanner hands each finished code with Enter to
 * whichever field has the focus. The last test covers the port and speed settings and what happens
 * when no port can be opened.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "common/Settings.h"
#include "shell/BarcodeScanner.h"
#include "support/TempDir.h"

namespace {

TEST(ScanDecoder, ReadsBecomeCodes) {
    struct Case {
        std::vector<QByteArray> reads;
        QStringList codes;  // all codes sent, in order
        QString left;       // what waits in the buffer afterwards
    };
    // A carriage return or \x03 ends a code, while a line feed alone does not: "12\n" goes on
    // waiting and "34\r" then completes it as "1234". One leading F is dropped, so "FF12" gives
    // "F12". A bare carriage return gives no code, and a line feed after one leaves nothing
    // behind.
    const Case cases[] = {
        {{"123", "45\r"}, {"12345"}, ""},
        {{"F12345\x03"}, {"12345"}, ""},
        {{"FF12\r"}, {"F12"}, ""},
        {{"12\r\n"}, {"12"}, ""},
        {{"12\n"}, {}, "12\n"},
        {{"12\n", "34\r"}, {"1234"}, ""},
        {{"111\r222\r"}, {"111", "222"}, ""},
        {{"111\r\n222\r\n"}, {"111", "222"}, ""},
        {{"111\r22"}, {"111"}, "22"},
        {{"A+B%C^{~}\r"}, {"A+B%C^{~}"}, ""},
        {{"\r"}, {}, ""},
    };
    for (const Case& c : cases) {
        // The decoder keeps unfinished bytes between reads, so each case needs a new one.
        ScanDecoder d;
        QStringList got;
        for (const QByteArray& r : c.reads) got << d.feed(r);
        EXPECT_EQ(got, c.codes) << c.reads.front().toStdString();
        EXPECT_EQ(d.pending(), c.left) << c.reads.front().toStdString();
    }
}

TEST(BarcodeScanner, CodesReachTheFocusedFieldWithEnter) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    QStringList entered;
    // like the input controls: Enter moves to the next field
    QObject::connect(first, &QLineEdit::returnPressed, [&] {
        entered << first->text();
        second->setFocus();
    });
    QObject::connect(second, &QLineEdit::returnPressed, [&] { entered << second->text(); });
    form.show();
    form.activateWindow();
    // Qt reports a focus widget only while one of its windows is active, and the scanner's codes
    // go to the focused field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), first);

    BarcodeScanner scanner;
    // Nothing may arrive before the end mark. "3\r\n" then completes "8801+2%3", whose Enter moves
    // the focus, so "77" lands in the second field. No events are processed in between, so the
    // keys must have been delivered by the time received returns.
    scanner.received("8801+2%");
    EXPECT_TRUE(entered.isEmpty());
    scanner.received("3\r\n");
    scanner.received("F77\x03");
    EXPECT_EQ(entered, (QStringList{"8801+2%3", "77"}));
    EXPECT_EQ(first->text(), "8801+2%3");
}

TEST(BarcodeScanner, PortSettings) {
    TestFolder folder;
    EXPECT_EQ(scannerPortSetting(), "");
    EXPECT_EQ(scannerSpeedSetting(), 9600);
    BarcodeScanner scanner;
    EXPECT_FALSE(scanner.openFromSettings());  // no port: no scanner
    saveSetting("Config", "스캐너속도", "19200");
    saveSetting("Config", "스캐너포트", "ttyNOSUCHPORT");
    EXPECT_EQ(scannerSpeedSetting(), 19200);
    EXPECT_FALSE(scanner.openFromSettings());
    EXPECT_FALSE(scanner.isOpen());
    // A speed that is no number falls back to 9600, the same as a speed never set.
    saveSetting("Config", "스캐너속도", "abc");
    EXPECT_EQ(scannerSpeedSetting(), 9600);
}

}  // namespace
