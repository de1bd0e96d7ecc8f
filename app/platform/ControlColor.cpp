#include "platform/ControlColor.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace
{

constexpr TColor systemColorFlag = 0xFF000000;

QPalette::ColorRole SystemColorRole(TColor index)
{
    switch (index) {
    case 0x08:
        return QPalette::WindowText;
    case 0x0F:
        return QPalette::Button;
    case 0x10:
        return QPalette::Dark;
    case 0x14:
        return QPalette::Light;
    case 0x18:
        return QPalette::ToolTipBase;
    }
    Q_ASSERT_X(false, "SystemColorRole", "system colour without a palette role");
    return QPalette::Window;
}

void SetRole(QWidget& widget, QPalette::ColorRole role, TColor color)
{
    const QColor value = ToQColor(color);
    QPalette palette = widget.palette();
    // Skipping an unchanged colour keeps a step from repainting widgets whose look stays.
    if (palette.color(QPalette::Active, role) == value &&
        palette.color(QPalette::Inactive, role) == value &&
        palette.color(QPalette::Disabled, role) == value)
        return;
    palette.setColor(role, value);
    widget.setPalette(palette);
}

} // namespace

QColor ToQColor(TColor color)
{
    if ((color & systemColorFlag) == systemColorFlag)
        return QApplication::palette().color(SystemColorRole(color & ~systemColorFlag));
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void SetColor(QWidget& widget, TColor color)
{
    SetRole(widget, QPalette::Window, color);
}

QColor Color(const QWidget& widget)
{
    return widget.palette().color(QPalette::Window);
}

void SetFontColor(QWidget& widget, TColor color)
{
    SetRole(widget, QPalette::WindowText, color);
}

QColor FontColor(const QWidget& widget)
{
    return widget.palette().color(QPalette::WindowText);
}
