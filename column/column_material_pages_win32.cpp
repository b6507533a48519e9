// The beam modes' concrete and crack pages bound to a column record.
#include "column/column_material_pages_win32.h"

// Points a beam page binding at the concrete, steel and section inside the column record itself,
// so the record must outlive the binding. The binding's own record pointer stays null, as a column
// record takes its place.
BeamMaterialBinding MakeColumnMaterialBinding(const ModeSheet* mode, ColumnState* record,
                                              bool reinforcement, DWORD helpContext,
                                              void (*calculate)(HWND page), int crackPage) {
  BeamMaterialBinding binding = {};
  binding.mode = mode;
  binding.record = nullptr;
  binding.reinforcement = reinforcement;
  binding.helpContext = helpContext;
  binding.calculate = calculate;
  binding.concrete = &record->Concrete;
  binding.steel = &record->Steel;
  binding.section = &record->Section;
  binding.crackPage = crackPage;
  return binding;
}
