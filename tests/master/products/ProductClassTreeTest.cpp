// Small classes: listing by level and path, adding, renaming with the repeat question, deleting.
#include "ProductListFixture.h"
#include "master/products/ProductClassTree.h"

namespace {

// The helpers read pclass directly, so what a test expects of a save or delete is checked in the
// table and not through ProductClassTree itself.
struct ClassTreeTest : ProdListTest {
    // Keeps the order of the entries, so comparing two lists checks the sorting as well as the
    // content.
    static QStringList names(const std::vector<ClassEntry>& l) {
        QStringList out;
        for (const auto& c : l) out << c.name;
        return out;
    }
    static QString pathOf(const QString& code) {
        return mainDb()
            .scalar(QStringLiteral("SELECT fullpath FROM pclass WHERE code = ?"), {code})
            .toString();
    }
    static QString nameOf(const QString& code) {
        return mainDb().scalar(QStringLiteral("SELECT name FROM pclass WHERE code = ?"), {code}).toString();
    }
};

TEST_F(ClassTreeTest, ClassesOfALevelUnderAPath) {
    ProductClassTree t(mainDb());
    // The path is a prefix of fullpath: 0101 takes in 01010003 and 01010004 but not 02010007. With
    // false the classes come in code order (0003, 0004); with true they come by name, which swaps
    // the two.
    EXPECT_EQ(names(t.classes(2, QStringLiteral("0101"), false)), (QStringList{"음료", "과자"}));
    EXPECT_EQ(names(t.classes(2, QStringLiteral("0101"), true)), (QStringList{"과자", "음료"}));
    // An empty path sets no limit, so 문구 from the other branch joins the list.
    EXPECT_EQ(names(t.classes(2, QString(), false)), (QStringList{"음료", "과자", "문구"}));
    EXPECT_EQ(names(t.classes(1, QStringLiteral("02"), false)), QStringList{"둘째 중분류"});
    EXPECT_EQ(names(t.classes(0, QString(), false)), (QStringList{"기본 대분류", "둘째 대분류"}));
}

TEST_F(ClassTreeTest, ComboTextsShowTheClassesOwnPathPart) {
    const ClassEntry big{QStringLiteral("0001"), QStringLiteral("기본 대분류"), QStringLiteral("01000000"),
                         0};
    const ClassEntry small{QStringLiteral("0003"), QStringLiteral("음료"), QStringLiteral("01010003"), 0};
    // A big class shows the first four digits of its path, 0100, and not its code 0001; a small
    // class shows the last four, 0003.
    EXPECT_EQ(classComboText(big, 0), QStringLiteral("0100 기본 대분류"));
    EXPECT_EQ(classComboText(small, 2), QStringLiteral("0003 음료"));
}

TEST_F(ClassTreeTest, NewClassTakesTheNextCodeUnderThePrefix) {
    ProductClassTree t(mainDb());
    // Passed by reference: empty asks for an insert, and save writes the new code back into it.
    QString code;
    ASSERT_TRUE(t.save(code, QStringLiteral("라면"), QStringLiteral("0201")));
    // 0007 is the highest code the fixture stores, so the next is 0008, and the path is the prefix
    // plus the code: 0201 + 0008.
    EXPECT_EQ(code, QStringLiteral("0008"));
    EXPECT_EQ(pathOf(code), QStringLiteral("02010008"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT plevel FROM pclass WHERE code = '0008'")).toInt(), 2);
    QString second;
    ASSERT_TRUE(t.save(second, QStringLiteral("국수"), QString()));  // no medium class chosen
    // Without a prefix the class goes under 0101, the base medium class, while the code goes on
    // counting over all branches: 0009.
    EXPECT_EQ(pathOf(second), QStringLiteral("01010009"));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(ClassTreeTest, NameRules) {
    struct Case {
        const char* what;
        QString code;  // "" inserts
        QString name;
        int answer;  // scripted answer, 0 = none expected
        bool stored;
        QStringList texts;
    };
    // 기본 중분류 is the name of a medium class, yet the cases below save small classes, so the repeat
    // check looks across levels.
    const QString askRepeat =
        QStringLiteral("『기본 중분류』 라는 분류명이 이미 존재 합니다.\r\n\r\n그래도 등록 하시겠습니까?");
    const Case cases[] = {
        {"own name again asks nothing", QStringLiteral("0003"), QStringLiteral("음료"), 0, true, {}},
        {"empty name",
         QStringLiteral("0003"),
         QString(),
         0,
         false,
         {"대분류명은(는) 공백이 허용되지 않습니다."}},
        {"name of a medium class, declined",
         QStringLiteral("0003"),
         QStringLiteral("기본 중분류"),
         MsgNo,
         false,
         {askRepeat}},
        {"name of a medium class, accepted",
         QStringLiteral("0004"),
         QStringLiteral("기본 중분류"),
         MsgYes,
         true,
         {askRepeat}},
        {"class gone", QStringLiteral("0999"), QStringLiteral("없음"), 0, false, {}},
    };
    // The cases share one database and run in order: the accepted rename of 0004 stays in place
    // for the case after it.
    for (const Case& c : cases) {
        rec.clear();
        if (c.answer) rec.answer(c.answer);
        // save takes the code by reference, so it gets a copy and c.code stays usable for the
        // checks.
        QString code = c.code;
        const QString before = nameOf(c.code);
        EXPECT_EQ(ProductClassTree(mainDb()).save(code, c.name, QStringLiteral("0101")), c.stored) << c.what;
        // A refused save must leave the old name. For 0999 both sides are empty, which shows that
        // no row was created.
        EXPECT_EQ(nameOf(c.code), c.stored ? c.name : before) << c.what;
        if (QLatin1String(c.what) == QLatin1String("class gone")) {
            // One failure message is expected, and only its opening words are compared.
            ASSERT_EQ(rec.entries.size(), 1u);
            EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("대분류 자료저장을 실패하였습니다.")));
        } else {
            EXPECT_EQ(rec.texts(), c.texts) << c.what;
        }
    }
    ASSERT_FALSE(rec.entries.empty());
}

TEST_F(ClassTreeTest, RepeatQuestionHasItsTitleAndDefaultYes) {
    QString code;
    // 과자 already belongs to 0004 and no answer is scripted, so the save succeeds through the
    // default Yes.
    EXPECT_TRUE(ProductClassTree(mainDb()).save(code, QStringLiteral("과자"), QStringLiteral("0101")));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("분류명 중복"));
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgYes);
}

