// Accessible names, keyboard links and tab chains of the windows.
#include "common/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QTabBar>

#include "common/form_controls.h"

namespace quorvel {

namespace {

const char *const kHeadingProperty = "quorvelAccessibleHeading";
const char *const kLinkProperty = "quorvelAccessibleLink";
const char *const kWindowProperty = "quorvelAccessibleWindow";
const char *const kListProperty = "quorvelAccessibleList";

// Drops single "&" access-key marks and turns "&&" into "&", as the toolkit shows the caption.
QString WithoutAccessKeys(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

const QWidget *HeadingOf(const QObject *label)
{
    return label->property(kHeadingProperty).value<QPointer<QWidget>>().data();
}

// A label known to assistive tools by its heading (its text is the description) or as a link.
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QLabel *label, bool link)
        : QAccessibleWidget(label, link ? QAccessible::Link : QAccessible::StaticText)
        , link_(link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QLabel *label = static_cast<const QLabel *>(widget());
        const QWidget *heading = HeadingOf(label);
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return heading ? CaptionOf(heading) : CaptionOf(label);
        if (t == QAccessible::Description && heading && label->accessibleDescription().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (link_)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (!link_ || name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (auto *label = qobject_cast<Label *>(widget()); label && label->isEnabled())
            emit label->clicked();
    }

private:
    bool link_;
};

// A list known to assistive tools by its caption, with its entry as its value. On Linux the
// toolkit names a list by its text and leaves the caption to a relation, so a screen reader hears
// "20 Years" for the loan length. The children stay the toolkit's: the entries, then the edit
// field of a list that has one. A list without an edit field shows its entry as its read-only text
// as well, where screen readers look for the value of such a list.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return list()->isEditable() ? nullptr : static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(t);
    }

    int childCount() const override { return list()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; child && i < childCount(); ++i)
            if (QAccessibleInterface *own = this->child(i); own && own->object() == child->object())
                return i;
        return -1;
    }

