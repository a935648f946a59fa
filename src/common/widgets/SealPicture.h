#pragma once
// The supplier's seal in an options dialog: the "도장" button choosing the picture file, the small
// image ("확대: 클릭") and the enlarged picture ("도장삭제: DEL키") whose Delete key forgets the
// path; the file itself stays. The path is the per-PC one of a document kind and the login office.
#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

class SealPicture : public QObject {
public:
    struct Options {
        int documentKind = 1;        // as getStampImagePath takes it
        QString form;                // the dialog's name in the error box
        bool hideOnFocusOut = true;  // the enlarged picture hides when it loses the focus
        bool overButton = false;     // the enlarged picture floats over the button (else laid out)
    };
    SealPicture(QWidget* dialog, const Options& options);

    QPushButton* cmdSeal = nullptr;
    QLabel* imgPic = nullptr;
    QLabel* picSign = nullptr;

    // Reads the saved path again and loads its picture: empty clears both pictures, a missing
    // file leaves them as they are.
    void LoadSealImg();
    QString path() const { return m_path; }
    bool loaded() const;
    void pick();
    void remove();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void showEnlarged();

    QWidget* m_dialog;
    Options m_options;
    QString m_path;
};
