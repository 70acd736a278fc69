// The yardstick for the frame latency runner: a bare Qt program with the program's main window and
// the windows the runner opens, built from stock Qt widgets only (no line of the program's code),
// so that each action's time here is what Qt itself takes for the same widgets. The windows come
// from the file window_dump writes beside this program (read and parsed before the first frame,
// so no parsing is timed): the same kinds of widgets with the same names, places, texts, fonts,
// colours, list items, layouts and table cells. The menus are the program's; File's items 0, 2
// and 3 open the input form, the schedule and the explorer. The clicks the runner makes do what the
// program's do: the sample check box fills the boxes with the sample's texts; Calculate opens the
// output window, or switches its texts between two sets of results (unless
// BARE_WINDOWS_SAME_RESULTS=1) and brings it forward; the output window's Budget opens the budget;
// a window's Close closes it.
#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <cstdio>
#include <map>

#include "widget_tree.h"

namespace {

// Reads the four numbers in the order x, y, width, height, which is how window_dump's Rect writes
// them. A missing or short array reads as zeros, because QJsonArray hands back an undefined value
// past its end and that turns into 0.
QRect Rect(const QJsonValue &value)
{
    const QJsonArray r = value.toArray();
    return QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
}

// Takes width first and height second, to match window_dump's Size; both "least" and "most" go
// through here.
QSize Size(const QJsonValue &value)
{
    const QJsonArray s = value.toArray();
    return QSize(s[0].toInt(), s[1].toInt());
}

// A node without "text" gives an empty string.
QString Text(const QJsonObject &node)
{
    return node[QStringLiteral("text")].toString();
}

// An absent key counts as false. The dumper relies on this: it writes "hidden", "disabled", "fill"
// and a cell's "bold" just when they are true.
bool Flag(const QJsonObject &node, const char *key)
{
    return node[QLatin1String(key)].toBool();
}

// An absent key counts as 0. Qt enums and flags also travel as plain numbers and are cast back by
// the caller, so a layout item without "align" gets no alignment flags.
int Number(const QJsonObject &node, const char *key)
{
    return node[QLatin1String(key)].toInt();
}

// Follows a path of child indices down from the form, listing the children anew at each level with
// OwnChildren so that they are counted as the dumper counted them. The path [2, 0] means the first
// child of the form's third child, and an empty path means the form itself.
QWidget *AtPath(QWidget *form, const QJsonArray &path)
{
    QWidget *at = form;
    for (const QJsonValue &index : path) {
        const QList<QWidget *> children = OwnChildren(at);
        // The built tree may hold fewer widgets than the path expects. Callers get null then and
        // must test for it, as open() and apply() do.
        if (index.toInt() >= children.size())
            return nullptr;
        at = children[index.toInt()];
    }
    return at;
}

// Fills the view from the flat "cells" list, which runs row by row: with 3 columns, row 2 and
// column 1 is cell 2 * 3 + 1 = 7. Build calls this before it sets up the headers and the current
// cell, because both need the rows and columns to exist.
void SetModel(QAbstractItemView *view, const QJsonObject &dump)
{
    const int rows = Number(dump, "rows"), columns = Number(dump, "columns");
    const QJsonArray cells = dump[QStringLiteral("cells")].toArray();
    // A QListWidget has a model of its own and does not take another, so its rows are added as
    // items. The text of the first cell in a row is what it shows.
    if (auto *list = qobject_cast<QListWidget *>(view)) {
        for (int r = 0; r < rows; ++r)
            list->addItem(cells[r * columns].toObject()[QStringLiteral("text")].toString());
        return;
    }
    // The view is the model's parent, so the model goes when the view does. The size is given at
    // once because QStandardItemModel refuses header data for a row or column it does not have
    // yet.
    auto *model = new QStandardItemModel(rows, columns, view);
    const QJsonArray across = dump[QStringLiteral("across")].toArray();
    const QJsonArray down = dump[QStringLiteral("down")].toArray();
    for (int c = 0; c < columns; ++c)
        model->setHeaderData(c, Qt::Horizontal, across[c].toString());
    for (int r = 0; r < rows; ++r)
        model->setHeaderData(r, Qt::Vertical, down[r].toString());
    // Starts from the view's own font, which Build has already set, so that a bold cell keeps the
    // family and size of its neighbours.
    QFont bold = view->font();
    bold.setBold(true);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The optional keys are tested one by one: a cell without "ground" or "ink" must stay
            // unset, so that the view paints it with its palette and its alternating row colours.
            const QJsonObject cell = cells[r * columns + c].toObject();
            auto *item = new QStandardItem(Text(cell));
            if (cell.contains(QStringLiteral("ground")))
                item->setBackground(QColor(cell[QStringLiteral("ground")].toString()));
            if (cell.contains(QStringLiteral("ink")))
                item->setForeground(QColor(cell[QStringLiteral("ink")].toString()));
            if (Flag(cell, "bold"))
                item->setFont(bold);
            if (cell.contains(QStringLiteral("align")))
                item->setTextAlignment(Qt::Alignment(Number(cell, "align")));
            // The model takes ownership of the item here.
            model->setItem(r, c, item);
        }
    // The model is attached once it is complete, so the view hears of it once and not of every
    // cell.
    view->setModel(model);
}

