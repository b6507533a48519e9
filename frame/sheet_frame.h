// What the property-sheet kit takes from the frame: the start-up globals of frame/app.h, the
// owner-drawn menus, the About box and the preferences.
#pragma once

#include <windows.h>

#include "frame/about.h"
#include "frame/app.h"
#include "frame/owner_menu.h"
#include "frame/prefs.h"