    // Opening and closing the entries, as the toolkit's own list does.
    QStringList actionNames() const override
    {
        return QStringList {showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The read-only text of a list without an edit field: its entry, with no caret or selection.
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = list()->currentText();
        if (endOffset < 0 || endOffset > shown.size())
            endOffset = int(shown.size());
        return startOffset < 0 || startOffset >= endOffset ? QString()
                                                           : shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

// An interface that answers as the toolkit's interface for the same thing does, asked in turn,
// for a subclass to differ where it needs to.
class ToolkitAnswers : public QAccessibleInterface {
public:
    // The toolkit's interface, or none once it is gone.
    virtual QAccessibleInterface *toolkit() const = 0;

    bool isValid() const override { return toolkit() && toolkit()->isValid(); }
    QWindow *window() const override { return toolkit() ? toolkit()->window() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return toolkit() ? toolkit()->relations(match) : QList<QPair<QAccessibleInterface *, QAccessible::Relation>> {};
    }
    int childCount() const override { return toolkit() ? toolkit()->childCount() : 0; }
    QString text(QAccessible::Text t) const override { return toolkit() ? toolkit()->text(t) : QString(); }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (toolkit())
            toolkit()->setText(t, text);
    }
    QRect rect() const override { return toolkit() ? toolkit()->rect() : QRect(); }
    QAccessible::Role role() const override { return toolkit() ? toolkit()->role() : QAccessible::NoRole; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return toolkit() ? toolkit()->interface_cast(type) : nullptr;
    }
};

// A table, list or tab bar as the toolkit presents it, but for the "focused" state of its cells or
// tabs: the toolkit reports its current cell or tab focused whatever control has the keyboard, so
// a screen reader that asks hears a table's chosen cell, a list's row and a page tab focused
// together with the control that really is. Here an item is focused only while its widget has the
// keyboard focus. Everything else is the toolkit's own interface, asked and answered in turn; the
// items are stood in for by position (a cell, a row, a tab), so that asking for the same one twice
// gives the same object, until the table's model changes.
class KeyboardFocusAccessible : public ToolkitAnswers, public QAccessibleTableInterface {
public:
    KeyboardFocusAccessible(QWidget *widget, QAccessibleInterface *toolkit)
        : widget_(widget)
        , toolkitId_(QAccessible::uniqueId(toolkit))
    {
    }
    ~KeyboardFocusAccessible() override { forgetItems(); }

    QAccessibleInterface *toolkit() const override { return QAccessible::accessibleInterface(toolkitId_); }
    bool hasKeyboard() const { return widget_ && widget_->hasFocus(); }

    // The item at that position, as this interface stands in for it; a child that is a widget of
    // its own (a tab bar's scroll buttons) is left as it is.
    QAccessibleInterface *item(int index) const;

    // The stand-in of one of the toolkit's children, found by its position.
    QAccessibleInterface *standIn(QAccessibleInterface *child) const
    {
        QAccessibleInterface *own = toolkit();
        if (!child || !own || child->object())
            return child;
        int index = own->indexOfChild(child);
        for (int i = 0; index < 0 && i < own->childCount(); ++i)
            if (own->child(i) == child)
                index = i;
        return index < 0 ? child : item(index);
    }

    bool isValid() const override { return widget_ && toolkit() && toolkit()->isValid(); }
    QObject *object() const override { return widget_; }
    QAccessibleInterface *focusChild() const override { return toolkit() ? standIn(toolkit()->focusChild()) : nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return toolkit() ? standIn(toolkit()->childAt(x, y)) : nullptr;
    }
    QAccessibleInterface *parent() const override { return toolkit() ? toolkit()->parent() : nullptr; }
    QAccessibleInterface *child(int index) const override { return item(index); }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessible::State state() const override { return toolkit() ? toolkit()->state() : QAccessible::State(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        QAccessibleInterface *own = toolkit();
        if (!own)
            return nullptr;
        if (type == QAccessible::TableInterface)
            return own->tableInterface() ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
        return own->interface_cast(type);
    }

    // The table's questions go to the toolkit's table; the cells it answers with are stood in for.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return table() ? standIn(table()->cellAt(row, column)) : nullptr;
    }
    QAccessibleInterface *caption() const override { return table() ? table()->caption() : nullptr; }
    QAccessibleInterface *summary() const override { return table() ? table()->summary() : nullptr; }
    QString columnDescription(int column) const override
    {
        return table() ? table()->columnDescription(column) : QString();
    }
    QString rowDescription(int row) const override { return table() ? table()->rowDescription(row) : QString(); }
    int columnCount() const override { return table() ? table()->columnCount() : 0; }
    int rowCount() const override { return table() ? table()->rowCount() : 0; }
    int selectedCellCount() const override { return table() ? table()->selectedCellCount() : 0; }
    int selectedColumnCount() const override { return table() ? table()->selectedColumnCount() : 0; }
    int selectedRowCount() const override { return table() ? table()->selectedRowCount() : 0; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells = table() ? table()->selectedCells() : QList<QAccessibleInterface *> {};
        for (QAccessibleInterface *&cell : cells)
            cell = standIn(cell);
        return cells;
    }
    QList<int> selectedColumns() const override { return table() ? table()->selectedColumns() : QList<int> {}; }
    QList<int> selectedRows() const override { return table() ? table()->selectedRows() : QList<int> {}; }
    bool isColumnSelected(int column) const override { return table() && table()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return table() && table()->isRowSelected(row); }
    bool selectRow(int row) override { return table() && table()->selectRow(row); }
    bool selectColumn(int column) override { return table() && table()->selectColumn(column); }
    bool unselectRow(int row) override { return table() && table()->unselectRow(row); }
    bool unselectColumn(int column) override { return table() && table()->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        if (table())
            table()->modelChange(event);
        forgetItems();  // the positions now hold other cells
    }

private:
    QAccessibleTableInterface *table() const { return toolkit() ? toolkit()->tableInterface() : nullptr; }
    void forgetItems()
    {
        const QHash<int, QAccessible::Id> items = std::exchange(items_, {});
        for (QAccessible::Id id : items)
            QAccessible::deleteAccessibleInterface(id);
    }

    QPointer<QWidget> widget_;
    QAccessible::Id toolkitId_;
    mutable QHash<int, QAccessible::Id> items_;
};

// A cell, row or tab at one position of a KeyboardFocusAccessible: the toolkit's item there, focused
// only while the widget has the keyboard.
class KeyboardFocusItem : public ToolkitAnswers {
public:
    KeyboardFocusItem(const KeyboardFocusAccessible *owner, int index)
        : owner_(owner)
        , index_(index)
    {
    }

    int index() const { return index_; }
    const KeyboardFocusAccessible *owner() const { return owner_; }

    QObject *object() const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return toolkit() ? toolkit()->childAt(x, y) : nullptr;
    }
    QAccessibleInterface *parent() const override { return const_cast<KeyboardFocusAccessible *>(owner_); }
    QAccessibleInterface *child(int index) const override { return toolkit() ? toolkit()->child(index) : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return toolkit() ? toolkit()->indexOfChild(child) : -1;
    }
    QAccessible::State state() const override
    {
        if (!toolkit()) {
            QAccessible::State gone;
            gone.invalid = true;
            return gone;
        }
        QAccessible::State state = toolkit()->state();
        if (!owner_->hasKeyboard())
            state.focused = false;
        return state;
    }

    QAccessibleInterface *toolkit() const override
    {
        QAccessibleInterface *table = owner_->toolkit();
        return table ? table->child(index_) : nullptr;
    }

private:
    const KeyboardFocusAccessible *owner_;
    int index_;
};

QAccessibleInterface *KeyboardFocusAccessible::item(int index) const
{
    QAccessibleInterface *own = toolkit();
    QAccessibleInterface *child = own && index >= 0 && index < own->childCount() ? own->child(index) : nullptr;
    if (!child || child->object())
        return child;
    if (QAccessibleInterface *known = QAccessible::accessibleInterface(items_.value(index)))
        return known;
    auto *standIn = new KeyboardFocusItem(this, index);
    items_.insert(index, QAccessible::registerAccessibleInterface(standIn));
    return standIn;
}

int KeyboardFocusAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (auto *item = dynamic_cast<const KeyboardFocusItem *>(child); item && item->owner() == this)
        return item->index();
    return toolkit() && child ? toolkit()->indexOfChild(child) : -1;
}

