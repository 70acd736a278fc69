// Writes what the bare windows program (bare_windows.cpp) builds: the program's main window and
// the windows the frame latency runner opens, each as the program shows it, walked widget by
// widget on the offscreen platform. The bare program builds stock Qt widgets from it, so its
// windows follow the program's without a copy of their code to keep in step.
// Usage: window_dump FILE WIDTH HEIGHT   (the main window's inner size on the measured desktop)
//
// The file is JSON. "main": the title, the area's background, the icon's pixels and the menus.
// "windows": by the runner's names (input, output, schedule, budget, explorer), each a window:
// "title", "name" (its frame's), "place" [x, y, width, height] of the frame in the area, "fixed",
// "flags" (the frame's window flags), "least" (the frame's minimum size), "focus" (the path of
// child indices to the control that has the focus) and "form", the widget inside. A widget: "kind" (the stock class it
// is or derives from; a painted shape is a QFrame), "name", "place", "hidden", "disabled", "font", "palette"
// ([group, role, colour] where it differs from its parent's), "fill", "least", "most", "policy",
// "focusPolicy", what its kind shows (texts, items, a model's cells), "children" and "layout"
// (whose items name children by index). "changes": lists of [path, what, value] that take a shown
// window from one state to the next: "sample" (the sample data loaded), "results" and "resultsBack"
// (to a second set of results and back) and "inputs" (what Calculate writes into the input form).
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <cstdio>

#include "budget/budget_form.h"
#include "common/desktop_platform.h"
#include "explorer/explorer_form.h"
#include "fake_print_dialogs.h"
#include "mortgage/mortgage_input_form.h"
#include "mortgage/output_form.h"
#include "recording_messages.h"
#include "schedule/schedule_form.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "widget_tree.h"

using namespace quorvel;

