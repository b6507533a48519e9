// Start-up of the layers between the frame and the modes: the data tips and the units.
#include "frame/startup.h"

void InitPlatformLayers() {}
