// Colours as the program stores them (0x00BBGGRR) and as Qt draws them.
#pragma once
#include <QColor>
#include <cstdint>

inline QColor FarbeVonColorref(std::uint32_t farbe) {
    return QColor(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
}

inline std::uint32_t ColorrefVonFarbe(const QColor& farbe) {
    const QColor rgb = farbe.toRgb();
    return std::uint32_t(rgb.red()) | std::uint32_t(rgb.green()) << 8 | std::uint32_t(rgb.blue()) << 16;
}