// Needs the model in place: without one the header has no sections and the loop below does
// nothing. The same code serves the column and the row header of a table.
void SetHeader(QHeaderView *header, const QJsonObject &dump)
{
    header->setHidden(Flag(dump, "hidden"));
    // The sizes that hold for the whole header go first, so that the loop can then give single
    // sections their own sizes without having them overwritten.
    header->setMinimumSectionSize(Number(dump, "least"));
    header->setDefaultSectionSize(Number(dump, "default"));
    header->setStretchLastSection(Flag(dump, "stretchLast"));
    header->setHighlightSections(Flag(dump, "highlight"));
    const QJsonArray modes = dump[QStringLiteral("modes")].toArray();
    const QJsonArray sizes = dump[QStringLiteral("sizes")].toArray();
    // Stops at the shorter of the dumped list and the real header, so a difference in section
    // count cannot index past either.
    for (int i = 0; i < std::min(int(modes.size()), header->count()); ++i) {
        const auto mode = QHeaderView::ResizeMode(modes[i].toInt());
        header->setSectionResizeMode(i, mode);
        // Stretched and fit-to-contents sections work out their size themselves, so a dumped size
        // is applied just to the two modes that keep a size given to them.
        if (mode == QHeaderView::Interactive || mode == QHeaderView::Fixed)
            header->resizeSection(i, sizes[i].toInt());
    }
}

// Declared ahead because AddItem and BuildLayout call each other: a layout holds items, and an
// item may be a layout.
QLayout *BuildLayout(const QJsonObject &dump, const QList<QWidget *> &children);

// Turns one dumped item into a widget, a nested layout or a spacer and hands it to the caller's
// add function together with its alignment. The pointer keeps its static type, by which the
// callers choose between addWidget, addLayout and addItem; the box and the grid can so share this
// code.
void AddItem(const QJsonObject &item, const QList<QWidget *> &children, auto add)
{
    const auto align = Qt::Alignment(Number(item, "align"));
    if (item.contains(QStringLiteral("widget"))) {
        // The number is the widget's place among its parent's children, so it is right as long as
        // Build made them in the order in which the dumper listed them.
        add(children[Number(item, "widget")], align);
    } else if (item.contains(QStringLiteral("layout"))) {
        // The nested layout gets the same list of children, since widgets in an inner layout are
        // still children of the widget that holds the outer one.
        QLayout *inner = BuildLayout(item[QStringLiteral("layout")].toObject(), children);
        // Set on the layout itself because a box layout's addLayout takes no alignment.
        inner->setAlignment(align);
        add(inner, align);
    } else {
        // The four numbers are the width, the height, and the horizontal and vertical size
        // policies.
        const QJsonArray s = item[QStringLiteral("spacer")].toArray();
        add(new QSpacerItem(
                s[0].toInt(), s[1].toInt(), QSizePolicy::Policy(s[2].toInt()), QSizePolicy::Policy(s[3].toInt())),
            align);
    }
}

