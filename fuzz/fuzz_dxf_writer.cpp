// Fuzz target: the drawing-file writer. The input is PELMO.INI (its section "FONT" gives the
// text style), a NUL byte, then canvas calls on the drawing-file back end. The text style
// saved reads back as it was; the closed file is pairs of group code and value lines, every
// real value a finite number, and every TEXT carries the style's height, width factor and
// oblique angle, never a value left from another group.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/config.h"
#include "fuzz/fuzz_support.h"
#include "output/dxf_canvas.h"
#include "output/dxf_file.h"

namespace {

bool Near(double written, double expected) {
  return std::fabs(written - expected) <= 5e-7 + std::fabs(expected) * 1e-12;
}

bool IsRealGroup(int code) {
  return (code >= 10 && code <= 59) || code == 39;
}

void CheckDrawing(const std::string& file, double height, double width, double oblique) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    if (end == std::string::npos) FuzzFault("a drawing-file line without CR LF at %zu", start);
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  std::string entity;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    char* stop = nullptr;
    const long code = std::strtol(lines[i].c_str(), &stop, 10);
    if (lines[i].empty() || *stop != '\0')
      FuzzFault("line %zu \"%s\" is no group code", i + 1, lines[i].c_str());
    const std::string& value = lines[i + 1];
    if (code == 0) entity = value;
    if (!IsRealGroup(static_cast<int>(code))) continue;
    const double number = std::strtod(value.c_str(), &stop);
    if (value.empty() || *stop != '\0' || !std::isfinite(number))
      FuzzFault("group %ld of %s holds \"%s\"", code, entity.c_str(), value.c_str());
    if (entity != "TEXT") continue;
    if ((code == 40 && !Near(number, height)) || (code == 41 && !Near(number, width)) ||
        (code == 51 && !Near(number, oblique)))
      FuzzFault("group %ld of a TEXT holds %s, the style %.17g, %.17g, %.17g", code,
                value.c_str(), height, width, oblique);
  }
}

void CheckStyleNumber(double value) {
  char text[64];
  FormatDxfNumber(value, text, sizeof text);
  double back = 0;
  if (!ParseDxfNumber(text, &back) || !(std::fabs(back - value) <= std::fabs(value) * 1e-5))
    FuzzFault("the dialog shows %.17g as \"%s\", which does not read back", value, text);
}

CanvasPoint Point(FuzzInput& input) {
  const int x = input.Int16();
  return CanvasPoint{x, input.Int16()};
}

CanvasRect Box(FuzzInput& input) {
  const CanvasPoint a = Point(input), b = Point(input);
  return CanvasRect{a.x, a.y, b.x, b.y};
}

void Draw(FuzzInput& input, DxfCanvas& canvas) {
  for (int call = 0; call < 64 && input.Left() > 0; ++call) {
    switch (input.Byte() % 15) {
      case 0: {
        const CanvasPoint a = Point(input), b = Point(input);
        canvas.Line(a.x, a.y, b.x, b.y);
        break;
      }
      case 1:
      case 2: {
        CanvasPoint points[8];
        const int count = input.Byte() % 9;
        for (int k = 0; k < count; ++k) points[k] = Point(input);
        if (call % 2) canvas.Polyline(points, count);
        else canvas.Polygon(points, count);
        break;
      }
      case 3: canvas.Rectangle(Box(input)); break;
      case 4: canvas.Ellipse(Box(input)); break;
      case 5: {
        const CanvasRect box = Box(input);
        const CanvasPoint a = Point(input), b = Point(input);
        canvas.Arc(box, a, b);
        break;
      }
      case 6: {
        const CanvasPoint at = Point(input);
        const std::string text = input.ShortText(300);
        canvas.Text(at.x, at.y, text.c_str(), static_cast<int>(text.size()));
        break;
      }
      case 7: {
        const CanvasRect box = Box(input);
        const int placement = input.Byte() % 16;
        const std::string text = input.ShortText(40);
        canvas.TextInBox(box, text.c_str(), static_cast<int>(text.size()), placement);
        break;
      }
      case 8: {
        const std::string text = input.ShortText(40);
        canvas.TextExtent(text.c_str(), static_cast<int>(text.size()));
        break;
      }
      case 9: canvas.SetPen(CanvasPen{static_cast<PenStyle>(input.Byte() % 5), 1, 0}); break;
      case 10: {
        FontSpec font{};
        font.height = -25;
        font.escapement = input.Int16();
        canvas.SetFont(font);
        break;
      }
      case 11: canvas.SetTextAlign(input.Byte() & 30); break;
      case 12: SetDxfLayer(input.Byte() % 8); break;
      case 13: SetDxfThickness(input.Int16() / 10.0f); break;
      case 14: {
        CanvasRegion region;
        AddRegionRect(&region, Box(input), RegionOp::kUnion);
        AddRegionEllipse(&region, Box(input), RegionOp::kDifference);
        canvas.FrameRegion(region, 0, 1);
        break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::string ini = input.UntilNul();
  WriteFuzzFile(IniPath(), ini.data(), ini.size());

  LoadDxfTextStyle();
  const double height = GetDxfTextHeight(), width = GetDxfWidthFactor(),
               oblique = GetDxfObliqueAngle();
  SaveDxfTextStyle();
  LoadDxfTextStyle();
  if (!Near(GetDxfTextHeight(), height) || !Near(GetDxfWidthFactor(), width) ||
      !Near(GetDxfObliqueAngle(), oblique))
    FuzzFault("the text style %.17g, %.17g, %.17g is saved and reads back as %.17g, %.17g, %.17g",
              height, width, oblique, GetDxfTextHeight(), GetDxfWidthFactor(),
              GetDxfObliqueAngle());
  for (double v : {height, width, oblique}) CheckStyleNumber(v);

  const std::int16_t offset = input.Int16();
  const std::int16_t page_height = input.Int16();
  SetDxfYOrigin(offset, page_height);
  SetDxfPaper(1 + input.Byte() % 2);
  SetDxfLayer(0);
  SetDxfThickness(0);
  SetDxfLineType(0);
  const std::string path = FuzzFolder() + "drawing.dxf";
  if (!OpenDxfFile(path.c_str())) FuzzFault("the drawing file cannot be created");
  DxfCanvas canvas;
  Draw(input, canvas);
  if (!CloseDxf()) FuzzFault("the drawing file was not written whole");
  CheckDrawing(ReadFuzzFile(path), GetDxfTextHeight(), GetDxfWidthFactor(),
               GetDxfObliqueAngle());
  return 0;
}
