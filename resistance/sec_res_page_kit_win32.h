// What the general pages and launchers of both section modes do alike: the pictures of the
// dialog library, the report's platform pictures, the stop box and a run's outcome, the
// length-factor suggestions, the reading of a number or a positive number, the section-type
// picture and icon radios, the help button, and the concrete page's fields of a record.
// Win32 code.
#pragma once

#include <windows.h>

#include "output/report_context.h"
#include "resistance/curve_draw.h"
#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_bet_page.h"

// A bitmap of the dialog library mapped to the 3-D colours, or null.
HBITMAP LoadSecResPicture(int id);
// Deletes the pictures and forgets them.
void FreeSecResPictures(HBITMAP* planar, HBITMAP* spatial);
// Frees what the two slots hold and loads into them the planar and the spatial forces
// pictures of `sectionType`: the general page calls it when it opens and when the type changes.
void LoadSecResForcesPictures(int sectionType, HBITMAP* planar, HBITMAP* spatial);

// The report's bitmaps and curves (SecResReportPictures).
void WriteSecResReportBitmap(void* context, int id);
void WriteSecResReportCurve(void* context, const ReportContext& report, const CurveAxes& axes,
                            int grid);

void ShowSecResStop(HWND owner, int message);
// What a run over the load cases leaves on the sheet: its stop box (owned by `page`) when it
// stopped, and the indicator with the largest factor, marked as the library's error when a
// case could not be checked, since such a case is no pass.
void ShowSecResRunOutcome(HWND page, int stopMessage);

// The editable combos of the two length factors with the usual values.
void FillSecResLengthFactors(HWND page, int combo1, int combo2);
// An item's number (an editable combo's text or selection too) as its record keeps it (the
// shown number times `factor`) when that lies in `range`; otherwise false after the box that
// names the field by its label and states the range in the shown unit (`quantity`, `unit`),
// the field focused.
bool ReadSecResInRange(HWND page, int id, const SecResRange& range, double factor, int quantity,
                       const char* unit, double* stored);
// The pages whose fields the input checks judge by a range, for the unit a field shows.
enum SecResFieldPage {
  kSecResGeneralFields,   // the element's length, eccentricities, factors and the share
  kSecResConcreteFields,  // the concrete's factors
  kSecResCrackFields,     // the crack widths (mm) and the bars' distance (section unit)
  kSecResFixedFields,     // the fixed forces and moments of the Resistance page
};
// What an input check found outside its range on a page's field (message 1): the box that
// names the field by its label and states the range in the field's shown unit, as the page's
// own reading would; the field focused.
void ShowSecResFieldRefusal(HWND page, SecResFieldPage fields, int id, const SecResRange& range);
// The same for a field of the general pages in its shown unit: the element's length in the
// length unit (kept in m), the eccentricities in the section unit (kept in cm), the factors
// and the share without a unit.
bool ReadSecResGeneralField(HWND page, int id, const SecResRange& range, double* stored);

// The owner-drawn section-type picture: bitmap `id`, else `fallback` (0: none), the item
// sized to it.
void DrawSecResTypePicture(const DRAWITEMSTRUCT* item, int id, int fallback);

// The icons of the five section-type radios (rectangle, T with the flange at the bottom, at
// the top, I, ring), the help button's and the preview's.
void SetSecResPageIcons(HWND page);
// The help button of the general pages: the help on the section and its bars.
void OpenSecResHelp(HWND page);

// The concrete page's fields of a mode's record, both ways.
template <typename State>
void GetSecResConcreteOf(const State& s, SecResConcreteFields* f) {
  *f = {s.ConcreteKind,  s.ConcreteClass,   s.DensityGrade,    s.Kind4Variant,
        s.HardeningKind, s.ConcreteWorkFactor, s.ConcreteSafetyFactor, s.ConcreteHardeningFactor};
}
template <typename State>
void SetSecResConcreteOf(State* s, const SecResConcreteFields& f) {
  s->ConcreteKind = f.kind;
  s->ConcreteClass = f.concreteClass;
  s->DensityGrade = f.densityGrade;
  s->Kind4Variant = f.variant;
  s->HardeningKind = f.hardening;
  s->ConcreteWorkFactor = f.workFactor;
  s->ConcreteSafetyFactor = f.safetyFactor;
  s->ConcreteHardeningFactor = f.hardeningFactor;
}
