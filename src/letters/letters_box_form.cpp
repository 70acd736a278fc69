// The letters box window: its controls, where each event goes, and the drawing of the view.
#include "letters/letters_box_form.h"

#include <QMdiSubWindow>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "common/accessibility.h"
#include "common/error_messages.h"
#include "common/pictures.h"
#include "common/twips.h"
#include "common/window_host.h"

namespace quorvel {

using namespace modLettersFromTheBox;

namespace {

constexpr qreal kLettersPoints = 15.75;
constexpr qreal kCodeBoxPoints = 18;

// Left edge of position i's box, button and marks inside the frame.
int PositionLeft(int i)
{
    // In twips: position 0 starts at 1320 and position 7 at 1320 + 4200 = 5520. The boxes are 495
    // wide, which leaves 105 between neighbours, and the last one ends at 6015, just before the
    // unlock button at 6120.
    return 1320 + 600 * i;
}

QLabel *addPicture(QWidget *parent, const QString &name, const QString &picture, QRect place)
{
    auto *image = AddControl<QLabel>(parent, name, place);
    image->setPixmap(PicturePixmap(picture, place.size()));
    // A picture takes no clicks of its own; they go on to the widget it lies in.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

// A disabled text box keeps its white ground and shows its text in grey, still readable.
void KeepReadableWhenDisabled(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    // palette() gave a copy, so the two changed colours count only once it is set back. The other
    // colours stay as they were.
    box->setPalette(palette);
}

void setShown(QWidget *control, bool visible, bool enabled)
{
    control->setVisible(visible);
    control->setEnabled(enabled);
}

}  // namespace

GraphicalButton::GraphicalButton(const QString &text, QWidget *parent)
    : CommandButton(text, parent)
{
}

// Draws the whole button in place of the base class: the bevel, the picture, the caption and, with
// the focus, its frame. The order matters, because each step paints over the one before.
void GraphicalButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The bevel element draws the button's ground and border without its label, leaving the
    // picture and caption to be placed below.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect inside = rect().adjusted(4, 4, -4, -4);
    const int captionHeight = fontMetrics().height();
    // The caption takes one text line at the bottom and the picture gets the rest. In a button 100
    // pixels high with a 16 pixel font, the inside runs from 4 to 95, the picture from 4 to 79 and
    // the caption from 80 to 95. The + 1 is needed because QRect::bottom() is the last row inside
    // the rectangle.
    const QRect pictureArea(inside.left(), inside.top(), inside.width(), inside.height() - captionHeight);
    const QRect captionArea(inside.left(), pictureArea.bottom() + 1, inside.width(), captionHeight);
    icon().paint(&painter, pictureArea, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemText(
        captionArea, Qt::AlignCenter | Qt::TextSingleLine, palette(), isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = captionArea.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Builds the controls, connects their events and draws box_, which at this point is still the
// default design view. Among siblings a widget created later lies above the earlier ones, so the
// order of creation decides what covers what. The puzzle itself starts in formLoad.
frmCodeBox::frmCodeBox(WindowHost &home)
    : home_(home)
{
    setObjectName(QStringLiteral("frmCodeBox"));
    setWindowTitle(QStringLiteral("Keep it safe..."));
    setClientSizeTwips(12000, 7110);
    setFont(WindowFont());

    // The frame line lies beneath the letters text it surrounds.
    Shape1 = AddControl<RectShape>(this, QStringLiteral("Shape1"), TwipsRect(240, 120, 11295, 3975));

    txtLetters = AddControl<MultiLineTextBox>(this, QStringLiteral("txtLetters"), TwipsRect(360, 240, 11055, 3615));
    txtLetters->setReadOnlyText(true);
    txtLetters->setFont(DesignFont(StoryFontName, kLettersPoints));
    KeepReadableWhenDisabled(txtLetters);

    Frame1 = AddControl<Frame>(this, QStringLiteral("Frame1"), TwipsRect(1560, 4320, 8055, 2175), QString());
    SetBackground(Frame1, Qt::white);

    // The paw is a picture: it lies beneath the unlock button where the two overlap.
    imgPaw = addPicture(Frame1, QStringLiteral("imgPaw"), QStringLiteral("paw"), TwipsRect(6960, 960, 900, 900));
    for (int i = 0; i < CodePositionCount; ++i) {
        const int left = PositionLeft(i);
        // The view's position i, the arrays' element i and the index in the control's name are the
        // same number, so redraw and the handlers need no table between them.
        auto *box = AddControl<TextBox>(Frame1, QStringLiteral("txtCODE(%1)").arg(i), TwipsRect(left, 240, 495, 540));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(DesignFont(StoryFontName, kCodeBoxPoints));
        KeepReadableWhenDisabled(box);
        txtCODE[i] = box;

        auto *button = AddControl<CommandButton>(
            Frame1, QStringLiteral("cmdCODE(%1)").arg(i), TwipsRect(left, 840, 495, 495), QString::number(i + 1));
        button->setFont(DesignFont(StoryFontName, kLettersPoints));
        cmdCODE[i] = button;

        // Tick and cross share one rectangle. ShowMark makes exactly one of them visible and
        // HideAllMarks neither, so after opening they do not cover each other.
        const QRect mark = TwipsRect(left, 1440, 480, 480);
        imgCODE_YES[i] = addPicture(Frame1, QStringLiteral("imgCODE_YES(%1)").arg(i), QStringLiteral("tick"), mark);
        imgCODE_NO[i] = addPicture(Frame1, QStringLiteral("imgCODE_NO(%1)").arg(i), QStringLiteral("cross"), mark);
    }

    cmdReadLetters = AddControl<GraphicalButton>(
        Frame1, QStringLiteral("cmdReadLetters"), TwipsRect(6120, 240, 1095, 1095), QStringLiteral("unlocked..."));
    cmdReadLetters->setIcon(QIcon(PicturePixmap(QStringLiteral("padlock"), TwipsSize(720, 720))));

    OKButton = AddControl<CommandButton>(
        this, QStringLiteral("OKButton"), TwipsRect(10680, 6480, 1215, 375), QStringLiteral("OK"));

    // Tab goes from the letters text to each box and its button, then on to the next position.
    QList<QWidget *> order {txtLetters};
    for (int i = 0; i < CodePositionCount; ++i)
        order << txtCODE[i] << cmdCODE[i];
    order << cmdReadLetters << OKButton;
    // The list names every position, hidden ones included, so the chain does not have to be
    // rebuilt as boxes and buttons appear.
    SetTabChain(order);

    // Nothing on screen names the boxes and marks: screen readers hear their place in the word.
    txtLetters->setAccessibleName(QStringLiteral("Letters"));
    imgPaw->setAccessibleName(QStringLiteral("Paw print"));
    for (int i = 0; i < CodePositionCount; ++i) {
        const QString place = QString::number(i + 1);
        txtCODE[i]->setAccessibleName(QStringLiteral("Letter %1 of the code word").arg(place));
        cmdCODE[i]->setAccessibleDescription(QStringLiteral("Position %1").arg(place));
        imgCODE_YES[i]->setAccessibleName(QStringLiteral("Letter %1 is right").arg(place));
        imgCODE_NO[i]->setAccessibleName(QStringLiteral("Letter %1 is wrong").arg(place));
    }

    for (int i = 0; i < CodePositionCount; ++i) {
        TextBox *box = txtCODE[i];
        // The view keeps what the user puts in, typed or through an on-screen keyboard or dictation,
        // so every operation sees the boxes as they stand.
        connect(box, &QLineEdit::textChanged, this,
            [this, i](const QString &text) { box_.view.positions[static_cast<std::size_t>(i)].boxText = text; });
        // The index is captured by value, so each connection keeps its own position after the loop
        // has moved on.
        connect(box, &TextBox::clicked, this, [this, i] { txtCODE_Click(i); });
        connect(box, &TextBox::lostFocus, this, [this, i] { txtCODE_LostFocus(i); });
        connect(cmdCODE[i], &QPushButton::clicked, this, [this, i] { cmdCODE_Click(i); });
    }
    connect(cmdReadLetters, &QPushButton::clicked, this, &frmCodeBox::cmdReadLetters_Click);
    connect(txtLetters, &MultiLineTextBox::doubleClicked, this, &frmCodeBox::txtLetters_DblClick);
    // Gives the keyboard the same action as the double-click.
    RunOnEnter(txtLetters, [this] { txtLetters_DblClick(); });
    connect(OKButton, &QPushButton::clicked, this, &frmCodeBox::OKButton_Click);

    redraw();  // the window's design
}

template <typename Operation> void frmCodeBox::run(Operation &&operation)
{
    // An error in the operation is reported inside guarded, and the redraw follows all the same,
    // so the window shows the view as far as the operation got.
    guarded(home_.context().messages, StandardErrorForm(), std::forward<Operation>(operation));
    redraw();
}

void frmCodeBox::formLoad()
{
    moveToTwips(2760, 3750);
    // Opening replaces the whole of box_, and the redraw in run then brings every control into
    // line with it.
    run([&] { OpenLettersBox(box_); });
}

void frmCodeBox::cmdCODE_Click(int index)
{
    // Has to happen before run, whose redraw compares this record with the view's text. Without
    // the reset, choosing the same letter twice would leave the text scrolled where it was.
    drawnLettersText_.reset();  // a letter shown again starts from its top
    run([&] { CheckCodePosition(box_, index, home_.context().messages); });
}

void frmCodeBox::cmdReadLetters_Click()
{
    run([&] { UnlockLetters(box_, home_.context().messages); });
}

void frmCodeBox::txtCODE_Click(int index)
{
    run([&] { ClearCodePosition(box_, index); });
}

void frmCodeBox::txtCODE_LostFocus(int index)
{
    run([&] { UpperCaseCodePosition(box_, index); });
}

void frmCodeBox::txtLetters_DblClick()
{
    run([&] { UsePlainLettersFont(box_); });
}

void frmCodeBox::OKButton_Click()
{
    AppContext &context = home_.context();
    run([&] {
        // The window is hidden directly, because redraw does not look at windowVisible and comes
        // only after the operation, too late for the closing message. A form without a sub-window
        // has nothing to hide.
        QuitFromLettersBox(box_, context.messages, context.platform, [this] {
            if (QMdiSubWindow *window = subWindow())
                window->hide();
        });
    });
}

void frmCodeBox::closeSteps()
{
    // Calls guarded itself instead of run, since a closing window needs no redraw.
    guarded(home_.context().messages, StandardErrorForm(), [&] { ResetLettersBox(box_); });
}

// Copies the view into the controls and decides nothing itself, so it can run after any operation,
// whether or not something changed. A new field of the view shows on screen only once it is copied
// here.
void frmCodeBox::redraw()
{
    const LettersBoxView &view = box_.view;
    for (int i = 0; i < CodePositionCount; ++i) {
        const CodePosition &position = view.positions[static_cast<std::size_t>(i)];
        // Setting a line edit's text moves its cursor to the end, so a box that already agrees is
        // left alone. When the text is set, textChanged writes the same value back into the view,
        // which changes nothing and starts no further redraw.
        if (txtCODE[i]->text() != position.boxText)
            txtCODE[i]->setText(position.boxText);
        setShown(txtCODE[i], position.boxVisible, position.boxEnabled);
        cmdCODE[i]->setText(position.buttonCaption);
        setShown(cmdCODE[i], position.buttonVisible, position.buttonEnabled);
        imgCODE_YES[i]->setVisible(position.tickVisible);
        imgCODE_NO[i]->setVisible(position.crossVisible);
    }
    setShown(cmdReadLetters, view.unlockVisible, view.unlockEnabled);
    imgPaw->setVisible(view.pawVisible);

    // Writing the same text again would scroll the reader back to the top (a double-click).
    if (!drawnLettersText_ || *drawnLettersText_ != view.lettersText) {
        // Recorded together with the write, so that the next redraw can tell whether the text is
        // new. An empty record, as at the start or after a button click, forces the write.
        drawnLettersText_ = view.lettersText;
        txtLetters->setPlainText(view.lettersText);
    }
    txtLetters->setEnabled(view.lettersEnabled);
    // The font is replaced only when the family differs; the size is the same for the story font
    // and the plain one.
    if (txtLetters->font().family() != view.lettersFont)
        txtLetters->setFont(DesignFont(view.lettersFont, kLettersPoints));
}

LettersBoxState ReadLettersBoxState(WindowHost &home)
{
    // The state is returned as a copy, so the caller's value does not follow later changes in the
    // window.
    return home.loadForm<frmCodeBox>().tag();
}

}  // namespace quorvel
