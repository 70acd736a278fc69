// Laying a printout out on pages and painting them: the one layout that print, print preview and
// PDF export share. A page has the program's title and the date at the top, "page N of M" at the
// foot, and 15 mm margins.
#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

#include "printing/printout.h"

class QPagedPaintDevice;

namespace quorvel {

// The paper a locale uses: Letter in the United States, Canada, Mexico and the other American
// countries and the Philippines, which use it, and wherever the locale measures in US units; A4
// everywhere else.
QPageSize PaperForLocale(const QLocale &locale);

// The page layout of a printout in this locale: its paper, portrait, margins of 15 mm on every side.
QPageLayout PageLayoutFor(const QLocale &locale);

// Sets the device's page layout for a printout in this locale: its paper, portrait, margins of
// 15 mm on every side. A print dialog opened afterwards starts from these, and the user may change
// them there.
void SetUpPage(QPagedPaintDevice &device, const QLocale &locale);

// Lays out the printout on the device's pages as its page layout now stands and paints them: the
// header (program title at the left, printout.date in printout.locale's long date at the right),
// the blocks in order, and the footer "page N of M". Where the device has page ranges (the print
// dialog's "Pages"), only the pages in them are painted, still counted among all M. A heading stays
// on the page of the first lines (or the first rows under a table's own headings) of the block after
// it. Returns the number of pages painted, or 0 when
// painting could not begin on the device (a printer that failed, a file that could not be opened).
// Never throws.
int PaintPrintout(const Printout &printout, QPagedPaintDevice &device);

}  // namespace quorvel
