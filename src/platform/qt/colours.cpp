#include "platform/qt/colours.h"

#include <QApplication>
#include <QPalette>

namespace rkqt {
namespace {

QColor systemColor(int index) {
    const QPalette p = QApplication::palette();
    switch (index) {
        case 0: return p.color(QPalette::Button);                        // scroll bars
        case 1: return p.color(QPalette::Dark);                          // desktop
        case 2: return p.color(QPalette::Active, QPalette::Highlight);   // active title bar
        case 3: return p.color(QPalette::Mid);                           // inactive title bar
        case 4: return p.color(QPalette::Window);                        // menu bar
        case 5: return p.color(QPalette::Base);                          // window background
        case 6: return p.color(QPalette::Shadow);                        // window frame
        case 7: return p.color(QPalette::WindowText);                    // menu text
        case 8: return p.color(QPalette::Text);                          // window text
        case 9: return p.color(QPalette::Active, QPalette::HighlightedText);  // title bar text
        case 10:
        case 11: return p.color(QPalette::Window);                       // borders
        case 12: return p.color(QPalette::Dark);                         // application workspace
        case 13: return p.color(QPalette::Active, QPalette::Highlight);
        case 14: return p.color(QPalette::Active, QPalette::HighlightedText);
        case 15: return p.color(QPalette::Button);                       // button face
        case 16: return p.color(QPalette::Dark);                         // button shadow
        case 17: return p.color(QPalette::Disabled, QPalette::Text);     // grey text
        case 18: return p.color(QPalette::ButtonText);
        case 19: return p.color(QPalette::Disabled, QPalette::WindowText);  // inactive title text
        case 20: return p.color(QPalette::Light);                        // button highlight
        case 21: return p.color(QPalette::Shadow);                       // 3-D dark shadow
        case 22: return p.color(QPalette::Midlight);                     // 3-D light
        case 23: return p.color(QPalette::ToolTipText);
        case 24: return p.color(QPalette::ToolTipBase);
        default: return p.color(QPalette::Window);
    }
}

}  // namespace

QColor toQColor(ui::Color c) {
    if (ui::IsSystemColor(c)) return systemColor(ui::SystemColorIndex(c));
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace rkqt
