#pragma once
// "인쇄 미리보기": shows page 1 of a document and lets the user print it. The caller makes the
// window, starts a print job on its paper (picPaper), draws, shows it modally and reads PrnOK.
// The page can also go out by e-mail as a JPEG picture once the e-mail windows exist.
#include <QDialog>
#include <memory>

#include "print/engine/PrnSurfaces.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QTemporaryDir;

// The e-mail login window, opened with the JPEG's path and the mail texts:
// (filePath, sendName, sendMail, recName, recMail, subject).
inline const QString kMailLoginWindow = QStringLiteral("FrmEmailLogin");

class FrmPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintPreview(QWidget* parent = nullptr);
    ~FrmPrintPreview() override;

    // The paper: the preview surface of a print job, 8.25 x 12 inches.
    PaperOutput* picPaper() { return &m_paper; }
    // True once the user chose to print ("인쇄 F7" or F7).
    bool PrnOK() const { return m_prnOK; }
    // The texts of the mail; the mail button shows when bBtnView is set and the e-mail windows exist.
    void SyncSendMailView(const QString& sSendName, const QString& sSendMail, const QString& sRecName,
                          const QString& sRecMail, const QString& sSubject, bool bBtnView);
    // The mouse wheel: zDelta above 0 one step up, below 0 one step down.
    void MouseWheel(int fwKeys, int zDelta, int xPos, int yPos);
    void ScrollPreviewStep(bool up);
    // The last scroll step (0 when the board is taller than the paper).
    int scrollSteps() const;
    // Sender's name and address, recipient's name and address, subject (empty before SyncSendMailView).
    QStringList mailTexts() const { return m_mail; }
    // The JPEG of the page written for the last mail.
    QString mailPicture() const { return m_mailPicture; }

    QWidget* pnlTop = nullptr;
    QWidget* pnlList = nullptr;
    QWidget* picBoard = nullptr;
    QWidget* paperView = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnSendMail = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    PaperOutput m_paper;
    bool m_prnOK = false;
    QStringList m_mail;  // sender's name and address, recipient's name and address, subject
    std::unique_ptr<QTemporaryDir> m_mailDir;
    QString m_mailPicture;
    void layoutForm();
    void movePaper();
    bool handleKey(int key);
    void printAndClose();
    void sendMail();
};
