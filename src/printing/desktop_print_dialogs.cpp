// The toolkit's print, preview and file dialogs.
#include "printing/desktop_print_dialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>

#include <memory>

namespace quorvel {

// Both file dialogs call this before they build their QFileDialog, since a settings object uses
// the path in force when it is created. The first part runs once per object; the start folder is
// worked out as long as none is known.
void DesktopPrintDialogs::keepSettingsForTheRun()
{
    // The toolkit's file dialog writes its history and last folder into the user's settings when it
    // closes; the program keeps no settings, so they go where they vanish with the run.
    if (!runSettings_) {
        runSettings_.emplace();
        // If the temporary folder could not be made, the path points to a place that is not
        // expected to exist, so the settings still do not land in the user's own.
        const QString folder = runSettings_->isValid() ? runSettings_->path() : QStringLiteral("/nonexistent");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
    if (lastFolder_.isEmpty()) {
        // The platform may name a documents folder that is not there, or none at all; both fail
        // the isDir test and the home folder is used. After a successful choice lastFolder_ is no
        // longer empty, so this is skipped and the user's last folder stays.
        lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(lastFolder_).isDir())
            lastFolder_ = QDir::homePath();
    }
}

// Returns the chosen path, or nothing when the user cancels. A cancelled dialog leaves lastFolder_
// as it was, so the next one opens in the same place.
std::optional<QString> DesktopPrintDialogs::chooseOpenFile(
    QWidget *parent, const QString &caption, const QStringList &filters)
{
    keepSettingsForTheRun();
    QFileDialog dialog(parent, caption, lastFolder_);
    dialog.setObjectName(QStringLiteral("openFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // The save dialog starts from the same member, so a file opened in one folder makes that
    // folder the start for saving too.
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

std::optional<FileChoice> DesktopPrintDialogs::chooseSaveFile(
    QWidget *parent, const QString &caption, const QString &suggestedName, const QStringList &filters)
{
    keepSettingsForTheRun();
    // The folder and the suggested name go in as one path; the dialog opens in the folder and puts
    // the name into its name box.
    QFileDialog dialog(parent, caption, QDir(lastFolder_).filePath(suggestedName));
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Allows a name that does not exist yet, which the ExistingFile mode of the open dialog would
    // refuse.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The toolkit's own dialog, so no desktop service records the file either.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    // A name typed without its suffix gets it in the dialog, so the dialog asks before it replaces
    // the file of that name.
    static const QRegularExpression suffixOfFilter(QStringLiteral("\\(\\*\\.(\\w+)\\)"));
    // Takes the suffix from the first filter: "PDF files (*.pdf)" gives pdf. A filter with several
    // patterns, such as (*.jpg *.png), does not match because the bracket must close right after
    // the first one, and no suffix is added then. An empty filter list gives an empty text through
    // value(0) instead of an access out of range.
    const QRegularExpressionMatch suffix = suffixOfFilter.match(filters.value(0));
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileChoice choice;
    choice.path = dialog.selectedFiles().constFirst();
    // indexOf gives -1 when the selected filter is not in the list; max turns that into 0, so the
    // caller gets the first filter.
    choice.filter = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
    lastFolder_ = QFileInfo(choice.path).absolutePath();
    return choice;
}

namespace {

// The choices as check boxes in a column of layout, ticked as they are.
QList<QCheckBox *> addChoices(QWidget *parent, QBoxLayout *layout, const QList<PrintChoice> *choices)
{
    QList<QCheckBox *> boxes;
    // A null pointer counts as an empty list, so callers without choices need no case of their own
    // and get no boxes back. The boxes come in the order of the choices, on which readChoices
    // relies.
    for (const PrintChoice &choice : choices ? *choices : QList<PrintChoice>()) {
        auto *box = new QCheckBox(choice.text, parent);
        box->setObjectName(QStringLiteral("chkPrintChoice%1").arg(boxes.size()));
        box->setChecked(choice.checked);
        layout->addWidget(box);
        boxes << box;
    }
    return boxes;
}

// Pairs boxes and choices by position, so the list must not be changed between addChoices and this
// call. With a null list there are no boxes, the loop does not run and the pointer is not
// followed.
void readChoices(const QList<QCheckBox *> &boxes, QList<PrintChoice> *choices)
{
    for (qsizetype i = 0; i < boxes.size(); ++i)
        (*choices)[i].checked = boxes[i]->isChecked();
}

}  // namespace

bool DesktopPrintDialogs::choosePrinter(QPrinter &printer, QWidget *parent, QList<PrintChoice> *choices)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // The window's own choices on a tab of the dialog's options.
    QList<QCheckBox *> boxes;
    if (choices && !choices->isEmpty()) {
        // Made without a parent because it is handed to the print dialog through setOptionTabs.
        // Its window title is the text shown on the tab.
        auto *tab = new QWidget;
        tab->setObjectName(QStringLiteral("printChoices"));
        tab->setWindowTitle(QStringLiteral("Choices"));
        auto *column = new QVBoxLayout(tab);
        boxes = addChoices(tab, column, choices);
        column->addStretch();
        dialog.setOptionTabs({tab});
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after the user accepted, so a cancelled dialog leaves the caller's ticks as
    // they were.
    readChoices(boxes, choices);
    return true;
}

void DesktopPrintDialogs::showPreview(QPrinter &printer, QWidget *parent, const std::function<void(QPrinter &)> &paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    // Tall enough to read a whole page.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        // The width is the smaller of nine tenths of the room's width and three quarters of its
        // height, which keeps the window upright on a wide screen. For a room of 1920 by 1040 that
        // is min(1728, 780) = 780 wide and 936 high. Multiplying before dividing keeps the
        // whole-number arithmetic from losing the fraction.
        dialog.resize(std::min(room.width() * 9 / 10, room.height() * 3 / 4), room.height() * 9 / 10);
    }
    // The preview asks for the pages again whenever it needs them anew, for example after a change
    // of orientation, so paint must be able to run more than once. Capturing it by reference is
    // enough because exec below does not return until the dialog is closed.
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter *pages) { paint(*pages); });
    dialog.exec();
}

namespace {

// A small dialog of rows and OK / Cancel.
struct SmallDialog {
    QDialog dialog;
    QFormLayout *rows;