// While set, the program's factory answers nothing, so that the toolkit's own interface is built.
bool askingTheToolkit = false;

QAccessibleInterface *OwnFactory(const QString &, QObject *object)
{
    if (askingTheToolkit)
        return nullptr;
    if (qobject_cast<QAbstractItemView *>(object) || qobject_cast<QTabBar *>(object)) {
        // The toolkit's interface is built by asking again with this factory silent. The toolkit
        // keeps it beside this one for the same widget (the later one answers) and deletes both
        // when the widget goes.
        askingTheToolkit = true;
        QAccessibleInterface *toolkit = QAccessible::queryAccessibleInterface(object);
        askingTheToolkit = false;
        return toolkit ? new KeyboardFocusAccessible(static_cast<QWidget *>(object), toolkit) : nullptr;
    }
    if (object->property(kWindowProperty).toBool() && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (auto *list = qobject_cast<QComboBox *>(object); list && list->property(kListProperty).toBool())
        return new ListAccessible(list);
    auto *label = qobject_cast<QLabel *>(object);
    if (!label)
        return nullptr;
    const bool link = label->property(kLinkProperty).toBool();
    if (!link && !HeadingOf(label))
        return nullptr;
    return new LabelAccessible(label, link);
}

// Installs the program's factory (labels with a heading or a link, windows that are no dialogs)
// once, and drops an interface the toolkit built before the widget was marked, so the next
// question builds the widget's own. The toolkit keeps one interface for each class a widget was
// asked about as, while it was being built, and dropping one forgets them all but deletes only
// the one: a widget marked here must have been asked about as its own class only (Label is).
void UseOwnFactory(QWidget *widget)
{
    UseProgramAccessibleInterfaces();
    QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(widget);
    if (existing && !dynamic_cast<LabelAccessible *>(existing) && !dynamic_cast<ListAccessible *>(existing)
        && existing->role() != QAccessible::Window)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

// Space on a focused link label runs its click; the focus is drawn as a dotted frame over it.
class KeyboardLink : public QObject {
public:
    explicit KeyboardLink(Label *label)
        : QObject(label)
        , label_(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != label_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && label_->isEnabled()) {
                emit label_->clicked();
                return true;
            }
            return false;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: label_->update(); return false;
        case QEvent::Paint: {
            if (painting_ || !label_->hasFocus())
                return false;
            painting_ = true;
            QCoreApplication::sendEvent(label_, event);  // the label's own drawing first
            painting_ = false;
            // A dotted frame in the text's colour: the style's own focus frame is too faint on the
            // coloured grounds of these windows.
            QPainter painter(label_);
            painter.setPen(QPen(label_->palette().color(QPalette::WindowText), 1, Qt::DotLine));
            painter.drawRect(label_->rect().adjusted(0, 0, -1, -1));
            return true;
        }
        default: return false;
        }
    }

private:
    Label *label_;
    bool painting_ = false;
};

