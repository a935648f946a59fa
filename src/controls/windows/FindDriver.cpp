/*
 * Runs the search windows by name and turns the record they answer into a code and a display text.
 * The searches for users, customers, products and notes go through runFindForm, which loads the
 * picker, shows it only for several matches and splits the record. Its "1" means the search is
 * over, found or not; "0" leaves the next step to the caller. For users and customers that step is
 * the offer of a new record, for products a three-way question. The postal-code search uses its
 * own window and protocol.
 */
#include "controls/windows/FindDriver.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <memory>

#include "common/CommandScope.h"
#include "common/CrLf.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "services/ServiceSql.h"

namespace {
// The calling function owns the window, which goes when the pointer does, so the answer has to be
// copied out before returning.
std::unique_ptr<QWidget> load(const QString& name) {
    return std::unique_ptr<QWidget>(windowRegistry().create(name));
}

// The offer of a new user or customer; true on Yes.
bool askNewRecord(const QString& label, const QString& searchText) {
    const QString first =
        searchText.isEmpty()
            ? QStringLiteral("등록된 ") + label + QStringLiteral("가 없습니다.")
            : QStringLiteral("검색한 ") + label + QStringLiteral("가 등록되어 있지 않습니다.");
    return msgAsk(first + kCrLf + QStringLiteral("신규 등록하겠습니까?"), label + QStringLiteral(" 검색"),
                  true) == MsgYes;
}

// Shows the add dialog for a new record; its saved record, or the empty text.
QString addNewRecord(const QString& dialogName, const QString& searchText, const QVariantMap& extra,
                     QWidget* anchor, int hAlign) {
    std::unique_ptr<QWidget> w = load(dialogName);
    // A cross-cast from the widget to its protocol class: null both when there is no window and
    // when the window does not follow the protocol.
    auto* form = dynamic_cast<AddRecordForm*>(w.get());
    if (!form) return QString();
    form->SetFormMode(1, nullptr, searchText, extra);
    placeFormNearControl(w.get(), anchor, hAlign, 3);
    showModalOver(w.get(), nullptr);
    return form->AddedRec();
}
}  // namespace

void splitFindResult(const QString& record, QString& code, QString& rest) {
    const int at = record.indexOf(kRecordSeparator);
    // With fields A01, Kim and 5 the code becomes "A01" and rest keeps "Kim", U+0000, "5". No
    // separator (-1) or an empty code (0) leaves both outputs as they were.
    if (at <= 0) return;
    code = record.left(at);
    rest = record.mid(at + 1);
}

QString runFindForm(const QString& label, const QString& pickerName, const QString& searchText, QString& code,
                    QString& rest, QWidget* anchor, int hAlign, bool offerNew, const QString& param,
                    QWidget* owner) {
    // Cleared first, so an empty code afterwards means nothing was chosen, however the search
    // ended. rest is not cleared, which is why the callers here pass a fresh one.
    code.clear();
    std::unique_ptr<QWidget> w = load(pickerName);
    auto* picker = dynamic_cast<FindPicker*>(w.get());
    // Without a picker the answer is "1" too: callers see the empty code and return the empty text
    // instead of offering a new record.
    if (!picker) return QStringLiteral("1");
    const int count =
        param.isEmpty() ? picker->FindRecords(searchText) : picker->FindRecords(searchText, param);
    if (count == 0) {
        // a refused read found nothing because it read nothing: neither "not registered" nor a new one
        if (readRefusedInCommand()) return QStringLiteral("1");
        // No message here, since the caller puts its own question.
        if (offerNew) return QStringLiteral("0");
        msgInfo(searchText.isEmpty()
                    ? QStringLiteral("등록된 ") + label + QStringLiteral("이(가) 없습니다.")
                    : QStringLiteral("검색한 ") + label + QStringLiteral("이(가) 등록되어 있지 않습니다."),
                label + QStringLiteral(" 검색"));
        return QStringLiteral("1");
    }
    // A single match skips the window, because FindRecords has then set Result already.
    if (count >= 2) {
        placeFormNearControl(w.get(), anchor, hAlign, 3);
        showModalOver(w.get(), owner);
    }
    // A picker closed without a choice answers an empty record, so code stays cleared.
    splitFindResult(picker->Result(), code, rest);
    return QStringLiteral("1");
}

QString findUser(const QString& searchText, QString& code, QWidget* anchor, int hAlign, bool offerNew,
                 QWidget* owner) {
    const QString label = QStringLiteral("담당자");
    QString rest;
    if (runFindForm(label, wn::UserPicker, searchText, code, rest, anchor, hAlign, offerNew, QString(),
                    owner) == QLatin1String("1"))
        return code.isEmpty() ? QString() : rest;
    // Reached only on "0", with code empty; it stays empty when the user declines or saves
    // nothing.
    if (!askNewRecord(label, searchText)) return QString();
    QString result;
    splitFindResult(addNewRecord(wn::UserSave, searchText, {}, anchor, hAlign), code, result);
    return result;
}

