/*
 * Drives real widgets with key, wheel and dialog events and checks the helpers for focus, required
 * fields, menus, combos, open windows, file choice and the main background. Calls that block on a
 * menu or dialog are answered by a helper armed beforehand. Background tests replace the file and
 * colour choosers with functions returning fixture members, then look at the stored settings and
 * the signals. Messages to the user are collected by RecordingPresenter instead of being shown.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "common/Settings.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/MainBackground.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
QString q(const char16_t* s) { return QString::fromUtf16(s); }

// Three fields in tab order a, b, c. They are children of w, which deletes them.
struct Form {
    QWidget w;
    QLineEdit* a;
    QLineEdit* b;
    QLineEdit* c;
    Form() {
        auto* lay = new QVBoxLayout(&w);
        a = new QLineEdit(&w);
        b = new QLineEdit(&w);
        c = new QLineEdit(&w);
        lay->addWidget(a);
        lay->addWidget(b);
        lay->addWidget(c);
        w.show();
        w.activateWindow();
        // hasFocus is true only in the active window, so without this the focus checks would fail.
        QApplication::setActiveWindow(&w);
        a->setFocus();
    }
};

TEST(FormHelpers, EnterDownAndUpMoveTheFocus) {
    Form f;
    // Installed once on the window, yet it acts on keys sent to the fields inside.
    installEnterAsTab(&f.w);
    ASSERT_TRUE(f.a->hasFocus());
    QTest::keyClick(f.a, Qt::Key_Return);
    EXPECT_TRUE(f.b->hasFocus());
    QTest::keyClick(f.b, Qt::Key_Down);
    EXPECT_TRUE(f.c->hasFocus());
    QTest::keyClick(f.c, Qt::Key_Up);
    EXPECT_TRUE(f.b->hasFocus());
    QTest::keyClick(f.b, Qt::Key_A);  // a letter types, it does not move
    EXPECT_TRUE(f.b->hasFocus());
    EXPECT_EQ(f.b->text(), QStringLiteral("a"));
    f.b->setEnabled(false);
    // Disabling the field that has the focus makes Qt move it, so the start is set again
    // explicitly.
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Enter);
    EXPECT_TRUE(f.c->hasFocus());  // a disabled field is skipped
}

TEST(FormHelpers, CheckRequiredTellsAndFocuses) {
    RecordingPresenter rec;
    Form f;
    f.b->setText(QStringLiteral("0"));
    // The result is true when the entry is missing. "0" counts as an entry unless the third
    // argument says zero is empty too.
    EXPECT_FALSE(checkRequired(f.b, q(u"수량")));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_TRUE(checkRequired(f.b, q(u"수량"), true));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("info"));
    EXPECT_EQ(rec.entries[0].title, q(u"필수입력"));
    EXPECT_EQ(rec.entries[0].text, q(u"[수량]은(는) 필수 입력 사항입니다."));
    EXPECT_TRUE(f.b->hasFocus());
    // Without a field name the general wording is used.
    EXPECT_TRUE(checkRequired(f.c, QString()));
    EXPECT_EQ(rec.lastText(), q(u"필수 입력사항을 입력하지 않았습니다."));
}

TEST(FormHelpers, PopupMenuItemEncoding) {
    QWidget owner;
    QMenu menu(&owner);
    // Two leading digits are the item's number and are cut from its text. "X" makes no row of its
    // own but disables the item after it, and "-" is a separator. So five entries give four
    // actions, and acts[1] is the disabled item 2.
    buildPopupMenu(&menu, {q(u"01그리드 【줄높이】변경"), QStringLiteral("X"), q(u"02글자크기"),
                           QStringLiteral("-"), q(u"00메    뉴      닫    기")});
    const QList<QAction*> acts = menu.actions();
    ASSERT_EQ(acts.size(), 4);
    EXPECT_EQ(acts[0]->text(), q(u"그리드 【줄높이】변경"));
    EXPECT_TRUE(acts[0]->isEnabled());
    EXPECT_EQ(acts[0]->data().toInt(), 1);
    EXPECT_FALSE(acts[1]->isEnabled());
    EXPECT_EQ(acts[1]->data().toInt(), 2);
    EXPECT_TRUE(acts[2]->isSeparator());
    EXPECT_EQ(acts[3]->data().toInt(), 0);

    // Escape closes the shown menu without a choice; the first item answers its number.
    {
        // Armed first, because showPopupMenu does not return until the menu closes. The block ends
        // this answer before the next one is set up.
        auto menuShown = answerNextPopup<QMenu>([](QMenu* m) { QTest::keyClick(m, Qt::Key_Escape); });
        // Closing without a choice gives 0, the same answer as an item numbered 00.
        EXPECT_EQ(showPopupMenu(&owner, {q(u"01가"), q(u"00닫기")}), 0);
    }
    auto menuShown = answerNextPopup<QMenu>([](QMenu* m) {
        // Down moves onto the first item and Return picks it. The result is its number, 7, not its
        // position.
        QTest::keyClick(m, Qt::Key_Down);
        QTest::keyClick(m, Qt::Key_Return);
    });
    EXPECT_EQ(showPopupMenu(&owner, {q(u"07가"), q(u"00닫기")}), 7);
}

TEST(FormHelpers, CombosAndOptionGroups) {
    QComboBox combo;
    combo.addItem(q(u"나"), 10);
    combo.addItem(q(u"가나"), 20);
    combo.addItem(q(u"가"), 30);
    combo.setCurrentIndex(0);
    // The first row that starts with the text wins, even over a later exact match: "가나" at 1 comes
    // before "가" at 2. With false the selection stays put.
    EXPECT_EQ(findComboPrefix(&combo, q(u"가"), false), 1);
    EXPECT_EQ(combo.currentIndex(), 0);
    // Searching for empty text with true clears the selection.
    EXPECT_EQ(findComboPrefix(&combo, QString(), true), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    // With no row selected the caller's fallback value comes back.
    EXPECT_EQ(getComboItemData(&combo, -5), -5);
    EXPECT_EQ(findComboPrefix(&combo, q(u"가"), true), 1);
    EXPECT_EQ(getComboItemData(&combo, -5), 20);
    // Unlike the empty search above, a value that is not found leaves the current row alone, even
    // with true.
    EXPECT_EQ(findComboItemData(&combo, 99, true), -1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(findComboItemData(&combo, 30, true), 2);

    QWidget box;
    QRadioButton r0(&box), r1(&box), r2(&box);
    // Turns off Qt's own grouping of radio buttons under one parent, so each state is set
    // independently.
    r0.setAutoExclusive(false);
    r1.setAutoExclusive(false);
    r2.setAutoExclusive(false);
    const QList<QAbstractButton*> group{&r0, &r1, &r2};
    // No button checked gives 0, which is also the answer when the first one is checked.
    EXPECT_EQ(getSelOptionIdx(group), 0);
    r2.setChecked(true);
    EXPECT_EQ(getSelOptionIdx(group), 2);
}

TEST(FormHelpers, FormsByNameAndCloseAllButOne) {
    auto* main = new QWidget;
    main->setObjectName(QStringLiteral("FrmMain"));
    main->setAttribute(Qt::WA_DeleteOnClose);
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("FrmCust_admin"));
    list->show();
    main->show();
    // Window names are matched without regard to case, here and in closeFormsExcept.
    EXPECT_TRUE(isFormLoaded(QStringLiteral("frmcust_ADMIN")));
    closeFormsExcept(QStringLiteral("FRMMAIN"));
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(main->isVisible());
    // list has no WA_DeleteOnClose, so closing only hid it, and main was never closed. Both still
    // have to be deleted here.
    delete list;
    delete main;
}

TEST(FormHelpers, OpenDialogRemembersItsFolder) {
    TestFolder tf;
    QDir().mkpath(tf.path(QStringLiteral("pics")));
    const QString pic = tf.path(QStringLiteral("pics/logo.jpg"));
    // Creates an empty file to pick; the temporary closes it at the end of the statement.
    QFile(pic).open(QIODevice::WriteOnly);
    QString startedIn;
    auto pickThen = [&](const QString& select) {
        // The starting folder is noted before the dialog is answered. select is captured by value
        // because the callback runs after pickThen has returned; startedIn outlives it and is held
        // by reference.
        return answerNextModal<QFileDialog>([&startedIn, select](QFileDialog* dlg) {
            startedIn = dlg->directory().absolutePath();
            if (select.isEmpty()) {
                dlg->reject();
            } else {
                // typed into the name box, as a person does (selectFile leaves a focused box alone)
                dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(select);
                // accept is protected in QFileDialog, so it is called by name.
                QMetaObject::invokeMethod(dlg, "accept");
            }
        });
    };
    {
        auto dialog = pickThen(pic);
        EXPECT_EQ(QDir::fromNativeSeparators(showOpenDialog(nullptr, QStringLiteral("t"))), pic);
        EXPECT_EQ(startedIn, QDir(tf.path()).absolutePath());  // the program folder at first
    }
    {
        auto dialog = pickThen(QString());
        EXPECT_EQ(showOpenDialog(nullptr, QStringLiteral("t")), QString());  // cancelled
        // The folder comes from the earlier successful choice.
        EXPECT_EQ(startedIn, QDir(tf.path(QStringLiteral("pics"))).absolutePath());
    }
    // A remembered folder that no longer exists must not be used; the next dialog falls back to
    // the program folder.
    QDir(tf.path(QStringLiteral("pics"))).removeRecursively();
    {
        auto dialog = pickThen(QString());
        showOpenDialog(nullptr, QStringLiteral("t"));
        EXPECT_EQ(startedIn, QDir(tf.path()).absolutePath());  // the folder is gone
    }

    // Only the patterns after the bar are wrapped in Qt's form, with spaces for semicolons.
    EXPECT_EQ(qtFileFilter(QStringLiteral("Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif")),
              QStringLiteral("Pictures (*.bmp *.jpg *.gif)"));
}

TEST(FormHelpers, MouseWheelHookPassesTheWheelOn) {
    QWidget w;
    w.resize(100, 100);
    w.show();
    std::vector<int> deltas;
    // The hook holds a reference to the local deltas, so it has to be removed before the test
    // ends.
    hookMouseWheel(&w, [&](int, int zDelta, int, int) { deltas.push_back(zDelta); });
    auto wheel = [&](int dy) {
        QWheelEvent ev(QPointF(10, 10), w.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, dy), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &ev);
    };
    wheel(120);
    wheel(-120);
    unhookMouseWheel();
    // Sent after unhooking, so it must not be recorded: three events, two entries.
    wheel(120);
    EXPECT_EQ(deltas, (std::vector<int>{120, -120}));
}

struct BackgroundFixture : ::testing::Test {
    TestFolder tf;
    RecordingPresenter rec;
    MainBackground bg;
    QString chosenFile;
    int chosenColor = -1;
    void SetUp() override {
        bg.chooseFile = [this](QWidget*, const QString&, const QString&) { return chosenFile; };
        bg.chooseColor = [this](QWidget*, const QString&, int) { return chosenColor; };
        // Runs after tf is built, and gives each test its starting layout, tiled.
        bg.loadLogoLayout();
    }
    QString stored(const QString& key) {
        return getSetting(q(u"메인배경"), key, QStringLiteral("<none>"), sharedAppName());
    }
};

TEST_F(BackgroundFixture, LayoutActionsWriteOnlyOnChange) {
    QSignalSpy layoutSpy(&bg, &MainBackground::logoLayoutChanged);
    EXPECT_FALSE(bg.changeMainBackground(1, nullptr));  // already tiled
    EXPECT_EQ(stored(q(u"로고배치형태")), QStringLiteral("<none>"));
    // Action 2 stores layout "1", so action numbers and stored values are not the same.
    EXPECT_TRUE(bg.changeMainBackground(2, nullptr));
    EXPECT_EQ(stored(q(u"로고배치형태")), QStringLiteral("1"));
    EXPECT_FALSE(bg.changeMainBackground(2, nullptr));
    EXPECT_EQ(layoutSpy.count(), 1);
    // A number with no action behind it changes nothing.
    EXPECT_FALSE(bg.changeMainBackground(8, nullptr));
}

TEST_F(BackgroundFixture, LogoActions) {
    QSignalSpy logoSpy(&bg, &MainBackground::logoChanged);
    // With nothing stored, the path is that of the default picture.
    EXPECT_EQ(MainBackground::storedLogoPath(),
              QDir(tf.path(QStringLiteral("Image"))).filePath(QStringLiteral("mainbg.jpg")));
    EXPECT_TRUE(bg.changeMainBackground(4, nullptr));  // a fresh PC: the default logo goes
    EXPECT_EQ(stored(q(u"로고파일경로")), QString());
    EXPECT_FALSE(bg.changeMainBackground(4, nullptr));
    EXPECT_TRUE(bg.changeMainBackground(5, nullptr));
    EXPECT_EQ(stored(q(u"로고파일경로")), MainBackground::defaultLogoPath());
    EXPECT_FALSE(bg.changeMainBackground(5, nullptr));
    chosenFile.clear();
    EXPECT_FALSE(bg.changeMainBackground(3, nullptr));  // cancelled
    chosenFile = QStringLiteral("/pics/logo.png");
    EXPECT_TRUE(bg.changeMainBackground(3, nullptr));
    EXPECT_EQ(stored(q(u"로고파일경로")), chosenFile);
    // One signal for each change that took effect: removed, restored, chosen. The repeats and the
    // cancelled choice send none.
    EXPECT_EQ(logoSpy.count(), 3);
}

TEST_F(BackgroundFixture, ColourActionsWarnOnlyWhenTiled) {
    QSignalSpy colorSpy(&bg, &MainBackground::backgroundColorChanged);
    const QString warning =
        q(u"로고가 타일형으로 배치되어 있으면 배경색이 적용되지 않습니다.\r\n\r\n"
          u"가운데 배치 또는 로고를 없앨 경우만 적용됩니다.");
    EXPECT_FALSE(bg.changeMainBackground(7, nullptr));  // already the default colour
    chosenColor = 255;
    EXPECT_TRUE(bg.changeMainBackground(6, nullptr));
    EXPECT_EQ(stored(q(u"배경색상")), QStringLiteral("255"));
    ASSERT_EQ(rec.entries.size(), 1u);
    // The warning does not stop the change: the colour is stored although the tiled logo hides it.
    EXPECT_EQ(rec.lastText(), warning);
    bg.setLogoLayout(1);
    rec.clear();
    EXPECT_TRUE(bg.changeMainBackground(7, nullptr));
    EXPECT_EQ(stored(q(u"배경색상")), QStringLiteral("15856113"));
    EXPECT_TRUE(rec.entries.empty());
    // -1 from the chooser means cancelled.
    chosenColor = -1;
    EXPECT_FALSE(bg.changeMainBackground(6, nullptr));
    ASSERT_EQ(colorSpy.count(), 2);
    EXPECT_EQ(colorSpy.at(0).at(0).toInt(), 255);
}

TEST_F(BackgroundFixture, LoginPictureOnlyWhenPresent) {
    QWidget login;
    login.resize(50, 40);
    EXPECT_FALSE(loadLoginBG(&login));
    // QImage::save does not create folders.
    QDir().mkpath(tf.path(QStringLiteral("Image")));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(tf.path(QStringLiteral("Image/loginbg.jpg")), "JPG"));
    EXPECT_TRUE(loadLoginBG(&login));
    // The picture is set as the texture of the window brush in the palette.
    EXPECT_FALSE(login.palette().brush(QPalette::Window).texture().isNull());
}
}  // namespace
