#pragma once
// "매입, 매출전표 환경설정": this PC's settings of the slip window. Each control the user changes
// is marked; OK writes only the marked settings, in a fixed order, and tells which of them the
// open slip window takes only after it is opened again. Cancel writes nothing.
#include <QSet>
#include <array>
#include <functional>

#include "controls/FormFrame.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;
struct SlipSettingKey;

class FrmSlip_sale_opt : public FormDialog {
    Q_OBJECT
public:
    // The cursor-stop grid's columns.
    enum Col { CDate = 1, CUser, CPName, CPNorm, CQnt, CPrice, CAmt, CVat, CDc, CColCount = CDc };

    explicit FrmSlip_sale_opt(QWidget* parent = nullptr);

    // Called with the new value of "전표오늘일자자동입력" when it is written while the slip window
    // is open; the window takes it at once.
    void setAutoTodayTarget(std::function<void(const QString&)> target) { m_autoToday = std::move(target); }

    QFrame* fraSetup = nullptr;
    QLabel* Label1_6 = nullptr;
    SpreadGrid* spList = nullptr;
    QCheckBox* chkAutoToday = nullptr;
    QCheckBox* chkConfig_0 = nullptr;
    QCheckBox* chkSkipPrnOpt = nullptr;
    QCheckBox* chkShowStock = nullptr;
    QCheckBox* chkAheadBarCode = nullptr;
    QCheckBox* chkPrevMonthMsg = nullptr;
    QCheckBox* chkSplitPrice = nullptr;
    QGroupBox* fraSHouse = nullptr;
    std::array<QRadioButton*, 3> optSHouse{};
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    enum class Mark {
        Grid,
        ShowStock,
        SkipPrnOpt,
        AutoToday,
        SHouse,
        Config0,
        AheadBarCode,
        PrevMonthMsg,
        SplitPrice
    };

    void buildControls();
    void setupGrid();
    void connectMarks();
    void readValue();
    void markChanged(Mark m);
    void onOk();
    // Writes the key when the mark is set (and clears it); true when written.
    bool writeMarked(Mark m, const SlipSettingKey& key, const QString& value);
    QString cursorStopsText() const;

    QSet<Mark> m_marks;
    std::function<void(const QString&)> m_autoToday;
};

// Shows the dialog modally over owner's window; autoToday receives a written "오늘일자" value.
void runSlipSettings(QWidget* owner, std::function<void(const QString&)> autoToday);
