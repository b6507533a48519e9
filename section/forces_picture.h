// Which bitmap shows a section of a given type with the forces it carries, in the planar
// layout (N, M, Q) or the spatial one (N, My, Mz, T, Qy, Qz). The column and the section
// resistance pages show it beside their forces.
#pragma once

// The bitmap of `sectionType` (SectionType); a type outside the list gets the rectangle's.
// A ring is always spatial, so it has its spatial picture in both layouts.
int ForcesPictureOf(int sectionType, bool planar);
