// Start-up of the layers between the frame and the modes: the data tips and the units.
#include "frame/startup.h"
#include "frame/units.h"

void InitPlatformLayers() { LoadUnits(); }