namespace {

// Handling one event often posts others, such as a layout request after a show or a text change.
// The repeated passes let those run too, so that the places read afterwards are the final ones.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Writes x, y, width, height; the bare program's Rect reads them in this order, so the two have to
// change together.
QJsonArray Rect(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// Width first, then height, as the bare program's Size reads them.
QJsonArray Size(const QSize &s)
{
    return {s.width(), s.height()};
}

// The program's painted shapes, which a stock QFrame draws: 1 a line, 2 a rectangle.
int Shape(const QWidget *widget)
{
    // The class name includes its namespace, and the leading colons make sure the whole last part
    // matches. A result of 0 means no painted shape, so callers can also use it as a yes or no.
    const QByteArray own = widget->metaObject()->className();
    return own.endsWith("::LineShape") ? 1 : own.endsWith("::RectShape") ? 2 : 0;
}

// The stock class a widget is or derives from.
QString Kind(const QWidget *widget)
{
    // Asked first, because the climb below looks just at class names and would miss that the
    // widget is a shape to be drawn as a frame.
    if (Shape(widget))
        return QStringLiteral("QFrame");
    const QMetaObject *meta = widget->metaObject();
    // Climbs to the first class whose name begins with a capital Q. A class in the quorvel
    // namespace is passed over because its name begins with a small q. The result has to be a name
    // the bare program's Create knows, or a plain widget is built instead.
    while (meta && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    return QString::fromLatin1(meta ? meta->className() : "QWidget");
}

// The kinds whose children are the window's own widgets, not the parts a stock widget makes.
bool HoldsWidgets(const QString &kind)
{
    // Decides where Widget goes deeper and where PathTo may count. An editable combo box, for
    // instance, has a line edit inside, which Qt makes again by itself when the bare program
    // creates the combo box; writing it out would double it.
    return kind == QStringLiteral("QWidget") || kind == QStringLiteral("QGroupBox") || kind == QStringLiteral("QFrame")
        || kind == QStringLiteral("QSplitter");
}

QString FontText(const QFont &font)
{
    // Names the one family that was really used, since the bare program registers no substitutes
    // and could not resolve the design name. The list of families is emptied first so that no
    // earlier name stays in front of it.
    QFont resolved = font;
    resolved.setFamilies({});
    resolved.setFamily(QFontInfo(font).family());  // the font the desktop gave for a design font
    return resolved.toString();
}

// Lists the colours in which two palettes differ, as [group, role, colour] over the three groups
// and every role. Equal palettes give an empty list, and the bare program then keeps what the
// widget inherits.
QJsonArray PaletteChanges(const QPalette &own, const QPalette &inherited)
{
    QJsonArray changes;
    for (int group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            // The colour is written with its alpha, so opaque blue becomes #ff0000ff and a
            // see-through colour keeps its transparency.
            if (own.color(g, r) != inherited.color(g, r))
                changes.append(QJsonArray {group, role, own.color(g, r).name(QColor::HexArgb)});
        }
    return changes;
}

// Flattens the model's top level row by row into "cells". The reader finds a cell again at row *
// columns + column, so a cell is written for every position, even for one with no text.
QJsonObject Model(const QAbstractItemModel *model)
{
    QJsonObject out;
    const int rows = model->rowCount(), columns = model->columnCount();
    out[QStringLiteral("rows")] = rows;
    out[QStringLiteral("columns")] = columns;
    QJsonArray across, down, cells;
    for (int c = 0; c < columns; ++c)
        across.append(model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < rows; ++r)
        down.append(model->headerData(r, Qt::Vertical).toString());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model->index(r, c);
            QJsonObject cell {{QStringLiteral("text"), index.data().toString()}};
            // The roles a model leaves unset stay out of the cell, so that the bare view falls
            // back on its own colours, font and alignment there.
            if (const QVariant ground = index.data(Qt::BackgroundRole); ground.isValid())
                cell[QStringLiteral("ground")] = ground.value<QColor>().name(QColor::HexArgb);
            if (const QVariant ink = index.data(Qt::ForegroundRole); ink.isValid())
                cell[QStringLiteral("ink")] = ink.value<QColor>().name(QColor::HexArgb);
            // Just the weight is kept; the rest of a cell's font comes from the view when it is
            // built again.
            if (const QVariant font = index.data(Qt::FontRole); font.isValid() && font.value<QFont>().bold())
                cell[QStringLiteral("bold")] = true;
            if (const QVariant align = index.data(Qt::TextAlignmentRole); align.isValid())
                cell[QStringLiteral("align")] = align.toInt();
            cells.append(cell);
        }
    out[QStringLiteral("across")] = across;
    out[QStringLiteral("down")] = down;
    out[QStringLiteral("cells")] = cells;
    return out;
}

// Writes a mode and a size for every section, by its logical index. Sizes of stretched sections
// are written as well, and SetHeader passes over them by looking at the mode.
QJsonObject Header(const QHeaderView *header)
{
    QJsonArray modes, sizes;
    for (int i = 0; i < header->count(); ++i) {
        modes.append(int(header->sectionResizeMode(i)));
        sizes.append(header->sectionSize(i));
    }
    return {{QStringLiteral("hidden"), header->isHidden()}, {QStringLiteral("default"), header->defaultSectionSize()},
        {QStringLiteral("least"), header->minimumSectionSize()},
        {QStringLiteral("stretchLast"), header->stretchLastSection()},
        {QStringLiteral("highlight"), header->highlightSections()}, {QStringLiteral("modes"), modes},
        {QStringLiteral("sizes"), sizes}};
}

// The colour and width of a painted line, read from its picture: it runs through the middle.
void LineLook(QWidget *line, QJsonObject &out)
{
    // Paints the widget into a picture and measures that. At scale 1 a pixel in it is one unit of
    // the widget's geometry, which is why positions in the picture can be used as widget
    // coordinates below.
    const QImage picture = line->grab().toImage();
    // The longer side tells the direction; a square counts as horizontal.
    const bool across = line->width() >= line->height();
    const QPoint middle(picture.width() / 2, picture.height() / 2);
    // The middle pixel lies on the line, so its colour is taken as the line's colour and every
    // other pixel is compared with it.
    QColor colour = picture.pixelColor(middle);
    // Reads a pixel along the line or across it, always through the middle. For a horizontal line
    // at(true, i) moves i over the columns and at(false, i) over the rows; for a vertical line it
    // is the other way round.
    const auto at = [&](bool along, int i) {
        return picture.pixelColor(across == along ? QPoint(i, middle.y()) : QPoint(middle.x(), i));
    };
    // Take a horizontal widget 200 wide and 5 high whose line is 1 pixel thick and runs from
    // column 3 to column 196. The count across finds 1 matching pixel, so the width is 1, and the
    // count along gives first 3 and last 196.
    int width = 0, first = -1, last = -1;
    for (int i = 0; i < (across ? picture.height() : picture.width()); ++i)
        width += at(false, i) == colour;
    for (int i = 0; i < (across ? picture.width() : picture.height()); ++i)
        if (at(true, i) == colour) {
            // The middle pixel matches itself, so both ends are set once the loop is through.
            first = first < 0 ? i : first;
            last = i;
        }
    // The frame draws its line from end to end: its place is where the line is drawn.
    const QRect place = line->geometry();
    // Replaces the place that Widget has already written, so this function must run after it. With
    // first 3 and last 196 the new place starts 3 further right and is 196 - 3 + 1 = 194 wide. The
    // other side keeps its full size, because a QFrame line runs through the middle of its
    // rectangle.
    out[QStringLiteral("place")] = Rect(across ? QRect(place.x() + first, place.y(), last - first + 1, place.height())
                                               : QRect(place.x(), place.y() + first, place.width(), last - first + 1));
    out[QStringLiteral("shape")] = int(across ? QFrame::HLine : QFrame::VLine);
    out[QStringLiteral("shadow")] = int(QFrame::Plain);
    out[QStringLiteral("lineWidth")] = width;
    QPalette palette = line->palette();
    // A plain QFrame line is drawn in the WindowText colour, so the measured colour is passed on
    // in that role. This too replaces what Widget wrote before.
    palette.setColor(QPalette::WindowText, colour);
    out[QStringLiteral("palette")] = PaletteChanges(palette, line->palette());
}

// Needed ahead of Item, since the two call each other for nested layouts.
QJsonObject Layout(QLayout *layout, const QList<QWidget *> &children);

// Writes one layout item as "widget", "layout" or "spacer"; the bare program's AddItem tests for
// the keys in the same order. A widget is named by its index in the children list, so the list
// must be the one that is dumped as "children".
QJsonObject Item(QLayoutItem *item, const QList<QWidget *> &children)
{
    QJsonObject out;
    if (QWidget *widget = item->widget())
        out[QStringLiteral("widget")] = int(children.indexOf(widget));
    else if (QLayout *inner = item->layout())
        out[QStringLiteral("layout")] = Layout(inner, children);
    else if (QSpacerItem *spacer = item->spacerItem())
        out[QStringLiteral("spacer")] = QJsonArray {spacer->sizeHint().width(), spacer->sizeHint().height(),
            int(spacer->sizePolicy().horizontalPolicy()), int(spacer->sizePolicy().verticalPolicy())};
    // Left out when there is none, which AddItem reads back as 0.
    if (item->alignment())
        out[QStringLiteral("align")] = int(item->alignment());
    return out;
}

// Writes a box or a grid with what it holds, nested layouts included. The list of children is
// handed down unchanged, because the widgets in an inner layout belong to the same parent widget.
QJsonObject Layout(QLayout *layout, const QList<QWidget *> &children)
{
    QJsonObject out;
    const QMargins m = layout->contentsMargins();
    out[QStringLiteral("margins")] = QJsonArray {m.left(), m.top(), m.right(), m.bottom()};
    out[QStringLiteral("constraint")] = int(layout->sizeConstraint());
    QJsonArray items;
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        out[QStringLiteral("kind")] = QStringLiteral("box");
        out[QStringLiteral("direction")] = int(box->direction());
        out[QStringLiteral("spacing")] = box->spacing();
        for (int i = 0; i < box->count(); ++i) {
            QJsonObject item = Item(box->itemAt(i), children);
            // The box keeps the stretch by position and not in the item, so it is added here
            // rather than in Item.
            item[QStringLiteral("stretch")] = box->stretch(i);
            items.append(item);
        }
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        out[QStringLiteral("kind")] = QStringLiteral("grid");
        out[QStringLiteral("spacing")] = QJsonArray {grid->horizontalSpacing(), grid->verticalSpacing()};
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rows, columns;
            // Gives the row, the column and the two spans; a grid hands out its items in the order
            // they were added, which says nothing about their cells.
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            QJsonObject item = Item(grid->itemAt(i), children);
            item[QStringLiteral("cell")] = QJsonArray {row, column, rows, columns};
            items.append(item);
        }
        QJsonArray rowStretch, columnStretch, rowLeast, columnLeast;
        // Goes by the grid's own count and so includes empty rows, whose stretch and least height
        // take up room too.
        for (int r = 0; r < grid->rowCount(); ++r) {
            rowStretch.append(grid->rowStretch(r));
            rowLeast.append(grid->rowMinimumHeight(r));
        }
        for (int c = 0; c < grid->columnCount(); ++c) {
            columnStretch.append(grid->columnStretch(c));
            columnLeast.append(grid->columnMinimumWidth(c));
        }
        out[QStringLiteral("rowStretch")] = rowStretch;
        out[QStringLiteral("columnStretch")] = columnStretch;
        out[QStringLiteral("rowLeast")] = rowLeast;
        out[QStringLiteral("columnLeast")] = columnLeast;
    } else {
        // Ends the whole run instead of leaving the layout out. The output file is opened at the
        // very end of main, so an earlier dump is still untouched at this point.
        std::fprintf(stderr, "window_dump: a %s is not written\n", layout->metaObject()->className());
        std::exit(1);
    }
    out[QStringLiteral("items")] = items;
    return out;
}

