/*
 * Draws each grid cell by its cell type and carries text between a cell and its editor. Qt hands
 * over indexes counted from 0 while the sheet counts columns and rows from 1, so each override
 * adds 1 before asking the sheet. Editing runs from createEditor through setEditorData to
 * setModelData, which gives the text to the model. When the grid has whole number entry on, the
 * check of a number moves from the typing to setModelData, and a refusal is left in the grid's
 * m_refusedEntry.
 */
#include "grid/SpreadDelegate.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>

#include "common/NumberFormat.h"
#include "grid/FigureFit.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadModel.h"

SpreadDelegate::SpreadDelegate(SpreadGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

namespace {

// A default horizontal alignment follows the type, numbers to the right and the rest to the left;
// a default vertical one is the middle.
Qt::Alignment alignmentOf(SpreadAlign h, SpreadAlign v, const SpreadCellType& t) {
    Qt::Alignment a;
    switch (h) {
        case SpreadAlign::Left:
            a = Qt::AlignLeft;
            break;
        case SpreadAlign::Right:
            a = Qt::AlignRight;
            break;
        case SpreadAlign::Center:
            a = Qt::AlignHCenter;
            break;
        default:
            a = t.isNumeric() ? Qt::AlignRight : Qt::AlignLeft;
            break;
    }
    switch (v) {
        case SpreadAlign::Top:
            a |= Qt::AlignTop;
            break;
        case SpreadAlign::Bottom:
            a |= Qt::AlignBottom;
            break;
        default:
            a |= Qt::AlignVCenter;
            break;
    }
    return a;
}

// Why the whole text typed into a number cell is refused; empty when it is a number the cell
// takes (or blank). caption names the column.
QString numberEntryRefusal(const QString& text, const SpreadCellType& t, const QString& caption) {
    const QString s = text.trimmed();
    if (s.isEmpty()) return QString();
    // Each part of the pattern may be missing, so "-", "." and "," match as well; the separate
    // search for a digit below turns those away. Commas may stand anywhere before the decimal
    // point.
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9,]*(\\.[0-9]*)?$"));
    static const QRegularExpression percent(QStringLiteral("^[-+]?[0-9,]*(\\.[0-9]*)?\\s*%?$"));
    const bool shaped = (t.kind == SpreadCellKind::Percent ? percent : number).match(s).hasMatch();
    if (!shaped || !s.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return QStringLiteral("입력된 값이 숫자가 아닙니다.(") + text + QLatin1Char(')');
    bool ok = false;
    // "1,234.5 %" is read as 1234.5: commas and the percent sign are dropped before the
    // conversion, which knows neither.
    const double v = QString(s).remove(QLatin1Char(',')).remove(QLatin1Char('%')).trimmed().toDouble(&ok);
    // A percent cell has this fixed range; minValue and maxValue of its type are not looked at.
    const double lo = t.kind == SpreadCellKind::Percent ? -999999999999.0 : t.minValue;
    const double hi = t.kind == SpreadCellKind::Percent ? 999999999999.0 : t.maxValue;
    // A text of digits too large for a double fails the conversion and so gets the range message,
    // not the one about the text being no number.
    if (ok && v >= lo && v <= hi) return QString();
    return QStringLiteral("[") + caption +
           QStringLiteral("]에 입력할 수 있는 범위를 벗어난 숫자입니다.\r\n(") +
           formatAmount(lo, 0, true, true) + QStringLiteral(" ~ ") + formatAmount(hi, 0, true, true) +
           QLatin1Char(')');
}

}  // namespace

void SpreadDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const {
    const SpreadModel* m = m_grid->sheet();
    int c = index.column() + 1, r = index.row() + 1;
    const SpreadCellType& t = m->typeAt(c, r);
    QColor back = m->backAt(c, r);
    // The selection colour replaces the cell's own background unless the grid says this cell keeps
    // its colour. An invalid colour fills nothing.
    if ((opt.state & QStyle::State_Selected) && !m_grid->showsOwnColour(c, r)) back = m_grid->selBackColor();
    if (back.isValid()) p->fillRect(opt.rect, back);
    QRect rc = opt.rect.adjusted(2, 1, -2, -1);
    // The cases change pen, brush and font freely because the restore after the switch undoes it.
    // A case that ends early must therefore break, not return, or the save stays unmatched.
    p->save();
    switch (t.kind) {
        case SpreadCellKind::CheckBox: {
            // The box is at most 13 pixels a side and shrinks with a narrow or low cell.
            int s = std::min(13, std::min(rc.width(), rc.height()));
            QRect b(0, 0, s, s);
            b.moveCenter(opt.rect.center());
            p->setPen(Qt::darkGray);
            p->setBrush(Qt::white);
            p->drawRect(b);
            // Ticked means the shown text is exactly "1"; any other text, or none, draws an empty
            // box.
            if (m->displayText(c, r) == QLatin1String("1")) {
                p->setPen(QPen(Qt::black, 2));
                p->drawLine(b.left() + 3, b.center().y(), b.center().x(), b.bottom() - 3);
                p->drawLine(b.center().x(), b.bottom() - 3, b.right() - 2, b.top() + 3);
            }
            break;
        }
        case SpreadCellKind::Button: {
            QRect b = opt.rect.adjusted(1, 1, -1, -1);
            p->setPen(Qt::gray);
            p->setBrush(QColor(230, 230, 230));
            p->drawRoundedRect(b, 2, 2);
            p->setPen(m->foreAt(c, r));
            p->setFont(m->fontAt(c, r));
            p->drawText(b, Qt::AlignCenter, t.buttonText.isEmpty() ? m->displayText(c, r) : t.buttonText);
            break;
        }
        case SpreadCellKind::Picture: {
            QString path = m->displayText(c, r);
            QPixmap pm;
            // The path is the cache key, so a loaded picture is normally not read from disk again
            // at the next paint. A path that fails to load is not inserted and is tried again each
            // time.
            if (!path.isEmpty() && !QPixmapCache::find(path, &pm) && pm.load(path))
                QPixmapCache::insert(path, pm);
            if (!pm.isNull()) {
                // A 100 by 50 picture in a 40 by 40 area becomes 40 by 20 when it keeps its aspect
                // and 40 by 40 when it does not; without stretching it keeps its own size.
                QSize sz = t.pictStretch
                               ? pm.size().scaled(rc.size(), t.pictKeepAspect ? Qt::KeepAspectRatio
                                                                              : Qt::IgnoreAspectRatio)
                               : pm.size();
                QRect target(QPoint(), sz);
                if (t.pictCenter)
                    target.moveCenter(rc.center());
                else
                    target.moveTopLeft(rc.topLeft());
                p->drawPixmap(target, pm);
            }
            break;
        }
        default: {
            // A cell merged with the one above shows only its background, which is already filled
            // here.
            if (m->mergedWithAbove(c, r)) break;
            QString text = m->displayText(c, r);
            if (text.isEmpty()) break;
            QColor fore = m->foreAt(c, r);
            if (t.negRed && t.isNumeric() && m->number(c, r) < 0) fore = Qt::red;
            p->setPen(fore);
            QFont font = m->fontAt(c, r);
            if (looksLikeFigure(text)) {
                // whole, in a smaller type, or "###": never with digits cut off
                FigureFit fit = fitFigure(text, font, rc.width(), p->device());
                text = fit.text;
                font = fit.font;
            }
            p->setFont(font);
            p->drawText(rc, int(alignmentOf(m->hAlignAt(c, r), m->vAlignAt(c, r), t)), text);
        }
    }
    p->restore();
}

QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const {
    const SpreadModel* m = m_grid->sheet();
    int c = index.column() + 1, r = index.row() + 1;
    const SpreadCellType& t = m->typeAt(c, r);
    QWidget* w = nullptr;
    if (t.kind == SpreadCellKind::Combo) {
        auto* cb = new QComboBox(parent);
        cb->addItems(t.items);
        // The signal comes from a choice made by the user, not from setEditorData setting the
        // index. The cell's position is copied into the lambda, and i counts the items from 0.
        connect(cb, &QComboBox::activated, m_grid,
                [this, c, r](int i) { emit m_grid->comboCloseUp(c, r, i); });
        w = cb;
    } else {
        auto* le = new QLineEdit(parent);
        le->setFrame(false);
        if (t.kind == SpreadCellKind::Edit && t.maxLength > 0) le->setMaxLength(t.maxLength);
        // No validator here, so any text can be typed and setModelData judges it as a whole.
        if (t.isNumeric() && m_grid->wholeNumberEntry()) {
            le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else if (t.isNumeric()) {
            auto* v = new QDoubleValidator(le);
            // The C locale keeps the decimal point a "." whatever the system's settings.
            v->setLocale(QLocale::c());
            v->setNotation(QDoubleValidator::StandardNotation);
            v->setDecimals(t.decimals);
            // Only the Number kind is given its range; a percent editor is limited in its decimals
            // alone.
            if (t.kind == SpreadCellKind::Number) v->setRange(t.minValue, t.maxValue, t.decimals);
            le->setValidator(v);
            le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else if (t.kind == SpreadCellKind::Date) {
            le->setInputMask(QStringLiteral("0000-00-00;_"));
        }
        w = le;
    }
    w->setFont(m->fontAt(c, r));
    return w;
}

void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const SpreadModel* m = m_grid->sheet();
    QString t = m->editText(index.column() + 1, index.row() + 1);
    // A text missing from the items gives index -1, which leaves the combo with nothing chosen.
    if (auto* cb = qobject_cast<QComboBox*>(editor))
        cb->setCurrentIndex(cb->findText(t));
    else if (auto* le = qobject_cast<QLineEdit*>(editor)) {
        le->setText(t);
        if (!m_grid->editModeReplace()) le->deselect();
    }
}

void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    QString t;
    if (auto* cb = qobject_cast<QComboBox*>(editor))
        t = cb->currentText();
    else if (auto* le = qobject_cast<QLineEdit*>(editor))
        t = le->text();
    const SpreadCellType& type = m_grid->sheet()->typeAt(index.column() + 1, index.row() + 1);
    // The input mask's blanks are left out of text() but its separators stay, so a date left blank
    // arrives as "--" and is stored as empty.
    if (type.kind == SpreadCellKind::Date && t == QLatin1String("--")) t.clear();
    if (type.isNumeric() && m_grid->wholeNumberEntry()) {
        // Row 0 holds the column's header text, used to name the column in the message. The field
        // is rewritten at each such entry, so an accepted number clears the refusal before it.
        m_grid->m_refusedEntry = numberEntryRefusal(t, type, m_grid->getText(index.column() + 1, 0));
        // Returning here leaves the model untouched, so the cell keeps its former value.
        if (!m_grid->m_refusedEntry.isEmpty()) return;
    }
    model->setData(index, t, Qt::EditRole);
}
