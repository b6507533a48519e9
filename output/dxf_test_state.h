// What the drawing-file tests start from, natively and under Wine.
#pragma once

#include "output/dxf_file.h"

// The drawing-file state of a sheet exported on A4 with the default text style: layer 0,
// no thickness, continuous lines, texts left-justified at angle 0, y 0 at device 2920.
inline void SetUpDxfExportState() {
  SetDxfLayer(0);
  SetDxfThickness(0.0f);
  SetDxfLineType(0);
  SetDxfTextJustification(0);
  SetDxfTextAngle(0);
  SetDxfFontFile("Romans.shx");
  SetDxfTextHeight(2.5);
  SetDxfWidthFactor(0.7);
  SetDxfObliqueAngle(15.0);
  SetDxfYOrigin(0, 2920);
  SetDxfPaper(1);
}
