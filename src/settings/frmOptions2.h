#pragma once
// "환경설정(개별)": the settings of this PC alone. A click marks its setting; Apply writes the
// marked ones in order; the start program is stored at once; closing with changes pending asks.
#include <QSet>
#include <array>

#include "settings/OptionsDialog.h"
#include "settings/PcOptions.h"

class ETaxServerPage;
class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmOptions2 : public OptionsDialog {
    Q_OBJECT
public:
    explicit frmOptions2(QWidget* parent = nullptr);

    QGroupBox* fraStartForm = nullptr;  // Frame1(7)
    QGroupBox* fraCustVat = nullptr;    // Frame1(0)
    QGroupBox* fraEtc = nullptr;
    QGroupBox* fraSlips = nullptr;
    QGroupBox* fraProductCodes = nullptr;  // Frame2(7)

    std::array<QRadioButton*, 8> optStartForm{};
    std::array<QRadioButton*, 3> OptCustVat{};
    QCheckBox* chkNotIDCheck = nullptr;
    QCheckBox* chkSubTotOnly = nullptr;
    QCheckBox* chkSPPriceMsgSkip = nullptr;
    QCheckBox* chkCustPClass = nullptr;
    QCheckBox* chkFirstProdMsg = nullptr;
    QCheckBox* chkCustProd = nullptr;
    QCheckBox* chkRcntQnt = nullptr;
    QCheckBox* chkSumQnt = nullptr;
    QPushButton* bntHelpmark0 = nullptr;
    QCheckBox* chkZeroDisp = nullptr;
    QCheckBox* chkSkipNormMsg = nullptr;
    QCheckBox* chkFilterProd1 = nullptr;
    QCheckBox* chkSlipNoLock = nullptr;
    std::array<QCheckBox*, 3> chkShowPCode{};

    QPushButton* bntStartPg = nullptr;
    ETaxServerPage* pageETax = nullptr;  // the maker's e-tax service connection

    const QSet<PcRow>& marks() const { return m_marks; }

private:
    struct Binding {
        PcRow row;
        QCheckBox* check = nullptr;
        QList<QAbstractButton*> options;
    };

    void buildPageGeneral(QWidget* page);
    void buildPageSlips(QWidget* page);
    void bindControls();
    void loadForm();
    void readValue();
    PcOptionState collect() const;
    void markChanged(PcRow row);
    bool applyMarked() override;
    void pickStartProgram();

    PcOptions m_options;
    QList<Binding> m_bindings;
    QSet<PcRow> m_marks;
};