// Makes a layout without a parent; addLayout or Build's setLayout then takes ownership of it. A
// "kind" other than "box" is built as a grid, which is enough because window_dump writes just
// "box" and "grid" and stops at another layout.
QLayout *BuildLayout(const QJsonObject &dump, const QList<QWidget *> &children)
{
    QLayout *layout = nullptr;
    const QJsonArray items = dump[QStringLiteral("items")].toArray();
    if (dump[QStringLiteral("kind")].toString() == QStringLiteral("box")) {
        auto *box = new QBoxLayout(QBoxLayout::Direction(Number(dump, "direction")));
        box->setSpacing(Number(dump, "spacing"));
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            const int stretch = Number(item, "stretch");
            // The static type of the pointer decides at compile time which call is made, so
            // AddItem must pass exactly QWidget, QLayout or QSpacerItem pointers. A pointer to a
            // derived class would match neither test and end in the last branch.
            AddItem(item, children, [&](auto *what, Qt::Alignment align) {
                using What = std::remove_pointer_t<decltype(what)>;
                if constexpr (std::is_same_v<What, QWidget>)
                    box->addWidget(what, stretch, align);
                else if constexpr (std::is_same_v<What, QLayout>)
                    box->addLayout(what, stretch);
                else
                    box->addItem(what);
            });
        }
        layout = box;
    } else {
        auto *grid = new QGridLayout;
        const QJsonArray spacing = dump[QStringLiteral("spacing")].toArray();
        grid->setHorizontalSpacing(spacing[0].toInt());
        grid->setVerticalSpacing(spacing[1].toInt());
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            const QJsonArray cell = item[QStringLiteral("cell")].toArray();
            // Row, column, row span and column span, in the order getItemPosition gives them to
            // the dumper.
            const int r = cell[0].toInt(), c = cell[1].toInt(), rs = cell[2].toInt(), cs = cell[3].toInt();
            AddItem(item, children, [&](auto *what, Qt::Alignment align) {
                using What = std::remove_pointer_t<decltype(what)>;
                if constexpr (std::is_same_v<What, QWidget>)
                    grid->addWidget(what, r, c, rs, cs, align);
                else if constexpr (std::is_same_v<What, QLayout>)
                    grid->addLayout(what, r, c, rs, cs, align);
                else
                    grid->addItem(what, r, c, rs, cs, align);
            });
        }
        // Applies a list of numbers by position. A "rowStretch" of [0, 1, 0], for example, gives
        // row 1 the spare height and leaves rows 0 and 2 at what they need.
        const auto each = [&](const char *key, auto set) {
            const QJsonArray values = dump[QLatin1String(key)].toArray();
            for (int i = 0; i < values.size(); ++i)
                set(i, values[i].toInt());
        };
        each("rowStretch", [&](int i, int v) { grid->setRowStretch(i, v); });
        each("columnStretch", [&](int i, int v) { grid->setColumnStretch(i, v); });
        each("rowLeast", [&](int i, int v) { grid->setRowMinimumHeight(i, v); });
        each("columnLeast", [&](int i, int v) { grid->setColumnMinimumWidth(i, v); });
        layout = grid;
    }
    // Left, top, right, bottom. They are set outright because Qt would otherwise take the margins
    // from the style.
    const QJsonArray m = dump[QStringLiteral("margins")].toArray();
    layout->setContentsMargins(m[0].toInt(), m[1].toInt(), m[2].toInt(), m[3].toInt());
    layout->setSizeConstraint(QLayout::SizeConstraint(Number(dump, "constraint")));
    return layout;
}

