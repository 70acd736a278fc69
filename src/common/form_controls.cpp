// The program's controls.
#include "common/form_controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "common/accessibility.h"
#include "common/frame_painting.h"

namespace quorvel {

namespace {

bool isWindowKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

}  // namespace

QString IndexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

Label *AddLabel(QWidget *parent, const QString &name, const QString &text, QRect place, Qt::Alignment align)
{
    auto *label = AddControl<Label>(parent, name, place, text);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

QColor BgrColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QFont DesignFont(const QString &family, qreal points, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont WindowFont(bool bold, bool italic, bool underline)
{
    return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, bold, italic, underline);
}

void SetFrameContentsFont(QWidget *area, const QFont &font)
{
    for (QWidget *control : area->findChildren<QWidget *>())
        if (!qobject_cast<Frame *>(control) && !control->testAttribute(Qt::WA_SetFont))
            control->setFont(font);
}

namespace {

double Luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

}  // namespace

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor &text, const QColor &ground, double needed)
{
    if (Contrast(text, ground) >= needed)
        return text;
    const QColor end = Luminance(ground) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor moved = QColor::fromRgbF(float(text.redF() + (end.redF() - text.redF()) * t),
            float(text.greenF() + (end.greenF() - text.greenF()) * t),
            float(text.blueF() + (end.blueF() - text.blueF()) * t));
        if (Contrast(moved, ground) >= needed)
            return moved;
    }
    return end;
}

namespace {

// A grey-toned text colour for disabled controls on the given ground: it still looks dimmed, but
// keeps a contrast of at least 3.5 : 1, moving from the ground towards black (or white on a dark ground).
QColor ReadableDisabledText(const QColor &ground)
{
    return ReadableOn(ground, ground, 3.5);
}

bool IsTextBox(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget)
        || qobject_cast<const QComboBox *>(widget);
}

}  // namespace

void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // The text drawn on the ground goes with it: the desktop's text colour where it reads there, a
    // readable one where it does not (light text of a dark desktop theme on a light design ground).
    const QPalette desktop = QApplication::palette(widget);
    const QColor black(Qt::black), white(Qt::white);
    const QColor plain = Contrast(black, colour) >= Contrast(white, colour) ? black : white;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = desktop.color(group, QPalette::WindowText);
        palette.setColor(group, QPalette::WindowText, Contrast(text, colour) >= 4.5 ? text : plain);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ReadableDisabledText(colour));
    // Disabled boxes and buttons on the coloured grounds stay readable on their own grounds too.
    for (const auto &[role, ground] :
        {std::pair(QPalette::Text, QPalette::Base), std::pair(QPalette::ButtonText, QPalette::Button)}) {
        const QColor own = palette.color(QPalette::Disabled, ground);
        const QColor dimmed = ReadableDisabledText(colour);
        palette.setColor(QPalette::Disabled, role, Contrast(dimmed, own) >= 3 ? dimmed : ReadableDisabledText(own));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    // Only the enabled look: a disabled control, or one in a disabled frame, keeps the toolkit's
    // greyed text, so the user sees that it cannot be used.
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (IsTextBox(widget)) {
            // A box's design colour is drawn on the design's white box.
            palette.setColor(group, QPalette::Text, colour);
            palette.setColor(group, QPalette::Base, Qt::white);
        } else {
            // On a design ground the design colour stays; on the desktop's ground it is made to read.
            const QWidget *filled = widget;
            while (filled->parentWidget() && !filled->autoFillBackground() && !filled->isWindow())
                filled = filled->parentWidget();
            const QColor ground = filled->palette().color(group, QPalette::Window);
            const bool designGround = filled->autoFillBackground()
                && ground != QApplication::palette(filled).color(group, QPalette::Window);
            palette.setColor(group, QPalette::WindowText, designGround ? colour : ReadableOn(colour, ground, 4.5));
        }
    }
    widget->setPalette(palette);
}

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    // textEdited comes with every change the user makes; a text the program or an assistive tool
    // writes into the emptied box is the box's text from then on.
    connect(this, &QLineEdit::textEdited, this, [this] { emptiedOnEntry_ = false; });
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        if (!now.isEmpty())
            emptiedOnEntry_ = false;
    });
}

void TextBox::emptyOnEntry()
{
    const QString before = text();
    clear();
    // Entered again while still empty and unchanged: the text to give back stays the earlier one.
    if (!before.isEmpty()) {
        textBeforeEntry_ = before;
        emptiedOnEntry_ = true;
    }
}

