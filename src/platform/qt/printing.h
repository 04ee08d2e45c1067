#pragma once
// Print jobs onto paper: the system's default printer, or a PDF file in the program
// folder's "Printouts" folder on a machine without a printer.
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>

#include "platform/ui/printer.h"

class QWidget;

namespace rkqt {

struct PrintOutcome {
    bool ok = false;
    QString pdfFile;  // where the pages went when there was no printer
    // What the user is told when the PDF file could not be saved, with the system's reason
    // ("No space left on device"); empty when it was, or when a printer failed.
    QString failure;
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

// What one command prints (the model's print run): on a printer each job goes out as its
// own when it is added; into a PDF file the pages of every job go into one document, in the
// order the jobs came, saved by finish(). `ready`, when given, sees each job's printer once it is set
// up, just before the job's pages are made.
class PrintDocument {
public:
    PrintDocument(const QString& programFolder, bool toPdf, std::function<void(const QPrinter&)> ready = {});
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    bool toPdf() const { return toPdf_; }
    // A job of the model's text, lines and boxes. On a printer the outcome is the job's
    // own; into a PDF file, whether its pages were made.
    PrintOutcome addJob(const ui::PrintJob& job);
    // A window's contents as they are painted, pictures, colours, fonts and borders, on one
    // page in the job's orientation, as large as the printable area allows; the job's own
    // items are not printed.
    PrintOutcome addWidget(QWidget& contents, const ui::PrintJob& job);
    // The PDF file written whole under its name, or nothing of it left; on a printer, or
    // with no pages, nothing to do. Runs once.
    PrintOutcome finish();

private:
    struct Pdf;
    PrintOutcome add(const ui::PrintJob& job, const std::function<void(QPagedPaintDevice&, QPainter&)>& paint);

    QString programFolder_;
    bool toPdf_;
    std::function<void(const QPrinter&)> ready_;
    std::unique_ptr<Pdf> pdf_;
    bool failed_ = false;  // a job failed, or its pages could not be made into the document
    QString why_;          // the failure to report for the document
};

}  // namespace rkqt
