// Start-up of the layers between the frame and the modes: the data tips and the units.
#include "datatip/datatip.h"
#include "frame/startup.h"
#include "frame/units.h"

void InitPlatformLayers() {
  InitDataTip();
  LoadUnits();
}
