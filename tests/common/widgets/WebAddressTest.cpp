// Web addresses reach the browser only for http and https.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QUrl>

#include "common/widgets/WebAddress.h"

TEST(WebAddress, OnlyHttpAndHttpsAddressesAreOpened) {
    QList<QUrl> opened;
    // Takes the place of the desktop for this test and reports success, so the result of
    // navigateURL depends on the address check alone.
    setUrlOpener([&opened](const QUrl& u) {
        opened << u;
        return true;
    });
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://www.example.com/order?x=1", true},
        {"HTTP://example.com/", true},
        {" https://example.com/a ", true},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"javascript:alert(1)", false},
        {"mailto:a@example.com", false},
        {"C:\\Windows\\notepad.exe", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(navigateURL(QString::fromLatin1(c.url)), c.opens) << c.url;
        // A refused address must not reach the opener at all; a false result alone would not prove
        // that.
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.url;
        if (c.opens) {
            EXPECT_EQ(opened[0].scheme().left(4), "http") << c.url;
        }
    }
    // Puts the default back, since the lambda refers to the local list.
    setUrlOpener({});
}

namespace {
// Qt calls the handler by slot name, so this class needs Q_OBJECT and the moc include at the end.
class PageCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& u) { urls << u; }
};
}  // namespace

// Without a replacement the address goes to the desktop's handler whole, escapes and all.
TEST(WebAddress, TheDesktopGetsTheWholeAddress) {
    PageCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    const QString page = QStringLiteral("https://www.example.com/%EC%A3%BC%EB%AC%B8?q=a%20b&x=1#top");
    EXPECT_TRUE(navigateURL(page));
    EXPECT_FALSE(navigateURL(QStringLiteral("file:///etc/passwd")));
    // Removed before catcher goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.urls.size(), 1);
    // FullyEncoded keeps escapes such as %20, which the default form would show decoded.
    EXPECT_EQ(catcher.urls[0].toString(QUrl::FullyEncoded).toStdString(), page.toStdString());
}

#include "WebAddressTest.moc"
