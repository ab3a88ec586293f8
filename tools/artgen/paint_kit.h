#pragma once
#include <cairo.h>

namespace artgen {

constexpr double kPi = 3.14159265358979;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void verticalGradient(cairo_t* cr, double h, double r0, double g0, double b0, double r1, double g1, double b1);

}  // namespace artgen
