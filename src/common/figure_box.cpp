// The figure boxes of the added windows and their message lines.
#include "common/figure_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace quorvel {

namespace {

// The hint as it shows on the box: a see-through colour laid over the box's ground.
QColor Opaque(const QColor &colour, const QColor &ground)
{
    const double a = colour.alphaF();
    const auto mix = [a](double over, double under) { return over * a + under * (1 - a); };
    return QColor::fromRgbF(float(mix(colour.redF(), ground.redF())), float(mix(colour.greenF(), ground.greenF())),
        float(mix(colour.blueF(), ground.blueF())));
}

}  // namespace

FigureBox::FigureBox(QWidget *parent)
    : TextBox(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!writing_)
            emit userChanged();
    });
    keepHintReadable();
}

void FigureBox::showText(const QString &text)
{
    const bool outer = writing_;
    writing_ = true;
    TextBox::showText(text);
    writing_ = outer;
}

void FigureBox::enter()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void FigureBox::focusInEvent(QFocusEvent *event)
{
    TextBox::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:  // the click places the caret
    case Qt::PopupFocusReason:  // back from the box's own menu, whose Paste goes where the caret was
    case Qt::MenuBarFocusReason: break;
    default: selectAll(); break;
    }
}

void FigureBox::changeEvent(QEvent *event)
{
    TextBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepHintReadable();
}

// The toolkit draws the hint in a half-transparent text colour, about 4 : 1 on a white box: the
// inherited hint colour is kept where it reads, else moved towards black (white on a dark box).
void FigureBox::keepHintReadable()
{
    const QPalette inherited = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    // The box's own palette sets the hint alone: every other colour follows the desktop's.
    QPalette own;
    bool changed = false;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor ground = palette().color(group, QPalette::Base);
        const QColor hint = ReadableOn(Opaque(inherited.color(group, QPalette::PlaceholderText), ground), ground, 4.5);
        own.setColor(group, QPalette::PlaceholderText, hint);
        changed = changed || palette().color(group, QPalette::PlaceholderText) != hint;
    }
    if (changed)
        setPalette(own);
}

namespace {

// A message line for assistive tools: its message as its name, and the alert role while it holds
// a refusal.
class FieldMessageAccessible : public QAccessibleWidget {
public:
    explicit FieldMessageAccessible(FieldMessage *line)
        : QAccessibleWidget(line, QAccessible::StaticText)
    {
    }
    QAccessible::Role role() const override
    {
        return line()->isRefusal() ? QAccessible::AlertMessage : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && line()->accessibleName().isEmpty())
            return line()->text();
        return QAccessibleWidget::text(t);
    }

private:
    FieldMessage *line() const { return static_cast<FieldMessage *>(widget()); }
};

QAccessibleInterface *FieldMessageFactory(const QString &, QObject *object)
{
    if (auto *line = qobject_cast<FieldMessage *>(object))
        return new FieldMessageAccessible(line);
    return nullptr;
}

}  // namespace

FieldMessage::FieldMessage(FigureBox *box, QWidget *parent, int lines)
    : Label(QString(), parent)
    , box_(box)
    , lines_(std::max(1, lines))
{
    static const bool installed = [] {
        QAccessible::installFactory(FieldMessageFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface the toolkit built while this was still a plain label is dropped for its own.
    QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(this);
    if (existing && !dynamic_cast<FieldMessageAccessible *>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    setTextFormat(Qt::PlainText);  // a message may quote what was typed, markup included
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

QSize FieldMessage::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * kWidthInCharacters + margins.left() + margins.right(),
        fontMetrics().lineSpacing() * lines_ + margins.top() + margins.bottom()};
}

QSize FieldMessage::minimumSizeHint() const
{
    const int spare = fontMetrics().averageCharWidth() * (kWidthInCharacters - kNarrowestInCharacters);
    return sizeHint() - QSize(spare, 0);
}

void FieldMessage::showRefusal(const QString &message)
{
    present(message, !message.isEmpty());
}

void FieldMessage::showNote(const QString &note)
{
    present(note, false);
}

void FieldMessage::clearMessage()
{
    present(QString(), false);
}

void FieldMessage::present(const QString &text, bool refusal)
{
    const bool announce = refusal && (!refusal_ || text != this->text() || isHidden());
    refusal_ = refusal;
    setText(text);
    setToolTip(text);
    if (box_ && box_->accessibleDescription() != (refusal ? text : QString()))
        box_->setAccessibleDescription(refusal ? text : QString());
    if (announce) {
        // Shown anew: assistive tools hear each refusal as it comes.
        setVisible(false);
        setVisible(true);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    } else {
        setVisible(!text.isEmpty());
    }
}

// The message in its lines; the last one that fits ends in "..." when the message goes on.
void FieldMessage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = area.top();
    const int lines = std::max(1, area.height() / metrics.lineSpacing());
    for (int n = 0; n < lines; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(area.width());
        if (n == lines - 1 && line.textStart() + line.textLength() < text().size()) {
            const QString rest = text().mid(line.textStart()).simplified();
            painter.drawText(
                QPoint(area.left(), y + metrics.ascent()), metrics.elidedText(rest, Qt::ElideRight, area.width()));
            break;
        }
        painter.drawText(QPoint(area.left(), y + metrics.ascent()), text().mid(line.textStart(), line.textLength()));
        y += metrics.lineSpacing();
    }
    layout.endLayout();
}

}  // namespace quorvel
