#pragma once
// The windows were laid out in pixels for an 8-point font whose line is 13
// pixels high and in which "Report your problems here:" is 127 pixels wide.
// The desktop's font of the same size is often wider or taller; the places
// grow by as much, so that every caption keeps its room. They never shrink.

#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "commands/MainDesign.h"

struct DesignScale {
  double x = 1;
  double y = 1;

  static DesignScale For(const QFont& font) {
    const QFontMetricsF metrics(font);
    return {std::max(1.0, metrics.horizontalAdvance("Report your problems here:") / 127.0),
            std::max(1.0, metrics.height() / 13.0)};
  }

  int X(int design) const { return static_cast<int>(std::lround(design * x)); }
  int Y(int design) const { return static_cast<int>(std::lround(design * y)); }
  QSize operator()(int width, int height) const { return {X(width), Y(height)}; }
  QRect operator()(int left, int top, int width, int height) const {
    return {X(left), Y(top), X(left + width) - X(left), Y(top + height) - Y(top)};
  }
  QRect operator()(const DesignPlace& place) const { return (*this)(place.left, place.top, place.width, place.height); }
};

// The dialog font at 8 point: 11 pixels, whatever the screen's resolution.
inline QFont DesignFont(QFont font) {
  font.setPixelSize(11);
  return font;
}
