#include "armdll/arm_shear.h"

#include <algorithm>
#include <cmath>

#include "armdll/arm_checks.h"
#include "section/material_tables.h"

namespace {

// Resistance of the strip, Q <= 0.3 phi_w1 phi_b1 Rb b h0 (SNiP 3.30), Q <= 0.3 Rb b h0
// (SP 6.2.33), in MPa*cm2.
double StripResistance(const ArmInput& in, double b, double h0, int direction) {
  const ArmMaterials& m = in.materials;
  if (in.code == 0) return 0.3 * m.Rb * b * h0;
  double phiW1 = 1.0;
  if (in.transSpacing[direction] > 0) {
    const double muW = in.transArea[direction] / (b * in.transSpacing[direction]);
    phiW1 = std::min(1.3, 1.0 + 5.0 * m.EsW / m.Eb * muW);
  }
  const double beta = in.materials.concreteKind == kConcreteLight ? 0.02 : 0.01;
  const double phiB1 = 1.0 - beta * m.Rb;
  return 0.3 * phiW1 * phiB1 * m.Rb * b * h0;
}

}  // namespace

void ShearStripFactors(const ArmInput& in, double* factors) {
  const ArmGeometry& g = in.geometry;
  if (g.type == 4) return;
  for (int grp = 0; grp < in.groupCount; ++grp) {
    const ArmForces f = GetArmForces(in, grp, 0);
    if (f.Q1 != 0) {
      const double h0 = g.h - (f.M1 >= 0 ? in.axisBottom : in.axisTop);
      const double q = StripResistance(in, g.b, h0, 0);
      if (q > 0) factors[kCheckStrip1] = std::max(factors[kCheckStrip1], std::fabs(f.Q1) / q);
    }
    // Plane 2 of a rectangle: the height is the width of the strip.
    if (f.Q2 != 0 && g.type == 0) {
      const double side = f.M2 >= 0 ? in.axisSide1 : in.axisSide2;
      const double h0 = g.width - (side > 0 ? side : std::min(in.axisBottom, in.axisTop));
      const double q = StripResistance(in, g.h, h0, 1);
      if (q > 0) factors[kCheckStrip2] = std::max(factors[kCheckStrip2], std::fabs(f.Q2) / q);
    }
  }
}

void TorsionStripFactors(const ArmInput& in, double* factors) {
  // T <= 0.1 Rb b^2 h (SNiP 3.37, SP 6.2.38), b the smaller and h the larger size; a T- or
  // I-form as the sum over its rectangles.
  const ArmGeometry& g = in.geometry;
  if (g.type == 4) return;
  double sum = 0;
  for (int i = 0; i < g.rectCount; ++i) {
    const ArmRect& r = g.rects[i];
    const double w = r.x1 - r.x0, h = r.y1 - r.y0;
    const double small = std::min(w, h), large = std::max(w, h);
    sum += small * small * large;
  }
  const double resistance = 0.1 * in.materials.Rb * sum;
  if (!(resistance > 0)) return;
  for (int grp = 0; grp < in.groupCount; ++grp) {
    const ArmForces f = GetArmForces(in, grp, 0);
    if (f.T != 0)
      factors[kCheckTorsionStrip] =
          std::max(factors[kCheckTorsionStrip], std::fabs(f.T) / resistance);
  }
}
