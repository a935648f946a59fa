#pragma once
// The drop-down list control with a hidden code per entry: windows fill it with
// (text, code) pairs, read the code of the chosen entry and choose an entry by code.
#include <QWidget>
#include <optional>

#include "controls/FocusColour.h"

class QComboBox;

class HCCombo : public QWidget {
    Q_OBJECT
public:
    explicit HCCombo(QWidget* parent = nullptr);

    QComboBox* cmbMain() const { return m_list; }
    QSize sizeHint() const override;

    // Adds an entry at index (at the end when -1) with its code; a numeric code whose
    // absolute value fits 32 bits also becomes the entry's ItemData.
    void AddItem(const QString& item, int index = -1, const QString& item2 = QString());
    void Clear();
    int ListCount() const;
    int ListIndex() const;
    // Selects index in both lists; a change raises click().
    void setListIndex(int index);

    // Text of the chosen entry; setting the text of an entry chooses it, any other text clears the choice.
    QString Text() const;
    void setText(const QString& text);
    // Code of the chosen entry ("" when none); setting changes only the hidden text.
    QString Text2() const;
    void setText2(const QString& code);

    // Indexed access; an index outside the list throws std::out_of_range.
    QString List(int index) const;
    void setList(int index, const QString& text);
    QString List2(int index) const;
    void setList2(int index, const QString& code);
    // -2 reads the chosen entry's number.
    int ItemData(int index) const;
    void setItemData(int index, int value);
    int NewIndex() const { return m_newIndex; }

    int FindItemData(int value) const;
    // First entry whose code equals code exactly; selects it when bMoveListidx.
    int FindCODE(const QString& code, bool bMoveListidx);

    // Sizes of the opened list in twips.
    void SetListSize(int twipWidth, int twipHeight);

    bool autoTab() const { return m_autoTab; }
    void setAutoTab(bool on) { m_autoTab = on; }
    bool autoShowItem() const { return m_autoShowItem; }
    void setAutoShowItem(bool on) { m_autoShowItem = on; }
    bool focusEffect() const { return m_focus.on(); }
    void setFocusEffect(bool on) { m_focus.setOn(on); }
    quint32 focusEffectParam() const { return m_focus.colour(); }
    void setFocusEffectParam(quint32 c) { m_focus.setColour(c); }
    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 c);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 c);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int v) { m_borderStyle = v; }
    int backStyle() const { return m_backStyle; }
    void setBackStyle(int v) { m_backStyle = v; }

    // Numeric code rule of AddItem: the ItemData a code text gives, if any.
    static std::optional<int> itemDataOfCode(const QString& code);

signals:
    void dblClick();
    void keyDown(int& keyCode, int& shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int& shift);
    void click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void checkIndex(int index) const;
    void paintBack(quint32 c);

    QComboBox* m_list;
    std::optional<QString> m_text2;  // hidden text written through Text2
    int m_newIndex = -1;
    bool m_autoTab = true;
    bool m_autoShowItem = true;
    FocusColour m_focus;
    quint32 m_backColor = 0x80000005u;
    quint32 m_foreColor = 0x80000008u;
    int m_borderStyle = 0;
    int m_backStyle = 0;
};