QJsonObject Widget(QWidget *widget);

// Writes one widget and, where its kind holds others, everything below it. It is the counterpart
// of Build in bare_windows.cpp: a key added or renamed here has to be read there under the same
// name and with the same type. Keys that are left out stand for Qt's defaults or for what the
// widget inherits.
QJsonObject Widget(QWidget *widget)
{
    const QString kind = Kind(widget);
    QJsonObject out;
    out[QStringLiteral("kind")] = kind;
    out[QStringLiteral("name")] = widget->objectName();
    // Relative to the parent widget, as setGeometry takes it back.
    out[QStringLiteral("place")] = Rect(widget->geometry());
    // Asks about the widget's own state. isVisible would also be false for a shown widget inside a
    // window that is not on show.
    if (widget->isHidden())
        out[QStringLiteral("hidden")] = true;
    // Also true for a widget that is disabled just through its parent, so the children of a
    // disabled box carry the key as well.
    if (!widget->isEnabled())
        out[QStringLiteral("disabled")] = true;
    // Set on widgets that were given a font themselves; the others inherit theirs in the bare
    // program as they do here.
    if (widget->testAttribute(Qt::WA_SetFont))
        out[QStringLiteral("font")] = FontText(widget->font());
    if (widget->testAttribute(Qt::WA_SetPalette)) {
        // Compares with what the widget would have without a palette of its own, because Build
        // starts from the inherited palette and applies the differences to it.
        const QPalette inherited
            = widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette(widget);
        out[QStringLiteral("palette")] = PaletteChanges(widget->palette(), inherited);
    }
    if (widget->autoFillBackground())
        out[QStringLiteral("fill")] = true;
    if (widget->minimumSize() != QSize(0, 0))
        out[QStringLiteral("least")] = Size(widget->minimumSize());
    if (widget->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        out[QStringLiteral("most")] = Size(widget->maximumSize());
    const QSizePolicy policy = widget->sizePolicy();
    out[QStringLiteral("policy")] = QJsonArray {int(policy.horizontalPolicy()), int(policy.verticalPolicy()),
        policy.horizontalStretch(), policy.verticalStretch()};
    out[QStringLiteral("focusPolicy")] = int(widget->focusPolicy());

    if (Shape(widget)) {
        if (Shape(widget) == 2) {
            out[QStringLiteral("shape")] = int(QFrame::Box);
            out[QStringLiteral("shadow")] = int(QFrame::Plain);
            out[QStringLiteral("lineWidth")] = 1;
        } else {
            LineLook(widget, out);
        }
    } else if (auto *frame = qobject_cast<QFrame *>(widget)) {
        // Holds for labels, splitters and scrolling views as well, since they are frames too.
        out[QStringLiteral("shape")] = int(frame->frameShape());
        out[QStringLiteral("shadow")] = int(frame->frameShadow());
        out[QStringLiteral("lineWidth")] = frame->lineWidth();
    }
    // The branches follow the order of those in Build, and the first that fits wins. Contents that
    // do not go by the kind alone, such as scroll bars and models, are handled after the chain.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        out[QStringLiteral("text")] = label->text();
        out[QStringLiteral("align")] = int(label->alignment());
        out[QStringLiteral("wrap")] = label->wordWrap();
        out[QStringLiteral("format")] = int(label->textFormat());
        out[QStringLiteral("interaction")] = int(label->textInteractionFlags());
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        out[QStringLiteral("text")] = button->text();
        out[QStringLiteral("checkable")] = button->isCheckable();
        out[QStringLiteral("checked")] = button->isChecked();
        if (auto *push = qobject_cast<QPushButton *>(widget)) {
            out[QStringLiteral("default")] = push->isDefault();
            out[QStringLiteral("autoDefault")] = push->autoDefault();
            out[QStringLiteral("flat")] = push->isFlat();
        }
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        out[QStringLiteral("text")] = line->text();
        out[QStringLiteral("align")] = int(line->alignment());
        out[QStringLiteral("readOnly")] = line->isReadOnly();
        out[QStringLiteral("placeholder")] = line->placeholderText();
        // The cursor is kept because a text longer than its field is scrolled to show it.
        out[QStringLiteral("cursor")] = line->cursorPosition();
        out[QStringLiteral("frame")] = line->hasFrame();
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QJsonArray items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        out[QStringLiteral("items")] = items;
        out[QStringLiteral("editable")] = combo->isEditable();
        // Is -1 when nothing is chosen, and Build passes that on to the combo box as it stands.
        out[QStringLiteral("current")] = combo->currentIndex();
        out[QStringLiteral("text")] = combo->currentText();
        out[QStringLiteral("completer")] = combo->completer() != nullptr;
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        out[QStringLiteral("text")] = group->title();
        out[QStringLiteral("flat")] = group->isFlat();
        out[QStringLiteral("checkable")] = group->isCheckable();
        out[QStringLiteral("align")] = int(group->alignment());
    } else if (auto *date = qobject_cast<QDateEdit *>(widget)) {
        // ISO text, so that both programs read the same date whatever the display format is.
        out[QStringLiteral("date")] = date->date().toString(Qt::ISODate);
        out[QStringLiteral("from")] = date->minimumDate().toString(Qt::ISODate);
        out[QStringLiteral("to")] = date->maximumDate().toString(Qt::ISODate);
        out[QStringLiteral("format")] = date->displayFormat();
        out[QStringLiteral("popup")] = date->calendarPopup();
        out[QStringLiteral("align")] = int(date->alignment());
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        out[QStringLiteral("from")] = spin->minimum();
        out[QStringLiteral("to")] = spin->maximum();
        out[QStringLiteral("value")] = spin->value();
        out[QStringLiteral("align")] = int(spin->alignment());
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        out[QStringLiteral("text")] = plain->toPlainText();
        out[QStringLiteral("readOnly")] = plain->isReadOnly();
        out[QStringLiteral("wrap")] = int(plain->wordWrapMode());
    } else if (auto *splitter = qobject_cast<QSplitter *>(widget)) {
        QJsonArray sizes;
        for (int size : splitter->sizes())
            sizes.append(size);
        out[QStringLiteral("across")] = splitter->orientation() == Qt::Horizontal;
        out[QStringLiteral("collapsible")] = splitter->childrenCollapsible();
        out[QStringLiteral("sizes")] = sizes;
    }
    // Stands outside the chain because a text edit has been through its own branch already and
    // still needs its scroll bar settings written.
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(widget)) {
        out[QStringLiteral("bars")] = QJsonArray {int(scroll->horizontalScrollBarPolicy()),
            int(scroll->verticalScrollBarPolicy()), int(scroll->sizeAdjustPolicy())};
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        out[QStringLiteral("model")] = Model(view->model());
        out[QStringLiteral("selection")] = QJsonArray {int(view->selectionMode()), int(view->selectionBehavior())};
        out[QStringLiteral("alternate")] = view->alternatingRowColors();
        out[QStringLiteral("tabKeys")] = view->tabKeyNavigation();
        // A view without a current cell gets no key, and Build then sets none.
        if (view->currentIndex().isValid())
            out[QStringLiteral("current")] = QJsonArray {view->currentIndex().row(), view->currentIndex().column()};
        if (auto *table = qobject_cast<QTableView *>(widget)) {
            out[QStringLiteral("across")] = Header(table->horizontalHeader());
            out[QStringLiteral("down")] = Header(table->verticalHeader());
            out[QStringLiteral("wrap")] = table->wordWrap();
            out[QStringLiteral("grid")] = table->showGrid();
        }
    }
    if (HoldsWidgets(kind)) {
        // One list serves both the recursion and the layout, so the indices in "layout" fit the
        // order of "children".
        const QList<QWidget *> children = OwnChildren(widget);
        QJsonArray dumped;
        for (QWidget *child : children)
            dumped.append(Widget(child));
        out[QStringLiteral("children")] = dumped;
        if (widget->layout())
            out[QStringLiteral("layout")] = Layout(widget->layout(), children);
    }
    return out;
}