class EnterCommand : public QObject {
public:
    EnterCommand(QWidget *control, std::function<void()> command)
        : QObject(control)
        , control_(control)
        , command_(std::move(command))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != control_ || event->type() != QEvent::KeyPress || !control_->isEnabled())
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        command_();
        return true;
    }

private:
    QWidget *control_;
    std::function<void()> command_;
};

}  // namespace

void UseProgramAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(OwnFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString CaptionOf(const QWidget *captioned)
{
    if (auto *label = qobject_cast<const QLabel *>(captioned))
        return label->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(captioned))
        return WithoutAccessKeys(frame->title());
    if (auto *button = qobject_cast<const QAbstractButton *>(captioned))
        return WithoutAccessKeys(button->text());
    return QString();
}

void NameAfterCaptions(std::initializer_list<std::pair<QWidget *, QWidget *>> pairs)
{
    for (const auto &[control, caption] : pairs) {
        control->setAccessibleName(CaptionOf(caption));
        // A list's edit field stays unnamed: it is part of the list, read as the list's value.
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            list->setProperty(kListProperty, true);
            UseOwnFactory(list);
        }
        // The toolkit looks for a control's labels among its siblings only. A caption without "&"
        // gives the buddy no access key.
        auto *label = qobject_cast<QLabel *>(caption);
        if (label && label->parentWidget() == control->parentWidget() && !label->text().contains(QLatin1Char('&')))
            label->setBuddy(control);
    }
}

void NameAfterHeading(QLabel *result, const QWidget *heading)
{
    result->setProperty(kHeadingProperty, QVariant::fromValue(QPointer<QWidget>(const_cast<QWidget *>(heading))));
    UseOwnFactory(result);
}

void MakeKeyboardLink(Label *label)
{
    label->setFocusPolicy(Qt::TabFocus);
    label->setProperty(kLinkProperty, true);
    new KeyboardLink(label);
    UseOwnFactory(label);
}

void AnnounceAsWindow(QWidget *window)
{
    window->setProperty(kWindowProperty, true);
    UseOwnFactory(window);
}

void RunOnEnter(QWidget *control, std::function<void()> command)
{
    new EnterCommand(control, std::move(command));
}

void SetTabChain(const QList<QWidget *> &controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

}  // namespace quorvel