    // Callers add their rows after construction and then call accepted(). The rows layout gets its
    // owner through addLayout, and widgets made with the dialog as parent go with it, so callers
    // delete nothing but must read the values while the SmallDialog is still alive.
    SmallDialog(QWidget *parent, const QString &caption, const char *name)
        : dialog(parent)
        , rows(new QFormLayout)
    {
        dialog.setObjectName(QString::fromLatin1(name));
        dialog.setWindowTitle(caption);
        auto *column = new QVBoxLayout(&dialog);
        column->addLayout(rows);
        // As large as its rows, no larger; its buttons carry their captions alone, as the message boxes' do.
        column->setSizeConstraint(QLayout::SetFixedSize);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        for (QAbstractButton *button : buttons->buttons())
            button->setIcon(QIcon());
        // The button box only reports which button was pressed; without these two connections
        // neither OK nor Cancel would close the dialog.
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        column->addWidget(buttons);
    }
    bool accepted() { return dialog.exec() == QDialog::Accepted; }
};

}  // namespace

std::optional<QPageLayout> DesktopPrintDialogs::choosePaper(
    QWidget *parent, const QString &caption, const QPageLayout &layout, QList<PrintChoice> *choices)
{
    SmallDialog ask(parent, caption, "paperDialog");
    auto *paper = new QComboBox(&ask.dialog);
    paper->setObjectName(QStringLiteral("cmbPaper"));
    for (const QPageSize::PageSizeId id :
        {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3, QPageSize::A5, QPageSize::Tabloid}) {
        // The size's id is stored with the entry, so the choice is read back from the data and
        // does not depend on the displayed name or the order of the list.
        paper->addItem(QPageSize::name(id), int(id));
    }
    // A paper size that is not offered gives -1 from findData, and max turns that into entry 0,
    // A4. Accepting the dialog then sets A4.
    paper->setCurrentIndex(std::max(0, paper->findData(int(layout.pageSize().id()))));
    // Radio buttons with the same parent exclude each other, so ticking one clears the other
    // without a button group.
    auto *portrait = new QRadioButton(QStringLiteral("&Portrait"), &ask.dialog);
    auto *landscape = new QRadioButton(QStringLiteral("&Landscape"), &ask.dialog);
    portrait->setObjectName(QStringLiteral("optPortrait"));
    landscape->setObjectName(QStringLiteral("optLandscape"));
    (layout.orientation() == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
    auto *orientation = new QHBoxLayout;
    orientation->addWidget(portrait);
    orientation->addWidget(landscape);
    auto *paperLabel = new QLabel(QStringLiteral("Paper &size:"), &ask.dialog);
    paperLabel->setBuddy(paper);
    ask.rows->addRow(paperLabel, paper);
    ask.rows->addRow(QStringLiteral("Orientation:"), orientation);
    // The column goes to the dialog only when it holds a choice; otherwise it is let go here.
    auto choiceColumn = std::make_unique<QVBoxLayout>();
    // The boxes belong to the dialog and the column merely arranges them, so an unused column can
    // be dropped without touching them. release() hands the column to the form, which owns it from
    // then on; keeping it in the unique_ptr as well would delete it twice.
    const QList<QCheckBox *> boxes = addChoices(&ask.dialog, choiceColumn.get(), choices);
    if (!boxes.isEmpty())
        ask.rows->addRow(choiceColumn.release());
    if (!ask.accepted())
        return std::nullopt;
    readChoices(boxes, choices);
    // Starts from a copy of the given layout, so settings the dialog does not ask about, such as
    // the units, carry over.
    QPageLayout chosen = layout;
    chosen.setPageSize(QPageSize(QPageSize::PageSizeId(paper->currentData().toInt())));
    chosen.setOrientation(landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    return chosen;
}

std::optional<std::pair<int, int>> DesktopPrintDialogs::chooseRange(
    QWidget *parent, const QString &caption, const QString &label, int first, int last)
{
    SmallDialog ask(parent, caption, "rangeDialog");
    auto *from = new QSpinBox(&ask.dialog);
    auto *to = new QSpinBox(&ask.dialog);
    from->setObjectName(QStringLiteral("spnFrom"));
    to->setObjectName(QStringLiteral("spnTo"));
    // The range must be set before the values: a spin box starts with 0 to 99 and cuts a value to
    // its range, so a last page of 150 would become 99. first must not be greater than last.
    for (QSpinBox *box : {from, to})
        box->setRange(first, last);
    from->setValue(first);
    to->setValue(last);
    // The range never runs backwards.
    QObject::connect(from, &QSpinBox::valueChanged, to, [to](int value) { to->setMinimum(value); });
    // The caller's word completes both captions, so "page" gives "First page:" and "Last page:".
    // Alt+F and Alt+L jump to the boxes through the buddies set below.
    auto *fromLabel = new QLabel(QStringLiteral("&First ") + label + QLatin1Char(':'), &ask.dialog);
    auto *toLabel = new QLabel(QStringLiteral("&Last ") + label + QLatin1Char(':'), &ask.dialog);
    fromLabel->setBuddy(from);
    toLabel->setBuddy(to);
    ask.rows->addRow(fromLabel, from);
    ask.rows->addRow(toLabel, to);
    if (!ask.accepted())
        return std::nullopt;
    // Both ends are included, and max keeps the second from falling below the first in the
    // returned pair as well. Choosing a single page gives the same number twice.
    return std::pair {from->value(), std::max(from->value(), to->value())};
}

}  // namespace quorvel