// Makes the stock widget for a kind name, matched exactly. The parent may be null, as it is for a
// form that gets its frame later. A kind written by the dumper but not listed here still gives a
// widget, so the tree keeps its shape and the paths still fit.
QWidget *Create(const QString &kind, QWidget *parent)
{
    if (kind == QStringLiteral("QLabel"))
        return new QLabel(parent);
    if (kind == QStringLiteral("QPushButton"))
        return new QPushButton(parent);
    if (kind == QStringLiteral("QCheckBox"))
        return new QCheckBox(parent);
    if (kind == QStringLiteral("QRadioButton"))
        return new QRadioButton(parent);
    if (kind == QStringLiteral("QLineEdit"))
        return new QLineEdit(parent);
    if (kind == QStringLiteral("QComboBox"))
        return new QComboBox(parent);
    if (kind == QStringLiteral("QGroupBox"))
        return new QGroupBox(parent);
    if (kind == QStringLiteral("QFrame"))
        return new QFrame(parent);
    if (kind == QStringLiteral("QDateEdit"))
        return new QDateEdit(parent);
    if (kind == QStringLiteral("QSpinBox"))
        return new QSpinBox(parent);
    if (kind == QStringLiteral("QPlainTextEdit"))
        return new QPlainTextEdit(parent);
    if (kind == QStringLiteral("QSplitter"))
        return new QSplitter(parent);
    if (kind == QStringLiteral("QTableView"))
        return new QTableView(parent);
    if (kind == QStringLiteral("QListWidget"))
        return new QListWidget(parent);
    // Tells about the replacement on stderr and carries on, since a plain widget shows none of the
    // kind's own contents.
    if (kind != QStringLiteral("QWidget"))
        std::fprintf(stderr, "bare_windows: a %s is built as a plain widget\n", qPrintable(kind));
    return new QWidget(parent);
}

// Sets what the widget shows, as the dump or a change gives it.
void SetShown(QWidget *widget, const QString &what, const QJsonValue &value)
{
    // The first cast that fits wins. A combo box takes text just when it is editable, because
    // otherwise its text follows from its current item.
    if (what == QStringLiteral("text")) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(value.toString());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setText(value.toString());
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->setText(value.toString());
        else if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->isEditable())
            combo->setEditText(value.toString());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            group->setTitle(value.toString());
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            plain->setPlainText(value.toString());
    } else if (what == QStringLiteral("checked")) {
        // setChecked emits toggled but not clicked, so replaying a change does not set off the
        // click handlers made in wire().
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setChecked(value.toBool());
    } else if (what == QStringLiteral("current")) {
        // In an editable combo box this also replaces the text. The dumper therefore lists
        // "current" before "text", and the text that follows has the last word.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->setCurrentIndex(value.toInt());
    } else if (what == QStringLiteral("cursor")) {
        // Comes after "text" in the dumper's list, because setText moves the cursor to the end of
        // the line.
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->setCursorPosition(value.toInt());
    }
}