// The path of child indices from the form to the widget (or its nearest written ancestor).
QJsonArray PathTo(QWidget *form, QWidget *widget)
{
    // Climbs from the widget to the form and puts each index in front, so the finished path reads
    // from the form downwards. If the focus is in the line edit of a combo box that is the form's
    // second child, the first step clears the path and the next one adds 1, which gives [1].
    QList<int> path;
    for (QWidget *at = widget; at && at != form; at = at->parentWidget()) {
        if (!HoldsWidgets(Kind(at->parentWidget())))
            path.clear();  // a part of a stock widget: the widget itself is the written one
        else
            path.prepend(int(OwnChildren(at->parentWidget()).indexOf(at)));
    }
    QJsonArray out;
    for (int i : path)
        out.append(i);
    return out;
}

// Takes a complete picture of a form and its frame as they are at this moment. It holds values and
// no pointers, so pictures taken at different steps can be compared later.
QJsonObject Window(ChildForm *form)
{
    QMdiSubWindow *frame = form->subWindow();
    QJsonObject out;
    out[QStringLiteral("title")] = form->windowTitle();
    out[QStringLiteral("name")] = frame->objectName();
    out[QStringLiteral("place")] = Rect(frame->geometry());
    out[QStringLiteral("fixed")] = form->hasFixedBorder();
    out[QStringLiteral("flags")] = int(frame->windowFlags());
    out[QStringLiteral("least")] = Size(frame->minimumSize());
    // The child that last had the focus within this form, whether or not the window is the active
    // one. When that is the form itself, the path is empty and the bare program moves no focus.
    if (QWidget *focus = form->focusWidget())
        out[QStringLiteral("focus")] = PathTo(form, focus);
    out[QStringLiteral("form")] = Widget(form);
    return out;
}

