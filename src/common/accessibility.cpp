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

QAccessibleInterface *OwnFactory(const QString &, QObject *object)
{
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
    static const bool installed = [] {
        QAccessible::installFactory(OwnFactory);
        return true;
    }();
    Q_UNUSED(installed);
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
