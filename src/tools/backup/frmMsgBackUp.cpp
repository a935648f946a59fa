#include "tools/backup/frmMsgBackUp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

frmMsgBackUp::frmMsgBackUp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMsgBackUp"));
    setWindowTitle(QStringLiteral("데이터 백업"));
    picNotice = new QLabel(this);
    picNotice->setObjectName(QStringLiteral("picNotice"));
    picNotice->setWordWrap(true);
    picNotice->setAlignment(Qt::AlignCenter);
    picNotice->setFrameShape(QFrame::StyledPanel);
    picNotice->setMinimumHeight(110);
    picNotice->setText(
        QStringLiteral("프로그램을 종료합니다.\n\n소중한 자료를 지키기 위하여 종료하기 전에 "
                       "백업하세요.\n[서버백업]은 백업서버로, [하드백업]은 이 컴퓨터의 "
                       "백업폴더로 자료를 보관합니다."));
    const char* captions[] = {"서버백업", "하드백업", "확인", "취소"};
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        cmdResult[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmdResult[i]->setObjectName(QStringLiteral("cmdResult_%1").arg(i));
        cmdResult[i]->setMinimumSize(90, 36);
        row->addWidget(cmdResult[i], 1);
        connect(cmdResult[i], &QPushButton::clicked, this, [this, i] {
            m_result = i;
            accept();
        });
    }
    cmdResult[2]->setDefault(true);
    auto* top = new QVBoxLayout(this);
    top->addWidget(picNotice, 1);
    top->addLayout(row);
    resize(440, 200);
}

void frmMsgBackUp::setPicture(const QPixmap& picture) {
    if (!picture.isNull()) picNotice->setPixmap(picture);
}