// Builds a widget and, by recursion, what it holds. The order matters: common properties first,
// then what the kind shows, then the children, then the layout that refers to them by index, and
// the place and state last. The parent owns the result; with a null parent the caller has to find
// it an owner.
QWidget *Build(const QJsonObject &node, QWidget *parent)
{
    const QString kind = node[QStringLiteral("kind")].toString();
    QWidget *widget = Create(kind, parent);
    widget->setObjectName(node[QStringLiteral("name")].toString());
    // The key is there just for a font set on the widget itself. Others must stay unset so that
    // they go on inheriting the parent's.
    if (node.contains(QStringLiteral("font"))) {
        QFont font;
        font.fromString(node[QStringLiteral("font")].toString());
        widget->setFont(font);
    }
    if (node.contains(QStringLiteral("palette"))) {
        // Starts from the palette the widget already inherits and changes the listed colours on
        // top of it. This needs the parent's palette to be set first, as it is, since parents are
        // finished with this step before their children are built.
        QPalette palette = widget->palette();
        for (const QJsonValue &change : node[QStringLiteral("palette")].toArray()) {
            const QJsonArray c = change.toArray();
            palette.setColor(
                QPalette::ColorGroup(c[0].toInt()), QPalette::ColorRole(c[1].toInt()), QColor(c[2].toString()));
        }
        widget->setPalette(palette);
    }
    widget->setAutoFillBackground(Flag(node, "fill"));
    // Written just when it differs from Qt's own default, as is "most", so an absent key leaves
    // Qt's limit alone.
    if (node.contains(QStringLiteral("least")))
        widget->setMinimumSize(Size(node[QStringLiteral("least")]));
    if (node.contains(QStringLiteral("most")))
        widget->setMaximumSize(Size(node[QStringLiteral("most")]));
    // Horizontal policy, vertical policy, horizontal stretch, vertical stretch.
    const QJsonArray policy = node[QStringLiteral("policy")].toArray();
    QSizePolicy sizePolicy(QSizePolicy::Policy(policy[0].toInt()), QSizePolicy::Policy(policy[1].toInt()));
    sizePolicy.setHorizontalStretch(policy[2].toInt());
    sizePolicy.setVerticalStretch(policy[3].toInt());
    widget->setSizePolicy(sizePolicy);
    widget->setFocusPolicy(Qt::FocusPolicy(Number(node, "focusPolicy")));

    // Labels, splitters and scrolling views derive from QFrame too, so they get their borders here
    // before their own branch below.
    if (auto *frame = qobject_cast<QFrame *>(widget); frame && node.contains(QStringLiteral("shape"))) {
        frame->setFrameShape(QFrame::Shape(Number(node, "shape")));
        frame->setFrameShadow(QFrame::Shadow(Number(node, "shadow")));
        frame->setLineWidth(Number(node, "lineWidth"));
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // The format and the wrapping go before the text, so that the text is read with its own
        // format and not by Qt's guess.
        label->setTextFormat(Qt::TextFormat(Number(node, "format")));
        label->setAlignment(Qt::Alignment(Number(node, "align")));
        label->setWordWrap(Flag(node, "wrap"));
        label->setTextInteractionFlags(Qt::TextInteractionFlags(Number(node, "interaction")));
        label->setText(Text(node));
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setText(Text(node));
        // Must come before setChecked, which does nothing on a button that is not checkable. Check
        // boxes and radio buttons are kept checkable whatever the dump says.
        button->setCheckable(
            Flag(node, "checkable") || qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget));
        button->setChecked(Flag(node, "checked"));
        if (auto *push = qobject_cast<QPushButton *>(widget)) {
            push->setAutoDefault(Flag(node, "autoDefault"));
            push->setDefault(Flag(node, "default"));
            push->setFlat(Flag(node, "flat"));
        }
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        line->setAlignment(Qt::Alignment(Number(node, "align")));
        line->setReadOnly(Flag(node, "readOnly"));
        line->setPlaceholderText(node[QStringLiteral("placeholder")].toString());
        line->setFrame(Flag(node, "frame"));
        line->setText(Text(node));
        // After setText, which would otherwise leave the cursor at the end of the text.
        line->setCursorPosition(Number(node, "cursor"));
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // First, because the completer and the edit text belong to the line edit that exists just
        // in an editable combo box.
        combo->setEditable(Flag(node, "editable"));
        // Qt gives an editable combo box a completer by itself, so it is taken away where the
        // program's had none.
        if (combo->isEditable() && !Flag(node, "completer"))
            combo->setCompleter(nullptr);
        for (const QJsonValue &item : node[QStringLiteral("items")].toArray())
            combo->addItem(item.toString());
        // After the items, since adding the first one to an empty combo box makes it current. An
        // index of -1 puts back "nothing chosen".
        combo->setCurrentIndex(Number(node, "current"));
        // Last, because choosing an item has just written that item's text into the edit line.
        if (combo->isEditable())
            combo->setEditText(Text(node));
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setTitle(Text(node));
        group->setFlat(Flag(node, "flat"));
        group->setCheckable(Flag(node, "checkable"));
        group->setAlignment(Number(node, "align"));
    } else if (auto *date = qobject_cast<QDateEdit *>(widget)) {
        // The range goes before the date because the widget keeps its date within the range. ISO
        // text makes the dates independent of the locale and of the display format.
        date->setDateRange(QDate::fromString(node[QStringLiteral("from")].toString(), Qt::ISODate),
            QDate::fromString(node[QStringLiteral("to")].toString(), Qt::ISODate));
        date->setDisplayFormat(node[QStringLiteral("format")].toString());
        date->setCalendarPopup(Flag(node, "popup"));
        date->setAlignment(Qt::Alignment(Number(node, "align")));
        date->setDate(QDate::fromString(node[QStringLiteral("date")].toString(), Qt::ISODate));
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        // The range goes first: a new spin box runs from 0 to 99, so a value of 250 set before it
        // would be cut to 99.
        spin->setRange(Number(node, "from"), Number(node, "to"));
        spin->setAlignment(Qt::Alignment(Number(node, "align")));
        spin->setValue(Number(node, "value"));
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        plain->setReadOnly(Flag(node, "readOnly"));
        // "wrap" is a wrap mode number here, but a plain yes or no for labels and tables.
        plain->setWordWrapMode(QTextOption::WrapMode(Number(node, "wrap")));
        plain->setPlainText(Text(node));
    }
    // Not part of the chain above: text edits and item views are both scroll areas and need their
    // own branch as well as this one. The numbers are the horizontal bar, the vertical bar and the
    // size adjustment.
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(widget)) {
        const QJsonArray bars = node[QStringLiteral("bars")].toArray();
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(bars[0].toInt()));
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(bars[1].toInt()));
        scroll->setSizeAdjustPolicy(QAbstractScrollArea::SizeAdjustPolicy(bars[2].toInt()));
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        const QJsonArray selection = node[QStringLiteral("selection")].toArray();
        view->setSelectionMode(QAbstractItemView::SelectionMode(selection[0].toInt()));
        view->setSelectionBehavior(QAbstractItemView::SelectionBehavior(selection[1].toInt()));
        view->setAlternatingRowColors(Flag(node, "alternate"));
        view->setTabKeyNavigation(Flag(node, "tabKeys"));
        // Standard items are editable by default, so without this a double click would open an
        // editor in a cell.
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        SetModel(view, node[QStringLiteral("model")].toObject());
        if (auto *table = qobject_cast<QTableView *>(widget)) {
            table->setWordWrap(Flag(node, "wrap"));
            table->setShowGrid(Flag(node, "grid"));
            // In a table's node "across" and "down" are whole headers; inside its "model" the same
            // keys hold the header texts, and in a splitter "across" is the orientation.
            SetHeader(table->horizontalHeader(), node[QStringLiteral("across")].toObject());
            SetHeader(table->verticalHeader(), node[QStringLiteral("down")].toObject());
        }
        // Written just when the program's view had a current cell. The index comes from the model,
        // so this has to follow SetModel.
        if (node.contains(QStringLiteral("current"))) {
            const QJsonArray at = node[QStringLiteral("current")].toArray();
            view->setCurrentIndex(view->model()->index(at[0].toInt(), at[1].toInt()));
        }
    }

    // Gathers the children in the dump's order; BuildLayout finds the widgets of its items by
    // their index in this list.
    QList<QWidget *> children;
    auto *splitter = qobject_cast<QSplitter *>(widget);
    if (splitter)
        splitter->setOrientation(Flag(node, "across") ? Qt::Horizontal : Qt::Vertical);
    for (const QJsonValue &child : node[QStringLiteral("children")].toArray()) {
        children.append(Build(child.toObject(), widget));
        // Fixes the pane's position, which is the order OwnChildren reads back from a splitter.
        if (splitter)
            splitter->addWidget(children.last());
    }
    if (splitter) {
        splitter->setChildrenCollapsible(Flag(node, "collapsible"));
        QList<int> sizes;
        for (const QJsonValue &size : node[QStringLiteral("sizes")].toArray())
            sizes.append(size.toInt());
        // Sizes go to the panes by position, so they are given once the panes are all in.
        splitter->setSizes(sizes);
    }
    // The widget takes over the layout and those nested in it.
    if (node.contains(QStringLiteral("layout")))
        widget->setLayout(BuildLayout(node[QStringLiteral("layout")].toObject(), children));
    // Comes after the size limits, which bound it. Where a layout holds the widget, the layout
    // decides its final place.
    widget->setGeometry(Rect(node[QStringLiteral("place")]));
    // Hidden outright, so that it stays so when its window is shown; the others appear together
    // with their parent.
    if (Flag(node, "hidden"))
        widget->hide();
    if (Flag(node, "disabled"))
        widget->setEnabled(false);
    return widget;
}

