#pragma once
// Print jobs onto paper: the system's default printer, or a PDF file in the program
// folder's "Printouts" folder on a machine without a printer.
#include <QString>

#include "platform/ui/printer.h"

namespace rkqt {

struct PrintOutcome {
    bool ok = false;
    QString pdfFile;  // where the pages went when there was no printer
};

// The default printer's name, "" when the machine has none.
QString defaultPrinterName();
PrintOutcome printJob(const ui::PrintJob& job, const QString& programFolder, bool toPdf);

}  // namespace rkqt
