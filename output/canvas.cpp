// The device-unit conversion and the region builders of the canvas.
#include "output/canvas.h"

int DeviceUnits(double value) {
  if (!(value == value)) return 0;
  if (value > kDeviceLimit) return kDeviceLimit;
  if (value < -kDeviceLimit) return -kDeviceLimit;
  return static_cast<int>(value);
}

void AddRegionRect(CanvasRegion* region, const CanvasRect& box, RegionOp op) {
  region->shapes.push_back(RegionShape{RegionShapeKind::kRect, op,
                                       {{box.left, box.top}, {box.right, box.bottom}}, false});
}

void AddRegionEllipse(CanvasRegion* region, const CanvasRect& box, RegionOp op) {
  region->shapes.push_back(RegionShape{RegionShapeKind::kEllipse, op,
                                       {{box.left, box.top}, {box.right, box.bottom}}, false});
}

void AddRegionPolygon(CanvasRegion* region, const CanvasPoint* points, int count, bool winding,
                      RegionOp op) {
  RegionShape shape{RegionShapeKind::kPolygon, op, {}, winding};
  if (count > 0) shape.points.assign(points, points + count);
  region->shapes.push_back(shape);
}
