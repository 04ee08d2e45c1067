#include "platform/qt/printing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>

#include "platform/files/files.h"
#include "platform/qt/colours.h"
#include "platform/qt/fonts.h"

namespace rkqt {
namespace {

// The first name of the print's time that no file has yet.
QString freePdfName(const QString& folder, const QString& stamp) {
    QString name = QDir(folder).filePath("Printout " + stamp + ".pdf");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QDir(folder).filePath(QString("Printout %1 (%2).pdf").arg(stamp).arg(n));
    return name;
}

// The printer itself: the default one, or a PDF file on Letter paper with a quarter
// inch all round, as the reports were first laid out.
void choosePrinter(QPrinter& printer, bool toPdf) {
    if (toPdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    } else {
        printer.setPrinterName(defaultPrinterName());
    }
    printer.setFullPage(false);  // (0, 0) is the printable area's top left, as the model's twips
}

}  // namespace

QPrinter::DuplexMode duplexMode(int duplex) {
    switch (duplex) {
        case 2: return QPrinter::DuplexLongSide;   // "vertical" in the original's terms
        case 3: return QPrinter::DuplexShortSide;  // "horizontal"
        default: return QPrinter::DuplexNone;
    }
}

QString defaultPrinterName() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? QString() : info.printerName();
}

ui::PrinterPage printerPage(bool toPdf) {
    QPrinter printer(QPrinter::HighResolution);
    choosePrinter(printer, toPdf);
    printer.setPageOrientation(QPageLayout::Portrait);
    const int dpi = printer.resolution();
    const QRect area = printer.pageLayout().paintRectPixels(dpi);
    if (dpi <= 0 || area.isEmpty()) return {};
    return {area.width() * 1440.0 / dpi, area.height() * 1440.0 / dpi};
}

