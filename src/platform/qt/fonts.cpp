#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/runtime/basic.h"

namespace rkqt {
namespace {

std::string lower(const std::string& s) { return rt::LCase(s); }

bool narrowInstalled() {
    static const bool has = QFontDatabase::families().contains("Liberation Sans Narrow");
    return has;
}

int pixelSize(const ui::Font& f, double zoom) {
    const double size = f.Size > 0 ? f.Size : 8.25;
    return std::max(1, static_cast<int>(std::lround(size * 96.0 / 72.0 * zoom)));
}

QFont build(const ui::Font& f, bool screen) {
    const std::string face = lower(f.Name);
    QFont q(mappedFamily(f.Name));
    q.setStyleHint(face.find("serif") != std::string::npos && face.find("sans") == std::string::npos
                           ? QFont::Serif
                           : QFont::SansSerif);
    if (face == "arial narrow" && !narrowInstalled()) q.setStretch(QFont::Condensed);
    if (face == "arial black") q.setWeight(QFont::Black);
    else q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.Strikethrough);
    const double size = f.Size > 0 ? f.Size : 8.25;
    if (screen) q.setPixelSize(pixelSize(f, 1.0));
    else q.setPointSizeF(size);
    return q;
}

// Windows use a handful of fonts; a short list beats hashing.
QFont cached(const ui::Font& f, bool screen) {
    static std::vector<std::pair<ui::Font, QFont>> cache[2];
    auto& c = cache[screen ? 1 : 0];
    for (auto& [k, v] : c)
        if (k == f) return v;
    c.emplace_back(f, build(f, screen));
    return c.back().second;
}

}  // namespace

QString mappedFamily(const std::string& face) {
    const std::string n = lower(face);
    if (n == "arial narrow") return narrowInstalled() ? "Liberation Sans Narrow" : "Liberation Sans";
    if (n == "ms sans serif" || n == "microsoft sans serif" || n == "arial" || n == "arial black" ||
        n == "helvetica" || n == "tahoma" || n == "verdana" || n == "system" || n.empty())
        return "Liberation Sans";
    if (n == "ms serif" || n == "times new roman" || n == "times") return "Liberation Serif";
    if (n == "courier new" || n == "courier") return "Liberation Mono";
    return QString::fromStdString(face);
}

QFont screenFont(const ui::Font& f) { return cached(f, true); }

QFont screenFont(const ui::Font& f, double zoom) {
    QFont q = cached(f, true);
    // Only the size differs, so the cache keeps one entry per font whatever the zoom.
    if (zoom != 1.0) q.setPixelSize(pixelSize(f, zoom));
    return q;
}
QFont printerFont(const ui::Font& f) { return cached(f, false); }

}  // namespace rkqt