// The program's main window and its child windows, from the dump.
class BareProgram : public QMainWindow {
public:
    // Sets up the main window and its menus. The child windows stay as parsed JSON until open()
    // builds them, so building their widgets is part of the time an opening takes.
    explicit BareProgram(const QJsonObject &dump)
        : windows_(dump[QStringLiteral("windows")].toObject())
        , changes_(dump[QStringLiteral("changes")].toObject())
        , area_(new QMdiArea(this))
    {
        const QJsonObject main = dump[QStringLiteral("main")].toObject();
        for (const QJsonValue &value : main[QStringLiteral("icon")].toArray()) {
            const QJsonArray pixels = value.toArray();
            const QByteArray bytes = QByteArray::fromBase64(pixels[2].toString().toLatin1());
            // This QImage borrows the bytes instead of copying them, hence the copy() below: the
            // buffer ends with this turn of the loop. Each pixel takes 4 bytes, so a 16 by 16
            // picture is 1024 bytes with no padding between rows.
            const QImage image(reinterpret_cast<const uchar *>(bytes.constData()), pixels[0].toInt(), pixels[1].toInt(),
                QImage::Format_ARGB32_Premultiplied);
            icon_.addPixmap(QPixmap::fromImage(image.copy()));
        }
        QApplication::setWindowIcon(icon_);
        setWindowTitle(main[QStringLiteral("title")].toString());
        setWindowIcon(icon_);
        area_->setBackground(QColor(main[QStringLiteral("ground")].toString()));
        // Without this option, activating a window while another is maximised would maximise the
        // new one too.
        area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setCentralWidget(area_);
        // File's items as the runner reaches them: 0 the input form, 2 the schedule, 3 the explorer.
        const std::map<int, QString> opens {
            {0, QStringLiteral("input")}, {2, QStringLiteral("schedule")}, {3, QStringLiteral("explorer")}};
        // Just the first menu's items open windows; the flag falls after one turn of the outer
        // loop.
        bool first = true;
        for (const QJsonValue &value : main[QStringLiteral("menus")].toArray()) {
            const QJsonObject menu = value.toObject();
            QMenu *shown = menuBar()->addMenu(menu[QStringLiteral("title")].toString());
            int index = 0;
            for (const QJsonValue &item : menu[QStringLiteral("items")].toArray()) {
                // A null stands for a separator. It takes up an index like any other item, so the
                // numbers in opens count separators too.
                QAction *action = item.isNull() ? shown->addSeparator() : shown->addAction(item.toString());
                if (const auto found = opens.find(index); first && found != opens.end())
                    connect(action, &QAction::triggered, this, [this, action, name = found->second] {
                        // The tick goes on when the window has really been opened, and the item is
                        // made checkable just for that time. The handler that open() ties to the
                        // frame's end takes both away again through marks_.
                        if (open(name)) {
                            action->setCheckable(true);
                            action->setChecked(true);
                            marks_[name] = action;
                        }
                    });
                ++index;
            }
            first = false;
        }
    }

