#pragma once
// The special-character table "특수문자표" that appends characters to a text control, and
// the picture zoom window.
#include <QDialog>
#include <QPixmap>
#include <QPointer>

class QLabel;
class QToolButton;

class FrmSPChars : public QDialog {
    Q_OBJECT
public:
    explicit FrmSPChars(QWidget* parent = nullptr);
    // The 90 characters, row by row (10 rows of 9).
    static QString characters();
    // The control that receives the characters: an HCText, a line edit or an editable combo box.
    void SetFormInit(QWidget* target) { m_target = target; }
    QToolButton* cell(int row, int col) const { return m_cells[row * 9 + col]; }

private:
    void append(const QString& ch);
    QPointer<QWidget> m_target;
    QToolButton* m_cells[90];
};

class FrmImageZoom : public QDialog {
    Q_OBJECT
public:
    explicit FrmImageZoom(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    QLabel* picBig() const { return m_big; }
    QLabel* image1() const { return m_fit; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void arrange();
    QLabel* m_big;
    QLabel* m_fit;
};
