#pragma once
// The code-and-name find box: the user types part of a name and presses Enter; the finder of
// the box's kind takes one match at once, shows its picker for several and reports none. The
// name stays in the text field, the code in the panel to its left. The optional "+" button
// picks several records for a query condition.
#include <QStringList>
#include <QWidget>

#include "controls/FocusColour.h"

class QLabel;
class QLineEdit;
class QToolButton;

class ucFindBox : public QWidget {
    Q_OBJECT
public:
    explicit ucFindBox(QWidget* parent = nullptr);

    QLineEdit* txtName() const { return m_name; }
    QLabel* pnlCCode() const { return m_code; }
    QToolButton* btnMultiSel() const { return m_multi; }
    QSize sizeHint() const override;

    // The name; a changed text empties the code and raises afterFind(false).
    QString text() const;
    void setText(const QString& text);
    // The chosen code ("" when none); setting it raises nothing.
    QString code() const;
    void setCode(const QString& code);
    // Kind filter: customers side, make type and office separated by U+0000; products the finder's filter.
    QString filterVal() const { return m_filterVal; }
    void setFilterVal(const QString& v) { m_filterVal = v; }
    // 0 customers, 1 products, 2 staff, 5 vehicles, 6 sites.
    int findType() const { return m_findType; }
    void setFindType(int t) { m_findType = t; }
    bool bAddNew() const { return m_addNew; }
    void setBAddNew(bool on) { m_addNew = on; }
    bool autoTab() const { return m_autoTab; }
    void setAutoTab(bool on) { m_autoTab = on; }
    bool codeShow() const { return m_codeShow; }
    void setCodeShow(bool on);
    bool useMultiSelect() const { return m_useMulti; }
    void setUseMultiSelect(bool on);
    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 c);
    bool focusEffect() const { return m_focus.on(); }
    void setFocusEffect(bool on) { m_focus.setOn(on); }
    quint32 focusEffectParam() const { return m_focus.colour(); }
    void setFocusEffectParam(quint32 c) { m_focus.setColour(c); }
    // Input-method mode: 0 no control, 3 disabled, 8 English, 10 Hangul.
    int imeMode() const { return m_imeMode; }
    void setImeMode(int mode);

    // Shows the name of a code (sParam not empty: a customer's full company name) and sets the code.
    void FindName(const QString& code, const QString& sParam = QString());
    // Runs the find for the typed name, as Enter does.
    void ProcFind();

    // The multi-selection: " = 'a'" for one code, " IN ('a','b')" for several, "" for none.
    QString GetSQL() const;
    int GetMultiSelCount() const { return m_multiCount; }
    // sCodes: quoted codes separated by commas. Sets the marking; the name text stays.
    void SetMultyCodes(const QString& sCodes, int nCntCode);
    // The selected codes, each quoted, separated by commas.
    QString GetMultyCodes() const;
    // The selected codes as they are (for bound values); empty without a multi-selection.
    QStringList multiCodes() const { return m_multiCount > 0 ? m_multiCodes : QStringList(); }
    // Opens the multi-selection dialog, as the "+" button does.
    void openMultiSelect();

signals:
    void keyDown(int& keyCode, int& shift);
    void keyUp(int& keyCode, int& shift);
    void keyPress(int& keyAscii);
    void afterFind(bool succ);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool handleKeyPress(class QKeyEvent* e);
    void onTextChanged();
    // The finder of the kind; the display name, code the chosen one ("" for none).
    QString runFinder(QString& code);
    QString nameOfCode(const QString& code, const QString& sParam, bool& supported);
    void markMultiSelection();
    void relayout();
    void paintBack(quint32 c);

    QLineEdit* m_name;
    QLabel* m_code;
    QToolButton* m_multi;
    bool m_ownFill = false;  // the box writes the found name
    QString m_filterVal = QStringLiteral("0");
    int m_findType = 0;
    bool m_addNew = false;
    bool m_autoTab = true;
    bool m_codeShow = true;
    bool m_useMulti = false;
    quint32 m_backColor = VbWindowBack;
    FocusColour m_focus;
    int m_imeMode = 0;
    QStringList m_multiCodes;
    int m_multiCount = 0;
};
