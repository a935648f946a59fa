#pragma once
// The single-line text control: input kinds, byte limit, case conversion, focus moves by
// Enter/Down/Up, focus colour, optional edge lines and the changed flag. Every way text reaches
// the box (typing, paste, drop, input method, setText) passes the kind's characters, the byte
// limit and the number range; control characters are dropped.
#include <QWidget>

#include "controls/FocusColour.h"

class QLineEdit;

class HCText : public QWidget {
    Q_OBJECT
public:
    explicit HCText(QWidget* parent = nullptr);

    QLineEdit* txtBox() const { return m_box; }
    QSize sizeHint() const override;

    // The value: a number box with separators reads without them (Part rules of the kinds).
    QString text() const;
    void setText(const QString& text);

    int acceptType() const { return m_acceptType; }
    void setAcceptType(int kind);
    bool showSeparate() const { return m_showSeparate; }
    void setShowSeparate(bool on);
    int decPlace() const { return m_decPlace; }
    // A negative value is refused with a message and leaves 0.
    void setDecPlace(int d);
    // Byte limit in CP949 bytes, 0 = none.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int bytes) { m_maxLength = qMax(0, bytes); }
    // 0 as typed, 1 upper case, 2 lower case (kinds 0 and 2).
    int convertCase() const { return m_convertCase; }
    void setConvertCase(int c) { m_convertCase = c; }
    bool autoTab() const { return m_autoTab; }
    void setAutoTab(bool on) { m_autoTab = on; }
    bool focusEffect() const { return m_focus.on(); }
    void setFocusEffect(bool on) { m_focus.setOn(on); }
    quint32 focusEffectParam() const { return m_focus.colour(); }
    void setFocusEffectParam(quint32 c) { m_focus.setColour(c); }
    bool bChanged() const { return m_changed; }
    bool locked() const;
    void setLocked(bool on);
    QString passwordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString& c);
    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 c);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 c);
    // 0 flat, 1 three-dimensional; border 0 none, 1 single line.
    int appearance() const { return m_appearance; }
    void setAppearance(int a);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int b);
    // Top and bottom margin of the inner box in twips.
    int topMagin() const { return m_topMagin; }
    void setTopMagin(int twips);
    int edgeWidth() const { return m_edgeWidth; }
    void setEdgeWidth(int px);
    quint32 edgeColor() const { return m_edgeColor; }
    void setEdgeColor(quint32 c);
    bool edgeFocus() const { return m_edgeFocus; }
    void setEdgeFocus(bool on) { m_edgeFocus = on; }
    quint32 edgeFocusColor() const { return m_edgeFocusColor; }
    void setEdgeFocusColor(quint32 c) { m_edgeFocusColor = c; }
    // Input-method mode: 0 no control, 3 disabled, 8 English, 10 Hangul.
    int imeMode() const { return m_imeMode; }
    void setImeMode(int mode);
    int selStart() const;
    void setSelStart(int pos);

    // Time normalisation; an invalid time shows its message and gives "".
    QString FormatTime(const QString& sTime) const;

    // Current width of the edge lines (wider while focused with EdgeFocus) and whether shown.
    int currentEdgeWidth() const { return m_curEdgeWidth; }
    bool edgesVisible() const { return m_appearance == 0 && m_borderStyle == 0; }

signals:
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int& shift);
    void keyDown(int& keyCode, int& shift);
    void change();
    void click();
    void dblClick();
    void gotFocus();
    // After the control's own focus-loss processing (the text is normalised).
    void lostFocus();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool handleKeyPress(class QKeyEvent* e);
    void onTextChanged();
    // Applies the kind, the control characters, the case and the limits to a change from any
    // source; false when the change was refused and the text put back.
    bool admitText();
    void revert(const QString& raw);
    void onFocusIn();
    void onFocusOut();
    void relayout();
    void applyFrame();
    void setInner(const QString& text);
    void paintBack(quint32 c);

    QLineEdit* m_box;
    bool m_reformatting = false;  // the tag "A": the control rewrites its own text
    bool m_typing = false;        // the change comes from one typed key or an input-method commit
    bool m_settingText = false;   // the change comes from setText
    bool m_normalising = false;   // focus-loss normalisation, which checks the limit itself
    QString m_accepted;           // the text as last admitted
    int m_acceptType = 0;
    bool m_showSeparate = false;
    int m_decPlace = 0;
    int m_maxLength = 0;
    int m_convertCase = 0;
    bool m_autoTab = true;
    FocusColour m_focus;
    bool m_changed = false;
    QString m_passwordChar;
    quint32 m_backColor = 16777215u;
    quint32 m_foreColor = 0x80000008u;
    int m_appearance = 1;
    int m_borderStyle = 1;
    int m_topMagin = 0;
    int m_edgeWidth = 1;
    int m_curEdgeWidth = 1;
    quint32 m_edgeColor = 16777215u;
    quint32 m_curEdgeColor = 16777215u;
    bool m_edgeFocus = false;
    quint32 m_edgeFocusColor = 16777215u;
    int m_imeMode = 0;
};