// What shows differently in the second picture of a window, as [path, what, value].
void Differences(const QJsonObject &was, const QJsonObject &now, const QJsonArray &path, QJsonArray &out)
{
    // The order is the order of replay: choosing an item rewrites an editable combo box's text,
    // and setting a text moves the cursor to the end, so each would undo the one after it if they
    // were swapped. A fifth key would also need a branch in SetShown. Keys that neither picture
    // has compare as equal.
    for (const char *what : {"current", "text", "checked", "cursor"})
        if (was.value(QLatin1String(what)) != now.value(QLatin1String(what)))
            out.append(QJsonArray {path, QLatin1String(what), now.value(QLatin1String(what))});
    const QJsonArray wasChildren = was.value(QStringLiteral("children")).toArray();
    const QJsonArray nowChildren = now.value(QStringLiteral("children")).toArray();
    // Pairs the children by position, so both pictures must come from the same window with its
    // widgets in the same order.
    for (qsizetype i = 0; i < std::min(wasChildren.size(), nowChildren.size()); ++i) {
        // A copy for each child, so that the siblings do not add to one another's path.
        QJsonArray inner = path;
        inner.append(int(i));
        Differences(wasChildren[i].toObject(), nowChildren[i].toObject(), inner, out);
    }
}

// Compares just the forms inside the two windows. The path starts empty, which stands for the form
// itself, as AtPath reads it.
QJsonArray Differences(const QJsonObject &was, const QJsonObject &now)
{
    QJsonArray out;
    Differences(was[QStringLiteral("form")].toObject(), now[QStringLiteral("form")].toObject(), {}, out);
    return out;
}