bool TextBox::takeBackUnchangedText()
{
    if (!std::exchange(emptiedOnEntry_, false) || !text().isEmpty())
        return false;
    setText(textBeforeEntry_);
    return true;
}

void TextBox::showText(const QString &text)
{
    setText(text);
    setCursorPosition(0);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    lastFocusReason_ = event->reason();
    QLineEdit::focusInEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (isEnabled())
        emit clicked();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(event->key());
    if (isWindowKey(event->key())) {
        event->ignore();  // the window's default or cancel button takes it
        return;
    }
    QLineEdit::keyPressEvent(event);
}

MultiLineTextBox::MultiLineTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void MultiLineTextBox::setReadOnlyText(bool readOnly)
{
    setReadOnly(readOnly);
    if (readOnly)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly() && isWindowKey(event->key())) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    emit clicked();
}

void MultiLineTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

EditableList::EditableList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    // Qt completes typed text to a matching entry; a typed text must stay as typed.
    setCompleter(nullptr);
    // A typed text, even one that reads like an entry, leaves no entry chosen until one is chosen.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QComboBox::activated, this, [this] { typed_ = false; });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { typed_ = false; });
    connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this, &EditableList::entrySelected);
}

void EditableList::showPopup()
{
    // The list opens on the chosen entry: that selection is the toolkit's, no choice.
    openingPopup_ = true;
    QComboBox::showPopup();
    openingPopup_ = false;
}

void EditableList::entrySelected()
{
    if (openingPopup_ || view()->isVisible())
        return;
    const QModelIndexList selected = view()->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const int index = selected.first().row();
    chooseEntry(index);
    emit activated(index);
    emit textActivated(itemText(index));
}

int EditableList::listIndex() const
{
    const int index = currentIndex();
    if (typed_ || index < 0 || itemText(index) != currentText())
        return -1;
    return index;
}

void EditableList::chooseEntry(int index)
{
    setCurrentIndex(index);
    setEditText(itemText(index));
    typed_ = false;
}

void EditableList::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(event->key());
    if (isWindowKey(event->key()) && !view()->isVisible()) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void FitOnOneLine(QLabel *label)
{
    label->setWordWrap(false);
    QFont font = label->font();
    const qreal designSize = font.pointSizeF();
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width() && font.pointSizeF() > designSize * 0.8)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

// The text is set once the label is built: a text set while only its QLabel part exists gives the
// toolkit's accessibility cache an entry for that part as well, which outlives the label once its
// own entry is replaced (NameAfterHeading, MakeKeyboardLink).
Label::Label(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setText(text);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

CommandButton::CommandButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void CommandButton::cancelPressUnderWay()
{
    pressCancelled_ = true;
}

void CommandButton::mousePressEvent(QMouseEvent *event)
{
    if (std::exchange(pressCancelled_, false)) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!icon().isNull() || option.fontMetrics.boundingRect(area, flags, option.text).width() <= area.width()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The style draws the button without its caption, then the caption goes in wrapped.
    const QString caption = option.text;
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(area, flags | Qt::TextWordWrap, palette(), isEnabled(), caption, QPalette::ButtonText);
}

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(parent)
{
    setCaption(caption);
}

void Frame::setCaption(const QString &caption)
{
    setTitle(caption);
    setAccessibleName(CaptionOf(this));
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintFrame(painter, *this);
}

LineShape::LineShape(QPoint from, QPoint to, const QColor &colour, int width, QWidget *parent)
    : QWidget(parent)
    , from_(from)
    , to_(to)
    , colour_(colour)
    , width_(width)
{
    const QRect bounds = QRect(from, to).normalized().adjusted(-width, -width, width, width);
    setGeometry(bounds);
    from_ -= bounds.topLeft();
    to_ -= bounds.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_));
    painter.drawLine(from_, to_);
}

RectShape::RectShape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

OptionGroup::OptionGroup(QObject *parent)
    : QObject(parent)
{
    group_.setExclusive(true);
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit selected(id);
    });
}

void OptionGroup::add(QRadioButton *option, int id)
{
    group_.addButton(option, id);
}

QRadioButton *OptionGroup::option(int id) const
{
    return qobject_cast<QRadioButton *>(group_.button(id));
}

void OptionGroup::select(int id)
{
    if (QRadioButton *button = option(id))
        button->setChecked(true);
}

int OptionGroup::selectedId() const
{
    return group_.checkedId();
}

}  // namespace quorvel
