#include "platform/qt/printing.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/qt/colours.h"
#include "platform/qt/fonts.h"

namespace rkqt {
namespace {

QString freePdfName(const QString& folder) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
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

// The printer of a job, set up, and its painter, handed to paint; the PDF file chosen
// when there is no printer.
PrintOutcome printPages(const ui::PrintJob& job, const QString& programFolder, bool toPdf,
                        const std::function<void(const QPrinter&)>& ready,
                        const std::function<void(QPrinter&, QPainter&)>& paint) {
    PrintOutcome out;
    QPrinter printer(QPrinter::HighResolution);
    if (toPdf) {
        const QString folder = QDir(programFolder).filePath("Printouts");
        if (!QDir().mkpath(folder)) return out;
        out.pdfFile = freePdfName(folder);
        printer.setOutputFileName(out.pdfFile);
    }
    preparePrinter(printer, job, toPdf);
    if (ready) ready(printer);

    QPainter p;
    if (!p.begin(&printer)) return out;
    paint(printer, p);
    out.ok = p.end();
    return out;
}

// Widgets reach a printer only as a picture (Qt itself prints them so). The picture is
// made at the printer's resolution, but no finer than this: beyond it a window drawn for
// the screen grows in bytes, not in sharpness.
constexpr int kWindowDpi = 600;

// The contents drawn onto the printable area (printer pixels from its top left), as
// large as fits keeping their shape, at the top and centred across.
void paintFitted(QPainter& p, QSizeF area, int dpi, QWidget& contents) {
    const QSize size = contents.size();
    if (size.isEmpty() || area.isEmpty() || dpi <= 0) return;
    const double k = std::min(area.width() / size.width(), area.height() / size.height());
    const QRectF target((area.width() - size.width() * k) / 2, 0, size.width() * k, size.height() * k);
    const double fine = std::min(1.0, double(kWindowDpi) / dpi);
    QImage image(std::max(1, int(std::lround(target.width() * fine))), std::max(1, int(std::lround(target.height() * fine))),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    // The widgets' fonts are sized for the screen they are on: the picture has its dots.
    image.setDotsPerMeterX(int(std::lround(contents.logicalDpiX() / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(contents.logicalDpiY() / 0.0254)));
    {
        QPainter ip(&image);
        // No antialiasing of shapes: cells that meet on the screen still meet.
        ip.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        ip.scale(image.width() / double(size.width()), image.height() / double(size.height()));
        contents.render(&ip, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    p.drawImage(target, image);
}

}  // namespace

PrintOutcome printJob(const ui::PrintJob& job, const QString& programFolder, bool toPdf,
                      const std::function<void(const QPrinter&)>& ready) {
    return printPages(job, programFolder, toPdf, ready, [&](QPrinter& printer, QPainter& p) {
        const double k = printer.resolution() / 1440.0;  // twips to device pixels
        QPen pen;
        pen.setWidthF(std::max(1.0, printer.resolution() / 144.0));  // half a point
        for (size_t page = 0; page < job.pages.size(); ++page) {
            if (page > 0) printer.newPage();
            for (const ui::PrintItem& it : job.pages[page].items) {
                pen.setColor(toQColor(it.color));
                p.setPen(pen);
                switch (it.type) {
                    case ui::PrintItem::Text: {
                        QFont f = printerFont(it.font);
                        f.setHintingPreference(QFont::PreferNoHinting);
                        p.setFont(f);
                        // The model's position is the text's top; painters draw on the baseline.
                        const QFontMetricsF fm(f, &printer);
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
    });
}

PrintOutcome printWidget(QWidget& contents, const ui::PrintJob& job, const QString& programFolder, bool toPdf,
                         const std::function<void(const QPrinter&)>& ready) {
    return printPages(job, programFolder, toPdf, ready, [&](QPrinter& printer, QPainter& p) {
        paintFitted(p, QSizeF(printer.width(), printer.height()), printer.resolution(), contents);
    });
}

}  // namespace rkqt