// Writes the frame of the program that the bare main window copies: title, menus, background and
// icon.
QJsonObject MainWindow(mdiQUORVELHome &home)
{
    QJsonArray menus;
    for (QAction *entry : home.menuBar()->actions()) {
        QJsonArray items;
        // A separator is written as null and not skipped, because the bare program finds the items
        // that open windows by their index.
        for (QAction *item : entry->menu()->actions())
            items.append(item->isSeparator() ? QJsonValue(QJsonValue::Null) : QJsonValue(item->text()));
        menus.append(QJsonObject {{QStringLiteral("title"), entry->text()}, {QStringLiteral("items"), items}});
    }
    QJsonArray icon;
    for (const QSize &size : QApplication::windowIcon().availableSizes()) {
        // Converted to the pixel format from which the bare program makes its images. With 4 bytes
        // a pixel the rows have no padding, so the bytes can be written in one piece and read back
        // from the width and height alone.
        const QImage image
            = QApplication::windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        icon.append(QJsonArray {size.width(), size.height(),
            QString::fromLatin1(
                QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()).toBase64())});
    }
    return {{QStringLiteral("title"), home.windowTitle()}, {QStringLiteral("menus"), menus},
        {QStringLiteral("ground"), home.mdiArea()->background().color().name(QColor::HexArgb)},
        {QStringLiteral("icon"), icon}};
}

}  // namespace

