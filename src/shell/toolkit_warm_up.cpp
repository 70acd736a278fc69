// The toolkit readied after the first frame.
#include "shell/toolkit_warm_up.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/added_window_look.h"
#include "common/form_controls.h"

namespace quorvel {

namespace {

// Long enough for the window's first frame to be drawn and shown, short against a person's reach
// for the menus.
constexpr int kAfterShowingMs = 150;

// Every letter, figure and sign the windows show in their captions and figures.
QString Specimen()
{
    QString text;
    for (char16_t c = u' '; c <= u'~'; ++c)
        text += QChar(c);
    return text;
}

void DrawSpecimen()
{
    const QString text = Specimen();
    QWidget window;
    window.setFont(WindowFont());
    auto *layout = new QVBoxLayout(&window);
    auto *frame = new Frame(text, &window);
    auto *inFrame = new QVBoxLayout(frame);
    for (const QFont &font : {WindowFont(), WindowFont(true), WindowFont(false, true), HeadingFont()}) {
        auto *label = new Label(text, frame);
        label->setFont(font);
        inFrame->addWidget(label);
    }
    auto *box = new TextBox(frame);
    box->setText(text);
    inFrame->addWidget(box);
    auto *list = new EditableList(frame);
    list->addItems({text, text});
    inFrame->addWidget(list);
    inFrame->addWidget(new CommandButton(text, frame));
    inFrame->addWidget(new QCheckBox(text, frame));
    layout->addWidget(frame);
    QStandardItemModel model(3, 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            model.setItem(row, column, new QStandardItem(text));
    auto *table = new QTableView(&window);
    table->setModel(&model);
    layout->addWidget(table);
    window.resize(window.sizeHint());
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&picture);

    // A window frame, with its title bar's buttons and its menu's icons.
    QMdiSubWindow frameOnly;
    frameOnly.setWindowTitle(text);
    frameOnly.resize(320, 200);
    QImage framePicture(frameOnly.size(), QImage::Format_ARGB32_Premultiplied);
    frameOnly.render(&framePicture);
}

}  // namespace

void WarmUpToolkitAfterShowing(QWidget &mainWindow)
{
    QTimer::singleShot(kAfterShowingMs, &mainWindow, DrawSpecimen);  // not once the window is gone
}

}  // namespace quorvel