    // The windows go before the marks they clear.
    ~BareProgram() override
    {
        // A frame that has been closed leaves a null pointer, and deleting null does nothing.
        // Leaving the frames to the base class would be too late: marks_ is gone by then, while
        // their destroyed handlers still use it. Those handlers do not touch shown_, so this loop
        // stays valid.
        for (const auto &[name, frame] : shown_)
            delete frame.data();
    }

private:
    // Opens the window by its name, or brings it forward when it is open; true when it opened.
    bool open(const QString &name)
    {
        // Looking up a new name adds a null pointer, which reads as "not open". A closed window
        // reads the same way, so opening it again builds it afresh.
        if (QMdiSubWindow *frame = shown_[name]) {
            if (area_->activeSubWindow() != frame) {
                frame->raise();
                area_->setActiveSubWindow(frame);
            }
            return false;
        }
        const QJsonObject window = windows_[name].toObject();
        QWidget *form = Build(window[QStringLiteral("form")].toObject(), nullptr);
        form->setWindowTitle(window[QStringLiteral("title")].toString());
        // The area puts the form, built without a parent, into a new frame and owns both from here
        // on.
        QMdiSubWindow *frame = area_->addSubWindow(form, Qt::WindowFlags(Number(window, "flags")));
        // Closing deletes the frame and the form in it. That clears the pointer in shown_ and sets
        // off the destroyed handler below.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowIcon(icon_);
        frame->setObjectName(window[QStringLiteral("name")].toString());
        frame->setFocusPolicy(Qt::ClickFocus);
        const QRect place = Rect(window[QStringLiteral("place")]);
        if (Flag(window, "fixed"))
            frame->setFixedSize(place.size());
        else
            frame->setMinimumSize(Size(window[QStringLiteral("least")]));
        frame->setGeometry(place);
        wire(name, form);
        // The output and budget windows are not opened from a menu, so they have no mark and the
        // lookup gives null.
        connect(frame, &QObject::destroyed, this, [this, name] {
            if (QAction *mark = marks_[name]) {
                mark->setChecked(false);
                mark->setCheckable(false);
            }
        });
        frame->show();
        frame->raise();
        area_->setActiveSubWindow(frame);
        // After the activation, which moves the focus itself. A window dumped without "focus" has
        // an empty path, which leads to the form, and the focus is then left where it is.
        if (QWidget *focus = AtPath(form, window[QStringLiteral("focus")].toArray()); focus && focus != form)
            focus->setFocus(Qt::OtherFocusReason);
        shown_[name] = frame;
        return true;
    }