QString findCustomer(const QString& searchText, QString& code, const QString& custKind, QWidget* anchor,
                     int hAlign, bool offerNew, QWidget* owner) {
    // "0", U+0000, "1" gives side 0 and sub-kind 1, labelled as outsourcing; "1" alone gives the
    // sales label, value(1) being empty for the absent part. The picker still gets custKind whole.
    const QStringList parts = splitRecord(custKind);
    const int side = int(svc::textValue(parts.value(0)));
    const int subKind = int(svc::textValue(parts.value(1)));
    const QString label = side == 0
                              ? (subKind == 1 ? QStringLiteral("외주거래처") : QStringLiteral("매입거래처"))
                          : side == 1 ? QStringLiteral("매출거래처")
                                      : QStringLiteral("거래처");
    QString rest;
    if (runFindForm(label, wn::CustomerPicker, searchText, code, rest, anchor, hAlign, offerNew, custKind,
                    owner) == QLatin1String("1"))
        return code.isEmpty() ? QString() : rest;
    if (!askNewRecord(label, searchText)) return QString();
    // The new customer starts with the side and sub-kind that were searched for.
    const QVariantMap extra{{QStringLiteral("customerType"), side},
                            {QStringLiteral("outsourcing"), subKind == 1}};
    QString result;
    splitFindResult(addNewRecord(wn::CustomerSave, searchText, extra, anchor, hAlign), code, result);
    return result;
}

QString findProduct(const QString& searchText, QString& code, QWidget* anchor, int hAlign, bool offerNew,
                    bool rawRecord, const QString& filter, QWidget* owner) {
    const QString label = QStringLiteral("상품");
    QString rest;
    if (runFindForm(label, wn::ProductPicker, searchText, code, rest, anchor, hAlign, offerNew, filter,
                    owner) == QLatin1String("1")) {
        // Without rawRecord a rest of "Bolt", "M8" and more fields becomes "Bolt(M8)", or just
        // "Bolt" when the second field is empty. A rest without a separator is returned as it is.
        if (rawRecord || code.isEmpty() || !rest.contains(kRecordSeparator))
            return code.isEmpty() ? QString() : rest;
        const QStringList f = splitRecord(rest);
        return f.value(1).isEmpty() ? f.value(0)
                                    : f.value(0) + QLatin1Char('(') + f.value(1) + QLatin1Char(')');
    }
    QString text = searchText.isEmpty() ? QStringLiteral("등록된 상품이 없거나,")
                                        : QStringLiteral("검색한 상품이 등록되어 있지 않거나,");
    // This setting adds one more possible reason to the question: the product may not be
    // registered for the customer.
    text += getSetting(QStringLiteral("Config"), QStringLiteral("거래처별지정상품만검색"),
                       QStringLiteral("0")) == QLatin1String("1")
                ? kCrLf + QStringLiteral("해당거래처에 등록되지 않았거나,") + kCrLf
                : QStringLiteral(" ");
    text += QStringLiteral("숨김설정이 되어 있습니다.") + kCrLf + kCrLf +
            QStringLiteral("신규 등록하겠습니까?") + kCrLf + kCrLf +
            QStringLiteral("상품 기초등록을 하고 전표를 등록하려면 [예]를") + kCrLf +
            QStringLiteral("기초등록을 하지 않고 전표를 등록하려면 [아니오]를") + kCrLf +
            QStringLiteral("등록을 취소하실려면 [취소]를 누르세요.");
    const int answer = msgAskYesNoCancel(text, QStringLiteral("상품 검색"));
    if (answer == MsgNo) {
        // No goes on without registering: the typed text stands as the name under this fixed code,
        // and the six separators make a rest of seven fields, the last six empty, so it splits
        // like a record.
        code = QStringLiteral("000000");
        return searchText + QString(6, kRecordSeparator);
    }
    // On cancel code is still empty from runFindForm, which sets this apart from No.
    if (answer != MsgYes) return QString();
    QString result;
    splitFindResult(
        addNewRecord(wn::ProductSave, searchText, {{QStringLiteral("classCode"), QString()}}, anchor, hAlign),
        code, result);
    return result;
}

QString findBill(const QString& searchText, QString& code, QWidget* anchor, int hAlign, QWidget* owner,
                 int noteKind) {
    QString rest;
    // offerNew is true only to get "0" instead of the message box; no new note is offered, and a
    // search without matches ends silently. The kind goes as text, so param is not empty even for
    // 0.
    if (runFindForm(QStringLiteral("어음"), wn::NotePicker, searchText, code, rest, anchor, hAlign, true,
                    QString::number(noteKind), owner) == QLatin1String("1"))
        return code.isEmpty() ? QString() : rest;
    code.clear();
    return QString();
}

QString findCar(const QString&, QString&, QWidget*, int, bool, const QString&, QWidget*) { return QString(); }

QString findSite(const QString&, QString&, QWidget*, int, bool, const QString&, QWidget*) {
    return QString();
}

bool searchZipcode(const QString& searchText, QString& post, QString& address) {
    // Read before the postal-code window exists, so that the window the user was working in
    // becomes its owner.
    QWidget* active = QApplication::activeWindow();
    std::unique_ptr<QWidget> w = load(wn::Zipcode);
    auto* form = dynamic_cast<ZipcodeForm*>(w.get());
    if (!form) return false;
    // A single match is taken without showing the window. For several, an empty postal code after
    // closing means no choice, and post and address stay untouched.
    switch (form->InitForm(searchText)) {
        case 0:
            msgInfo(QStringLiteral("해당 주소를 찾을 수 없습니다."));
            return false;
        case 1:
            break;
        default:
            showModalOver(w.get(), active);
            if (form->Post().isEmpty()) return false;
            break;
    }
    post = form->Post();
    address = form->Addr();
    return true;
}

void findAddressByZip(QWidget* postCtl, QWidget* addrCtl, QWidget* nextCtl) {
    if (!postCtl) return;
    QString post, address;
    if (searchZipcode(postCtl->property("text").toString(), post, address)) {
        postCtl->setProperty("text", post);
        if (addrCtl) addrCtl->setProperty("text", address);
        if (nextCtl) nextCtl->setFocus();
    } else {
        // Nothing chosen: both texts stay and the keys return to the postal code for another try.
        postCtl->setFocus();
    }
}
