#include "section/forces_picture.h"

#include "section/section_data.h"

int ForcesPictureOf(int sectionType, bool planar) {
  switch (sectionType) {
    case kSectionTBottom: return planar ? 25011 : 25014;
    case kSectionTTop: return planar ? 25012 : 25015;
    case kSectionI: return planar ? 25013 : 25016;
    case kSectionRing: return 25017;
  }
  return planar ? 25002 : 25006;
}
