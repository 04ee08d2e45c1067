#pragma once
// Print jobs onto paper: the system's default printer, or a PDF file in the program
// folder's "Printouts" folder on a machine without a printer.
#include <QPrinter>
#include <QString>
#include <functional>

#include "platform/ui/printer.h"

class QWidget;

namespace rkqt {

struct PrintOutcome {
    bool ok = false;
    QString pdfFile;  // where the pages went when there was no printer
};

// The default printer's name, "" when the machine has none.
QString defaultPrinterName();
// The printable area of the page, upright, of the printer a job goes to: the default
// printer's paper and margins, or for a PDF file Letter less a quarter inch.
ui::PrinterPage printerPage(bool toPdf);
// The duplex mode of the original's setting: 1 one-sided, 2 long edge, 3 short edge.
QPrinter::DuplexMode duplexMode(int duplex);
// Sets a printer up for a job: which printer, its orientation and duplex mode. (A PDF
// file has one side only: Qt keeps it one-sided whatever is asked.)
void preparePrinter(QPrinter& printer, const ui::PrintJob& job, bool toPdf);
// ready, when given, sees the printer once it is set up, just before the pages go to it.
PrintOutcome printJob(const ui::PrintJob& job, const QString& programFolder, bool toPdf,
                      const std::function<void(const QPrinter&)>& ready = {});
// A window's contents as they are painted, pictures, colours, fonts and borders, on one
// page of the job's printer in the job's orientation, as large as the printable area
// allows; the job's own items are not printed.
PrintOutcome printWidget(QWidget& contents, const ui::PrintJob& job, const QString& programFolder, bool toPdf,
                         const std::function<void(const QPrinter&)>& ready = {});

}  // namespace rkqt
