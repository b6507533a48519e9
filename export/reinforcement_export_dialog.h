// The export command of the beam checking, deflection and column checking pages: declared
// with the roads of those pages (beam/member_export_road.h), defined here.
#pragma once

#include "beam/member_export_road.h"
