// A section's sizes as the reinforcement library's record takes them.
#pragma once

#include "armdll/arm_records.h"
#include "section/section_data.h"

// The library's b, h and both flanges from the section (cm, as the section holds them); the
// section code and the rest of the record are the caller's.
inline void SetArmSectionSizes(const SectionData& section, ArmPar* arm) {
  arm->b = static_cast<float>(section.b);
  arm->h = static_cast<float>(section.h);
  arm->bf = static_cast<float>(section.bf);
  arm->hf = static_cast<float>(section.hf);
  arm->bf2 = static_cast<float>(section.bf2);
  arm->hf2 = static_cast<float>(section.hf2);
}