void preparePrinter(QPrinter& printer, const ui::PrintJob& job, bool toPdf) {
    choosePrinter(printer, toPdf);
    printer.setPageOrientation(job.orientation == ui::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDuplex(duplexMode(job.duplex));
    printer.setDocName("Rinkora");
}

namespace {

// Widgets reach a page only as a picture (Qt itself prints them so), made at this many dots
// an inch at most: a window drawn for the screen shows no finer on paper beyond it, and
// every doubling costs four times the pixels to draw, encode and store.
constexpr int kWindowDpi = 300;
// The picture is made in bands of this many rows, one picture reused from band to band: a
// whole page at once is tens of megabytes of fresh memory, whose first touch costs more
// than the drawing. (A multiple of 16 rows, so that the page's JPEG blocks end where a band
// does.)
constexpr int kBandRows = 256;

// The contents drawn onto the printable area (device pixels from its top left), as large as
// fits keeping their shape, at the top and centred across.
void paintFitted(QPainter& p, QSizeF area, int dpi, QWidget& contents) {
    const QSize size = contents.size();
    if (size.isEmpty() || area.isEmpty() || dpi <= 0) return;
    const double k = std::min(area.width() / size.width(), area.height() / size.height());
    const QRectF target((area.width() - size.width() * k) / 2, 0, size.width() * k, size.height() * k);
    const double fine = std::min(1.0, double(kWindowDpi) / dpi);
    const int width = std::max(1, int(std::lround(target.width() * fine)));
    const int height = std::max(1, int(std::lround(target.height() * fine)));
    const double sx = width / double(size.width()), sy = height / double(size.height());
    QImage band(width, std::min(height, kBandRows), QImage::Format_RGB32);
    // The widgets' fonts are sized for the screen they are on: the picture has its dots.
    band.setDotsPerMeterX(int(std::lround(contents.logicalDpiX() / 0.0254)));
    band.setDotsPerMeterY(int(std::lround(contents.logicalDpiY() / 0.0254)));
    for (int top = 0; top < height; top += band.height()) {
        const int rows = std::min(band.height(), height - top);
        // The last band is as high as what is left: a part of a picture reaches the page as
        // a copy of its own.
        if (rows < band.height()) band = band.copy(0, 0, width, rows);
        // (Each fill gives the picture a new key, so the page takes every band as a picture
        // of its own, never the one before again.)
        band.fill(Qt::white);
        {
            QPainter ip(&band);
            // No antialiasing of shapes: cells that meet on the screen still meet.
            ip.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            // Whole picture rows up: the band's pixels are those of the whole picture.
            ip.translate(0, -top);
            ip.scale(sx, sy);
            // The widget rows under the band; render puts the region's corner at the
            // offset given, so its own place is given.
            const int from = int(std::floor(top / sy)), to = int(std::ceil((top + rows) / sy));
            contents.render(&ip, QPoint(0, from), QRegion(0, from, size.width(), to - from + 1),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        p.drawImage(QRectF(target.left(), target.top() + top / fine, target.width(), rows / fine), band);
    }
}

// A job's text, lines and boxes, page by page.
void paintItems(QPagedPaintDevice& device, QPainter& p, const ui::PrintJob& job) {
    const int dpi = device.logicalDpiX();
    const double k = dpi / 1440.0;  // twips to device pixels
    QPen pen;
    pen.setWidthF(std::max(1.0, dpi / 144.0));  // half a point
    for (size_t page = 0; page < job.pages.size(); ++page) {
        if (page > 0) device.newPage();
        for (const ui::PrintItem& it : job.pages[page].items) {
            pen.setColor(toQColor(it.color));
            p.setPen(pen);
            switch (it.type) {
                case ui::PrintItem::Text: {
                    QFont f = printerFont(it.font);
                    f.setHintingPreference(QFont::PreferNoHinting);
                    p.setFont(f);
                    // The model's position is the text's top; painters draw on the baseline.
                    const QFontMetricsF fm(f, &device);
                    p.drawText(QPointF(it.x * k, it.y * k + fm.ascent()), QString::fromStdString(it.text));
                    break;
                }
                case ui::PrintItem::Line:
                    p.drawLine(QPointF(it.x * k, it.y * k), QPointF(it.x2 * k, it.y2 * k));
                    break;
                case ui::PrintItem::Box:
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(QRectF(QPointF(it.x * k, it.y * k), QPointF(it.x2 * k, it.y2 * k)).normalized());
                    break;
            }
        }
    }
}

}  // namespace

// The run's PDF document, made in memory: its bytes reach the disk only through a write
// that is checked to the last byte.
struct PrintDocument::Pdf {
    QString folder;
    QString stamp;  // the time of the print, in its file's name
    QString file;
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QPdfWriter writer{&buffer};
    QPainter painter;
};

PrintDocument::PrintDocument(const QString& programFolder, bool toPdf, std::function<void(const QPrinter&)> ready)
    : programFolder_(programFolder), toPdf_(toPdf), ready_(std::move(ready)) {}

PrintDocument::~PrintDocument() = default;

PrintOutcome PrintDocument::add(const ui::PrintJob& job, const std::function<void(QPagedPaintDevice&, QPainter&)>& paint) {
    PrintOutcome out;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, job, toPdf_);
    if (ready_) ready_(printer);
    if (!toPdf_) {
        QPainter p;
        if (p.begin(&printer)) {
            paint(printer, p);
            out.ok = p.end();
        }
        failed_ = failed_ || !out.ok;
        return out;
    }

    if (failed_) return out;
    if (!pdf_) {
        const QString folder = QDir(programFolder_).filePath("Printouts");
        const files::MakeFolderOutcome made = files::MakeFolder(folder.toStdString());
        if (made.result == files::MakeFolderResult::FileInTheWay || made.result == files::MakeFolderResult::Failed) {
            failed_ = true;
            why_ = "The printout could not be saved in " + folder + ": " + QString::fromStdString(made.description);
            out.failure = why_;
            return out;
        }
        pdf_ = std::make_unique<Pdf>();
        pdf_->folder = folder;
        pdf_->stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
        pdf_->file = freePdfName(folder, pdf_->stamp);
        pdf_->buffer.open(QIODevice::WriteOnly);
        pdf_->writer.setResolution(printer.resolution());
        pdf_->writer.setTitle(printer.docName());
        pdf_->writer.setCreator(QCoreApplication::applicationName());
    }
    out.pdfFile = pdf_->file;
    Pdf& pdf = *pdf_;
    // Each job's pages lie as its printer has them.
    pdf.writer.setPageLayout(printer.pageLayout());
    if (pdf.painter.isActive()) pdf.writer.newPage();
    else if (!pdf.painter.begin(&pdf.writer)) {
        failed_ = true;
        return out;
    }
    pdf.painter.save();
    paint(pdf.writer, pdf.painter);
    pdf.painter.restore();
    out.ok = true;
    return out;
}

PrintOutcome PrintDocument::addJob(const ui::PrintJob& job) {
    return add(job, [&](QPagedPaintDevice& device, QPainter& p) { paintItems(device, p, job); });
}

PrintOutcome PrintDocument::addWidget(QWidget& contents, const ui::PrintJob& job) {
    return add(job, [&](QPagedPaintDevice& device, QPainter& p) {
        paintFitted(p, QSizeF(device.width(), device.height()), device.logicalDpiX(), contents);
    });
}

PrintOutcome PrintDocument::finish() {
    PrintOutcome out;
    out.ok = !failed_;
    out.failure = why_;
    if (!toPdf_ || !pdf_) return out;
    std::unique_ptr<Pdf> pdf = std::move(pdf_);
    out.pdfFile = pdf->file;
    if (!pdf->painter.isActive() || !pdf->painter.end() || failed_) {
        out.ok = false;
        return out;
    }
    pdf->buffer.close();
    // What prints killed half-way left; a print another copy of the program is making now
    // holds on to its own.
    files::RemoveCopyLeftovers(pdf->folder.toStdString());
    const std::string_view bytes(pdf->bytes.constData(), size_t(pdf->bytes.size()));
    files::FileOutcome saved = files::WriteNewFile(pdf->file.toStdString(), bytes);
    // Another copy of the program printing in the same second may have taken the name since
    // it was chosen: the next free one, as within one program.
    for (int tries = 1; saved.error == EEXIST && tries < 100; ++tries) {
        pdf->file = freePdfName(pdf->folder, pdf->stamp);
        saved = files::WriteNewFile(pdf->file.toStdString(), bytes);
    }
    out.pdfFile = pdf->file;
    if (!saved) {
        out.ok = false;
        out.failure = "The printout could not be saved as " + pdf->file + ": " + QString::fromStdString(saved.description);
    }
    return out;
}

}  // namespace rkqt
