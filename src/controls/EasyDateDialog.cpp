#include "controls/EasyDateDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "common/messages.h"
#include "controls/DateBox.h"
#include "controls/DateControls.h"
#include "controls/DateRules.h"
#include "controls/DayUpDown.h"

QStringList FrmEasyDate::presetCaptions() {
    return {QStringLiteral("그제"),      QStringLiteral("어제"),      QStringLiteral("오늘   日"),
            QStringLiteral("내일"),      QStringLiteral("지지난주"),  QStringLiteral("지난주"),
            QStringLiteral("이번주   "), QStringLiteral("다음주"),    QStringLiteral("지지난달"),
            QStringLiteral("지난달"),    QStringLiteral("이번달 月"), QStringLiteral("다음달"),
            QStringLiteral("지지난해"),  QStringLiteral("지난해"),    QStringLiteral("올해   年"),
            QStringLiteral("다음해"),    QStringLiteral("1분기"),     QStringLiteral("2분기"),
            QStringLiteral("3분기"),     QStringLiteral("4분기"),     QStringLiteral("전반기"),
            QStringLiteral("후반기"),    QStringLiteral("최근1개월"), QStringLiteral("최근2개월"),
            QStringLiteral("최근3개월"), QStringLiteral("최근6개월"), QStringLiteral("최근1년")};
}

namespace {
void makeBold(QPushButton* b) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
}
void paintFace(QPushButton* b, const QColor& c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
    b->setAutoFillBackground(true);
}
}  // namespace

FrmEasyDate::FrmEasyDate(QWidget* parent, const QDate& today) : QDialog(parent), m_today(today) {
    setWindowTitle(QStringLiteral("기간 간편설정"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(3);

    // Top row: the two dates, OK and 닫기 (first in the tab order).
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        m_box[i] = new DateBox(true, this);
        m_box[i]->setText(dateText(m_today));
        m_updown[i] = new DayUpDown(this);
        m_caln[i] = makeCalendarButton(this);
        top->addWidget(m_box[i]);
        top->addWidget(m_updown[i]);
        top->addWidget(m_caln[i]);
        if (i == 0) top->addWidget(new QLabel(QStringLiteral("~"), this));
        connect(m_updown[i], &DayUpDown::step, m_box[i], &DateBox::stepDay);
        connect(m_caln[i], &QToolButton::clicked, this,
                [this, i] { m_box[i]->pickFromCalendar(m_caln[i]->height()); });
    }
    m_okButton = new QPushButton(QStringLiteral("확인(&O)"), this);
    m_closeButton = new QPushButton(QStringLiteral("닫기(&C)"), this);
    top->addWidget(m_okButton);
    top->addWidget(m_closeButton);
    grid->addLayout(top, 0, 0, 1, 6);
    connect(m_okButton, &QPushButton::clicked, this, &FrmEasyDate::confirm);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);

    const QStringList captions = presetCaptions();
    for (int i = 0; i < 27; ++i) {
        m_preset[i] = new QPushButton(captions[i], this);
        connect(m_preset[i], &QPushButton::clicked, this, [this, i] { applyPreset(i); });
    }
    for (int i = 0; i < 12; ++i) {
        m_shift[i] = new QPushButton(i % 2 == 0 ? QStringLiteral("◀") : QStringLiteral("▶"), this);
        connect(m_shift[i], &QPushButton::clicked, this, [this, i] { shift(i); });
    }
    const QStringList titles = {QStringLiteral("일"),  QStringLiteral("주"),   QStringLiteral("월"),
                                QStringLiteral("년"),  QStringLiteral("분기"), QStringLiteral("반기"),
                                QStringLiteral("최근")};
    for (int r = 0; r < 7; ++r) {
        auto* label = new QLabel(titles[r], this);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        grid->addWidget(label, r + 1, 0);
        if (r < 5) {
            for (int c = 0; c < 4; ++c) grid->addWidget(m_preset[r * 4 + c], r + 1, c + 1);
        } else if (r == 5) {
            grid->addWidget(m_preset[20], r + 1, 1, 1, 2);
            grid->addWidget(m_preset[21], r + 1, 3, 1, 2);
        } else {
            for (int c = 0; c < 5; ++c) grid->addWidget(m_preset[22 + c], r + 1, c + 1);
        }
        if (r < 6) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(m_shift[r * 2]);
            pair->addWidget(m_shift[r * 2 + 1]);
            grid->addLayout(pair, r + 1, 5);
        }
    }
    for (int i : {2, 6, 10, 14, quarterPreset(m_today), halfYearPreset(m_today)}) makeBold(m_preset[i]);
    paintFace(m_preset[2], QColor(128, 255, 128));
    paintFace(m_preset[10], QColor(255, 255, 128));
    paintFace(m_preset[14], QColor(128, 255, 255));
    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    m_box[0]->setFocus();
}

void FrmEasyDate::setText1(const QString& text) {
    if (!isValidDateText(text)) return;
    m_text1 = text;
    m_box[0]->setText(text);
}

void FrmEasyDate::setText2(const QString& text) {
    if (!isValidDateText(text)) return;
    m_text2 = text;
    m_box[1]->setText(text);
}

void FrmEasyDate::applyPreset(int index) {
    const Period p = presetPeriod(index, m_today);
    m_box[0]->setText(dateText(p.from));
    m_box[1]->setText(dateText(p.to));
    confirm();
}

bool FrmEasyDate::boxesValid() {
    for (DateBox* b : m_box) {
        if (!isValidDateText(b->boxText())) {
            msgInfo(dateCheckMessage(), dateCheckTitle());
            b->holdFocus();  // the wrong text stays for correction
            return false;
        }
    }
    return true;
}

void FrmEasyDate::shift(int index) {
    if (!boxesValid()) return;
    const Period p = shiftPeriod(index, QDate::fromString(m_box[0]->boxText(), Qt::ISODate),
                                 QDate::fromString(m_box[1]->boxText(), Qt::ISODate));
    m_box[0]->setText(dateText(p.from));
    m_box[1]->setText(dateText(p.to));
}

void FrmEasyDate::confirm() {
    // Both dates are checked: a wrong date never reaches the caller.
    if (!boxesValid()) return;
    m_ok = true;
    m_text1 = m_box[0]->boxText();
    m_text2 = m_box[1]->boxText();
    accept();
}
