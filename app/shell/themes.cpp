#include "app/shell/themes.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <array>

#include "core/shell/visual_styles.h"

namespace karvolint {

namespace {

// The handful of colours from which a whole palette is derived.
struct ThemeColours {
    QRgb window, base, text, button, highlight;
};

// Our own palettes, one per named theme; the last (the system look) is never read.
constexpr std::array<ThemeColours, kVisualStyleCount> kThemes = {{
    {0xe9e3f0, 0xfbf9fd, 0x2a2236, 0xd9cde7, 0x7a4fa0},  // Amethyst Kamri
    {0xe4edf1, 0xfafdfe, 0x1f2d33, 0xd0dfe6, 0x2e8fa8},  // Aqua Light Slate
    {0x2b2f33, 0x1f2225, 0xe6e6e6, 0x3a3f44, 0x5a8dbf},  // Charcoal Dark Slate
    {0x24343a, 0x1b282d, 0xe0f2f5, 0x2f454c, 0x22a7c0},  // Cyan Dusk
    {0x1a2330, 0x121a24, 0xd8f3ff, 0x243244, 0x00b3d6},  // Cyan Night
    {0xe5efe9, 0xfafdfb, 0x1e2e25, 0xcfe3d6, 0x2e9a5e},  // Emerald Light Slate
    {0xeef3f8, 0xffffff, 0x1d2a38, 0xdce6f0, 0x4a7fb5},  // Iceberg Classico
    {0xefeaf5, 0xfdfbff, 0x2c2438, 0xe0d6ec, 0x8a6bb8},  // Lavender Classico
    {0xf5f5f5, 0xffffff, 0x202020, 0xe8e8e8, 0x3d7fd9},  // Light
    {0xece9d8, 0xffffff, 0x000000, 0xdedbc6, 0x316ac5},  // Luna
    {0xffffff, 0xffffff, 0x1a1a1a, 0xf0f0f0, 0x0078d7},  // Metropolis UI Blue
    {0x1e1e1e, 0x141414, 0xf0f0f0, 0x2d2d2d, 0x6b6bd6},  // Obsidian
    {0xe3e9f4, 0xfafcff, 0x15213a, 0xc9d6ec, 0x2850a0},  // Sapphire Kamri
    {0xe4e6e8, 0xfbfbfc, 0x24282c, 0xd0d3d6, 0x6c7a89},  // Silver
    {0xdfe3e6, 0xf7f9fa, 0x232b31, 0xc8ced3, 0x4f6475},  // Slate Classico
    {0xe8e2dc, 0xfcfaf8, 0x2f2620, 0xd6ccc2, 0x8a6e5a},  // Smokey Quartz Kamri
    {0xe3e8e8, 0xfafcfc, 0x1f2b2b, 0xcdd6d6, 0x2aa198},  // Turquoise Gray
    {0, 0, 0, 0, 0},                                     // Windows: the system look
}};

QPalette MakePalette(const ThemeColours& c)
{
    const QColor window(c.window), base(c.base), text(c.text), button(c.button), highlight(c.highlight);
    const bool dark = window.lightness() < 128;
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, dark ? base.lighter(120) : base.darker(104));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText,
               highlight.lightness() < 150 ? QColor(Qt::white) : QColor(Qt::black));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dark ? text.darker(160) : text.lighter(250));
    p.setColor(QPalette::Link, dark ? highlight.lighter(140) : highlight);
    p.setColor(QPalette::Light, dark ? button.lighter(150) : button.lighter(115));
    p.setColor(QPalette::Midlight, dark ? button.lighter(125) : button.lighter(108));
    p.setColor(QPalette::Mid, dark ? button.darker(120) : button.darker(130));
    p.setColor(QPalette::Dark, dark ? button.darker(160) : button.darker(170));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0, dark ? 200 : 120));
    const QColor disabled = dark ? text.darker(200) : text.lighter(300);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, button.darker(115));
    return p;
}

}  // namespace

void ApplyVisualStyle(QApplication& app, int index)
{
    // The look the program started with, remembered once so that "Windows" can restore it.
    static const QString systemStyle = app.style()->name();
    static const QPalette systemPalette = app.palette();
    // A new style or palette polishes every widget again; the look already applied is left alone.
    static int applied = kSystemVisualStyle;

    index = ClampVisualStyle(index);
    if (index == applied)
        return;
    applied = index;
    if (index == kSystemVisualStyle) {
        if (QStyle* style = QStyleFactory::create(systemStyle))
            app.setStyle(style);
        app.setPalette(systemPalette);
        return;
    }
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setPalette(MakePalette(kThemes[static_cast<std::size_t>(index)]));
}

}  // namespace karvolint