    // Replays a list of [path, what, value] on an open window, in the list's order; a window that
    // is not open is left out. The paths start at the form inside the frame.
    void apply(const QString &window, const char *change)
    {
        QMdiSubWindow *frame = shown_[window];
        if (!frame)
            return;
        for (const QJsonValue &value : changes_[QLatin1String(change)].toArray()) {
            const QJsonArray c = value.toArray();
            if (QWidget *widget = AtPath(frame->widget(), c[0].toArray()))
                SetShown(widget, c[1].toString(), c[2]);
        }
    }

    // What the runner's clicks do in each window.
    void wire(const QString &name, QWidget *form)
    {
        // Finds the button by its object name at any depth. A form without it is passed over, so
        // the same wiring can be run on every window.
        const auto onClick = [&](const char *button, auto action) {
            if (auto *found = form->findChild<QAbstractButton *>(QLatin1String(button)))
                connect(found, &QAbstractButton::clicked, this, action);
        };
        onClick("chkLoadSampleData", [this] { apply(QStringLiteral("input"), "sample"); });
        // The first click opens the output window with the texts it was dumped with. While it
        // stays open, the next click applies "results", the one after it "resultsBack", and so on
        // in turn.
        onClick("cmdCalculate", [this] {
            apply(QStringLiteral("input"), "inputs");
            if (!shown_[QStringLiteral("output")]) {
                open(QStringLiteral("output"));
                return;
            }
            if (switchResults_) {
                apply(QStringLiteral("output"), secondResults_ ? "resultsBack" : "results");
                secondResults_ = !secondResults_;
            }
            open(QStringLiteral("output"));
        });
        onClick("cmdBudget", [this] { open(QStringLiteral("budget")); });
        // The name is captured by value because the handler outlives this call. The frame cannot
        // be null here, since the clicked button lives inside it, and its deletion waits until
        // control is back in the event loop.
        if (auto *close = form->findChild<QAbstractButton *>(QStringLiteral("cmdClose")))
            connect(close, &QAbstractButton::clicked, this, [this, name] { shown_[name]->close(); });
    }

    QJsonObject windows_, changes_;
    QMdiArea *area_;
    QIcon icon_;
    // The frames by window name. QPointer turns null when a frame is deleted, so there is nothing
    // to remove on closing.
    std::map<QString, QPointer<QMdiSubWindow>> shown_;
    // The menu items to untick when their window goes, by the same names.
    std::map<QString, QPointer<QAction>> marks_;
    // The program writes the same texts again when nothing changed, and the toolkit draws nothing
    // new for them; BARE_WINDOWS_SAME_RESULTS=1 does the same here.
    const bool switchResults_ = qEnvironmentVariableIntValue("BARE_WINDOWS_SAME_RESULTS") == 0;
    bool secondResults_ = false;
};

}  // namespace

// Reads the whole dump before the window exists, then shows the main window as large as the screen
// allows. Returns 1 when there is nothing to build from.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/bare_windows.json"));
    QJsonParseError error {};
    // A file that cannot be opened and one that is not valid JSON both end as an empty document,
    // so the one test below catches either.
    const QJsonDocument dump
        = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    if (!dump.isObject()) {
        std::fprintf(stderr, "bare_windows: no windows in %s\n", qPrintable(file.fileName()));
        return 1;
    }
    // Made after the application object and so destroyed before it, as Qt needs for widgets.
    BareProgram window(dump.object());
    // Covers the screen even where no window manager carries out the maximising.
    if (QScreen *screen = application.primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return application.exec();
}