// Drives the real program through the runner's steps and takes a picture after each one, then
// writes them in one go. Returns 2 for a wrong call, and 1 when a window showed a message or the
// file could not be written.
int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    // As the runner's desktop shows them: no screen of its own, at scale 1.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must happen before the application object is made, since Qt reads the platform and the scale
    // as it starts. A scale other than 1 would also upset the measuring in LineLook.
    qunsetenv("QT_SCALE_FACTOR");
    QApplication application(argc, argv);
    // Before the first window, so that every font read by FontText has been resolved with the
    // substitutes in place.
    RegisterFontSubstitutes();
    AppState state;
    RecordingMessages messages;
    DesktopPlatform platform;  // today's date, as the program shows it
    FakePrintDialogs printDialogs;
    // Declared after the objects passed to it, and so destroyed before them.
    mdiQUORVELHome home(AppContext {state.records(), messages, platform, printDialogs});
    // A text that is not a number gives 0 here.
    home.resize(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    home.show();
    Settle();

    QJsonObject windows, changes;
    // The runner's steps, as it takes them.
    home.mnuMC_Click(0);
    Settle();
    auto *input = home.findForm<frmVOZORURErazgageInput>();
    // Kept as the starting point for the "sample" list, and written as the input window that the
    // bare program opens.
    const QJsonObject opened = Window(input);
    windows[QStringLiteral("input")] = opened;
    // A real click, so the program's own handlers fill the form just as they do for the runner.
    QTest::mouseClick(input->chkLoadSampleData, Qt::LeftButton);
    Settle();
    const QJsonObject sample = Window(input);
    changes[QStringLiteral("sample")] = Differences(opened, sample);
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    Settle();
    auto *output = home.findForm<frmQUORVELDisplayInfo>();
    windows[QStringLiteral("output")] = Window(output);
    // Taken before the deposit is altered below, so the list holds just what Calculate itself
    // writes into the form.
    changes[QStringLiteral("inputs")] = Differences(sample, Window(input));
    // A second set of results, from another deposit, for Calculate to switch between.
    const QString deposit = input->txtDeposit->text();
    // If this deposit gave the same results as the first, "results" and "resultsBack" would come
    // out empty and Calculate would have nothing to switch in the bare program.
    input->txtDeposit->setText(QStringLiteral("20000"));
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    Settle();
    const QJsonObject second = Window(output);
    // The same two pictures compared in both directions, so applying one list after the other
    // brings the window back to where it began.
    changes[QStringLiteral("results")] = Differences(windows[QStringLiteral("output")].toObject(), second);
    changes[QStringLiteral("resultsBack")] = Differences(second, windows[QStringLiteral("output")].toObject());
    // The first deposit is put back and calculated again, so that the windows opened from here on
    // are pictured with it and not with the 20000.
    input->txtDeposit->setText(deposit);
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    Settle();

    home.mnuPaymentSchedule_Click();
    Settle();
    windows[QStringLiteral("schedule")] = Window(home.findForm<frmPaymentSchedule>());
    // The budget is opened from the output window, so that window has to be still open at this
    // step.
    QTest::mouseClick(output->cmdBudget, Qt::LeftButton);
    Settle();
    windows[QStringLiteral("budget")] = Window(home.findForm<frmQUORVELBudget>());
    home.mnuExplorer_Click();
    Settle();
    windows[QStringLiteral("explorer")] = Window(home.findForm<frmAffordabilityExplorer>());
    // A message means that some step did not go as the pictures assume, so no file is written from
    // them.
    if (!messages.shown.isEmpty()) {
        std::fprintf(stderr, "window_dump: a window showed a message\n");
        return 1;
    }

    const QJsonObject all {{QStringLiteral("main"), MainWindow(home)}, {QStringLiteral("windows"), windows},
        {QStringLiteral("changes"), changes}};
    // The argument comes in the system's own encoding, so it is decoded that way to keep file
    // names with other letters intact.
    QFile file(QString::fromLocal8Bit(argv[1]));
    // Opening empties an older file, which is why it waits until the whole dump is ready.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(all).toJson(QJsonDocument::Indented)) < 0) {
        std::fprintf(stderr, "window_dump: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