TEST_F(ClassTreeTest, DeleteIsRefusedWhileAHiddenProductBelongsToIt) {
    // The last argument hides the product: a product the lists leave out must still block the
    // deletion of its class.
    addProduct(QStringLiteral("P00001"), QStringLiteral("숨김"), QStringLiteral("0004"), 0, 0, 1);
    ProductClassTree t(mainDb());
    EXPECT_FALSE(t.remove(QStringLiteral("0004")));
    // The refusal is the single message, so it comes before any question whether to delete.
    EXPECT_EQ(
        rec.texts(),
        QStringList{QStringLiteral(
            "선택된 분류에 속하는 상품이 존재하므로 삭제할 수 없습니다.\r\n\r\n상품을 먼저 삭제해 주세요.")});
    EXPECT_EQ(nameOf(QStringLiteral("0004")), QStringLiteral("과자"));

    // Clears the refusal, so that entry 0 below is the delete question.
    rec.clear();
    EXPECT_FALSE(t.remove(QStringLiteral("0003")));  // the question defaults to No
    EXPECT_EQ(rec.entries.at(0).text, QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"));
    EXPECT_EQ(rec.entries.at(0).defaultAnswer, MsgNo);
    EXPECT_EQ(nameOf(QStringLiteral("0003")), QStringLiteral("음료"));

    rec.answer(MsgYes);
    EXPECT_TRUE(t.remove(QStringLiteral("0003")));
    EXPECT_TRUE(nameOf(QStringLiteral("0003")).isEmpty());

    rec.clear();
    // An empty code ends in a hint to select something first; the delete question is not asked.
    EXPECT_FALSE(t.remove(QString()));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요.")});
}

}  // namespace
