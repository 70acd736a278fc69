// The program's controls.
#include "common/form_controls.h"

#include <QAbstractItemView>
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

// A grey-toned text colour for disabled controls on the given ground: it still looks dimmed, but
// keeps a contrast of at least 3.5 : 1, moving from the ground towards black (or white on a dark ground).
QColor ReadableDisabledText(const QColor &ground)
{
    const double groundLight = Luminance(ground);
    const bool dark = groundLight < 0.18;
    const QColor end = dark ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor text = QColor::fromRgbF(float(ground.redF() + (end.redF() - ground.redF()) * t),
            float(ground.greenF() + (end.greenF() - ground.greenF()) * t),
            float(ground.blueF() + (end.blueF() - ground.blueF()) * t));
        const double textLight = Luminance(text);
        const double contrast = (std::max(textLight, groundLight) + 0.05) / (std::min(textLight, groundLight) + 0.05);
        if (contrast >= 3.5)
            return text;
    }
    return end;
}

}  // namespace

void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // Disabled text on the coloured grounds stays readable.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ReadableDisabledText(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    // Only the enabled look: a disabled control, or one in a disabled frame, keeps the toolkit's
    // greyed text, so the user sees that it cannot be used.
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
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

Label::Label(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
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
