// The concrete page "BeamBet" of the section modes, one body bound to each mode's record:
// the concrete kind, class, density grade, variant and hardening, and three factors. Win32
// code.
#pragma once

#include "resistance/sec_res_problem.h"

#include <windows.h>

#include "frame/sheet_kit.h"

// The page's fields as plain values; the records are packed and are read and written
// whole through the binding.
struct SecResConcreteFields {
  int kind, concreteClass, densityGrade, variant, hardening;
  double workFactor, safetyFactor, hardeningFactor;
};

struct SecResBetBinding {
  const SheetPage* page;  // read: the binding's ReadSecResBetPage wrapper
  void (*get)(SecResConcreteFields* fields);
  void (*set)(const SecResConcreteFields& fields);
  int (*calculate)(HWND page, bool report);  // Calculate (false) or Report (true); 0 when run
  const double* chartFactors;                // the 45 per-check maxima
  const char* loadStateName;                 // saved by Exit before the record
  // The range the mode's input check holds for a field of this page.
  bool (*range)(int item, SecResRange* range);
};

// Reads 106, 104 and, while the hardening is 0, 105 into the record: 0, or 1 after the box
// that names the first bad item and its range.
int ReadSecResBetPage(HWND page, const SecResBetBinding& binding);

INT_PTR HandleSecResBetPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                            const SecResBetBinding& binding);
