/*
 * Uploads an office's seal image to the e-tax service and shows the instructions for preparing it.
 * The constructor lists the offices; singleOffice then narrows the window to one, and the disabled
 * combo box is the state that sendSeal later reads to tell the two modes apart. With the full list
 * the member gate runs before the file is chosen and the window stays open for the next office.
 * With one office the gate is skipped and a successful upload closes the window.
 */
#include "etax/ownservice/FrmETaxSeal.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "etax/ETaxDB.h"
#include "etax/ETaxServer.h"
#include "etax/SealUpload.h"
#include "etax/ownservice/MemberGate.h"

namespace {
const QString kFrmETaxSeal = QStringLiteral("FrmETaxSeal");
}  // namespace

FrmETaxSeal::FrmETaxSeal(QWidget* parent) : QWidget(parent) {
    setObjectName(kFrmETaxSeal);
    setWindowTitle(QStringLiteral("전자계산서용 도장등록"));
    cboBPlace = new QComboBox(this);
    cboBPlace->setObjectName(QStringLiteral("cboBPlace"));
    cmdSeal = new QPushButton(QStringLiteral("도장 이미지 등록"), this);
    cmdSeal->setObjectName(QStringLiteral("cmdSeal"));
    cmdSeal->setAutoDefault(false);
    btnClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    lblMain = new QLabel(this);
    lblMain->setObjectName(QStringLiteral("lblMain"));
    lblMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMain->setFrameShape(QFrame::StyledPanel);
    lblMain->setMargin(6);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("사업장:"), this), 0, 0);
    g->addWidget(cboBPlace, 0, 1);
    g->addWidget(cmdSeal, 0, 2);
    g->addWidget(lblMain, 1, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    g->addLayout(buttons, 2, 0, 1, 3);
    g->setColumnStretch(1, 1);

    // The text has to be set before the width is worked out below, since the label's size hint
    // depends on it.
    lblMain->setText(instructions(loadETaxServerSettings().sealDeskTel));
    fillETaxOffices(*cboBPlace, kFrmETaxSeal);
    // 24 pixels are added to the text width, with 560 as the minimum: a hint of 600 gives 624, one
    // of 500 gives 560.
    setFixedWidth(std::max(560, lblMain->sizeHint().width() + 24));

    connect(cmdSeal, &QPushButton::clicked, this, [this] { sendSeal(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
}

FrmETaxSeal::~FrmETaxSeal() = default;

// Static and free of window state, so the text can be had without opening the window; the
// telephone number appears in the last line.
QString FrmETaxSeal::instructions(const QString& tel) {
    const QStringList lines{
        QStringLiteral("- 도장등록 방법 -"),
        QString(),
        QStringLiteral("  1.[도장 이미지 등록]버튼을 누릅니다."),
        QString(),
        QStringLiteral("  2.암호 입력창이 뜨면 전자계산서 가입시 입력한 암호를 넣습니다."),
        QStringLiteral("    (만약, 가입하지 않은 사업자인 경우 가입창이 나타납니다.)"),
        QString(),
        QStringLiteral("  3. 고객님 컴퓨터에서 도장이미지 파일 경로를 찾아 업로드 합니다."),
        QString(),
        QString(53, QLatin1Char('~')),
        QString(),
        QStringLiteral("- 도장 이미지 제한사항 -"),
        QString(),
        QStringLiteral("  1.포토샵등의 이미지 편집 프로그램을 사용해서 사이즈를 114x114로 조정합니다."),
        QString(),
        QStringLiteral("  2.도장이미지 주변을 투명처리 합니다."),
        QStringLiteral("    투명처리를 하지 않으면 도장주변의 글자가 나타나지 않습니다."),
        QString(),
        QStringLiteral("  3.도장 이미지의 용량은 1MB이내여야 합니다."),
        QString(),
        QStringLiteral("  4.도장 이미지의 파일형식은 GIF 형식만 지원합니다."),
        QString(),
        QStringLiteral("  5.도장 이미지 당사 제작, 업로드 대행 : 무료"),
        QString(),
        QString(27, QLatin1Char(' ')) + QStringLiteral("- 도장문의:") + tel + QStringLiteral(" -"),
    };
    // join puts breaks between the lines only, so the one after the last line is added here.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Clearing drops the offices that the constructor listed. sendSeal reads the number and name back
// from this entry through chosenRegNo and chosenCompanyName, so the entry has to keep the form
// they read. Enabling the box again would bring the password gate back.
void FrmETaxSeal::singleOffice(const QString& compSN, const QString& compName) {
    cboBPlace->setEnabled(false);
    cboBPlace->clear();
    cboBPlace->addItem(compSN + QLatin1Char(' ') + compName);
    cboBPlace->setCurrentIndex(0);
}

void FrmETaxSeal::closeEvent(QCloseEvent* e) {
    ETaxDBClose();
    QWidget::closeEvent(e);
}

void FrmETaxSeal::sendSeal() {
    const QString sn = chosenRegNo(*cboBPlace);
    const QString name = chosenCompanyName(*cboBPlace);
    const bool everyOffice = cboBPlace->isEnabled();
    // Here an office that has not joined is offered the join; the list in FrmETax_manage passes
    // NotJoined::Tell instead.
    if (everyOffice && !passSupplierGate(sn, name, NotJoined::OfferJoin)) return;
    const QString path = showOpenDialog(this, QStringLiteral("도장 이미지(그림) 선택"), QString(),
                                        QStringLiteral("Pictures (*.gif)|*.gif"));
    // An empty path means that the file dialog was cancelled, so the window stays without a
    // message.
    if (path.isEmpty()) return;
    // After a failed upload the window stays open in both modes, so another file can be tried.
    if (!sealUpLoad(sn, path, !everyOffice, true)) return;
    msgInfo(QStringLiteral("도장 이미지 전송이 완료 되었습니다"));
    if (!everyOffice) close();
}
