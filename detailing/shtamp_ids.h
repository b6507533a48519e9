// Control ids of the title-block editors "DShtamp3" and "DShtamp4": one edit control per
// text, id base + field number (Text1 is 1201 in form 3, 1301 in form 4).
#pragma once

#define IDC_SHTAMP3_BASE 1200
#define IDC_SHTAMP4_BASE 1300
