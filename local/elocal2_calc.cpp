#include "local/elocal2_calc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "local/local_report.h"
#include "section/material_tables.h"

const int RowCounts[5] = {2, 4, 6, 8, 10};

namespace {

const char* LengthUnit() { return UnitSettings.length.name; }

void Say(const LocalMessages& out, WarningLines* warnings, LocalMessageKind kind,
         const char* text) {
  if (kind == kLocalWarning) AddWarningLine(warnings, text);
  if (out.show) out.show(out.context, kind, text);
}

void SayMessage(const LocalMessages& out, WarningLines* warnings, LocalMessageKind kind,
                int id) {
  char text[1024];
  std::snprintf(text, sizeof text, "%s", GetMsg(id));
  Say(out, warnings, kind, text);
}

// A warning about a length limit: "<value> <unit>".
void WarnLength(const LocalMessages& out, WarningLines* warnings, int id, double metres) {
  std::string value = ShownLength(metres);
  char text[1024];
  FormatMsg(text, sizeof text, id, value.c_str(), LengthUnit());
  Say(out, warnings, kLocalWarning, text);
}

bool Finite(double v) { return std::isfinite(v); }

// Rows of one group that lie inside the pyramid base (both sides counted); rows beyond it
// are named in a warning.
int CountRowsInside(int rowIndex, double first, double spacing, double c, const char* group,
                    const LocalMessages& out, WarningLines* warnings) {
  int perSide = RowCounts[rowIndex] / 2;
  int inside = 0;
  for (int i = 1; i <= perSide; ++i) {
    double x = first + (i - 1) * spacing;
    if (x > c) {
      char text[1024];
      FormatMsg(text, sizeof text, 46110, i, group);
      Say(out, warnings, kLocalWarning, text);
    } else {
      ++inside;
    }
  }
  return 2 * inside;
}

// Bars of a row that fit along the pyramid base: pairs are taken off while the row is longer.
int FitBarsInRow(int barIndex, double spacing, double room, const char* group,
                 const LocalMessages& out, WarningLines* warnings) {
  int n = barIndex + 2;
  double length = (n - 1) * spacing;
  int removed = 0;
  while (length > room && n > 0) {
    n -= 2;
    length -= 2 * spacing;
    ++removed;
    char text[1024];
    FormatMsg(text, sizeof text, 46116, removed, group);
    Say(out, warnings, kLocalWarning, text);
  }
  return n < 0 ? 0 : n;
}

}  // namespace

int FindELocal2InvalidField(const ELocal2State& s) {
  struct Field { double value; bool positive; int control; } fields[] = {
      {s.P, false, 305}, {s.q, false, 304}, {s.A, true, 303}, {s.B, true, 301},
      {s.a, true, 302},  {s.b, true, 300},  {s.depth, true, 104}};
  for (const Field& f : fields)
    if (!Finite(f.value) || f.value < 0 || (f.positive && f.value == 0)) return f.control;
  if (!s.hasBars) return 0;
  Field bars[] = {{s.a1, true, 158}, {s.a2, true, 156}, {s.b1, true, 157},
                  {s.b2, true, 155}, {s.sA, true, 153}, {s.sB, true, 154}};
  for (const Field& f : bars) {
    // A row spacing matters only with more than two rows; the page does not read it then.
    if (f.control == 156 && RowCounts[s.rowsBIndex] <= 2) continue;
    if (f.control == 155 && RowCounts[s.rowsAIndex] <= 2) continue;
    if (!Finite(f.value) || f.value <= 0) return f.control;
  }
  if (!Finite(s.barDiameter) || s.barDiameter <= 0) return 131;
  return 0;
}

int CheckELocal2Input(ELocal2State* s, WarningLines* warnings, const LocalMessages& out) {
  ClearWarningLines(warnings);
  CheckELocal2Record(s);
  if (FindELocal2InvalidField(*s)) {
    SayMessage(out, warnings, kLocalError, 1);
    return 1;
  }
  s->aUsed = s->a;
  s->bUsed = s->b;
  s->AUsed = s->A;
  s->BUsed = s->B;
  if (s->a >= s->A) {
    SayMessage(out, warnings, kLocalError, 46118);
    return 1;
  }
  if (s->b >= s->B) {
    SayMessage(out, warnings, kLocalError, 46119);
    return 1;
  }
  double h0 = s->depthKind == 0 ? 0.9 * s->depth : s->depth;
  s->h0 = h0;
  s->cA = std::min(h0, (s->A - s->a) / 2);
  s->cB = std::min(h0, (s->B - s->b) / 2);
  struct Side { double c, load, plate; const char* letter; } sides[] = {
      {s->cA, s->a, s->A, "A"}, {s->cB, s->b, s->B, "B"}};
  for (const Side& side : sides) {
    if (h0 / side.c > 2.5) {
      std::string load = ShownLength(side.load), plate = ShownLength(side.plate);
      char text[1024];
      FormatMsg(text, sizeof text, 46102, load.c_str(), LengthUnit(), side.letter, plate.c_str(),
                LengthUnit());
      Say(out, warnings, kLocalError, text);
      return 1;
    }
  }
  s->ratioA = h0 / s->cA;
  s->ratioB = h0 / s->cB;
  double relief = s->q * (s->a + 2 * s->cA) * (s->b + 2 * s->cB);
  if (relief > s->P) SayMessage(out, warnings, kLocalNotice, 46103);
  s->Fn = s->P - relief;
  const LocalConcrete& c = s->concrete;
  s->Rbt = GetConcreteRbt(c.kind, c.classIndex + 3, c.densityGrade, 0) * 1e6;
  if (!s->hasBars) s->Rbt *= 0.9;
  if (s->Rbt <= 0) {
    SayMessage(out, warnings, kLocalError, 46162);
    return 1;
  }
  s->alpha = c.kind == 0 ? 1.0 : (c.kind == 4 ? 0.8 : 0.85);
  if (!s->hasBars) return 0;

  double area = 0;
  if (!FindBarArea(s->barDiameter, &area)) {
    char text[1024];
    FormatMsg(text, sizeof text, 46160, static_cast<int>(s->barDiameter));
    Say(out, warnings, kLocalError, text);
    return 1;
  }
  s->barArea = area * 1e-6;
  s->Rsw = GetRebarRsw(s->barClass, s->barDiameter) * 1e6;

  int rowsA = RowCounts[s->rowsAIndex], rowsB = RowCounts[s->rowsBIndex];
  if (s->b2 < 0.05 && rowsA > 2) WarnLength(out, warnings, 46104, 0.05);
  if (s->a2 < 0.05 && rowsB > 2) WarnLength(out, warnings, 46105, 0.05);
  double sMax = std::min(0.2, h0 / 0.9 / 3);
  if (rowsA > 2 && s->b2 > sMax) WarnLength(out, warnings, 46106, sMax);
  if (rowsB > 2 && s->a2 > sMax) WarnLength(out, warnings, 46107, sMax);
  if (s->a1 < 0.03 || s->b1 < 0.03) WarnLength(out, warnings, 46108, 0.03);
  if ((s->a1 > s->a2 && rowsB > 2) || (s->b1 > s->b2 && rowsA > 2))
    SayMessage(out, warnings, kLocalWarning, 46109);

  s->rowsBInside = CountRowsInside(s->rowsBIndex, s->a1, s->a2, s->cA, "B", out, warnings);
  s->rowsAInside = CountRowsInside(s->rowsAIndex, s->b1, s->b2, s->cB, "A", out, warnings);

  double zMin = 0.75 * h0 / 0.9;
  char text[1024];
  if (s->a / 2 + s->a1 + (rowsB / 2 - 1) * s->a2 < zMin) {
    FormatMsg(text, sizeof text, 46111, "B");
    Say(out, warnings, kLocalWarning, text);
  }
  if (s->b / 2 + s->b1 + (rowsA / 2 - 1) * s->b2 < zMin) {
    FormatMsg(text, sizeof text, 46111, "A");
    Say(out, warnings, kLocalWarning, text);
  }
  if (s->sA < 0.05) WarnLength(out, warnings, 46112, 0.05);
  if (s->sB < 0.05) WarnLength(out, warnings, 46113, 0.05);
  if (s->sA > sMax) WarnLength(out, warnings, 46114, sMax);
  if (s->sB > sMax) WarnLength(out, warnings, 46115, sMax);

  s->barsBCounted = FitBarsInRow(s->barsBIndex, s->sB, s->b + 2 * s->cB, "B", out, warnings);
  s->barsACounted = FitBarsInRow(s->barsAIndex, s->sA, s->a + 2 * s->cA, "A", out, warnings);
  return 0;
}

int CalcELocal2(ELocal2State* s, WarningLines* warnings, const LocalMessages& out) {
  s->governingId = 0;
  s->governing = 0;
  std::memset(s->slots, 0, sizeof s->slots);
  if (CheckELocal2Input(s, warnings, out)) return 1;
  double um = 2 * ((s->a + s->cA) * s->ratioA + (s->b + s->cB) * s->ratioB);
  double Fb = s->alpha * s->Rbt * um * s->h0;
  s->slots[3] = s->Fn / Fb;
  if (s->hasBars) {
    if (s->Rsw > 1.75e8) s->Rsw = 1.75e8;
    double Fsw = s->Rsw * s->barArea *
                 (s->barsACounted * s->rowsAInside + s->barsBCounted * s->rowsBInside);
    if (0.5 * Fb > Fsw) {
      SayMessage(out, warnings, kLocalWarning, 46117);
    } else {
      s->slots[4] = s->Fn / (Fb + 0.8 * Fsw);
      s->slots[3] = 0;
    }
  }
  for (int slot = 0; slot < 5; ++slot) {
    if (s->slots[slot] > s->governing) {
      s->governing = s->slots[slot];
      s->governingId = 45000 + slot;
    }
  }
  return 0;
}

int CheckELocal2Record(void* record) {
  ELocal2State* s = static_cast<ELocal2State*>(record);
  ClampStateInt(&s->rowsAIndex, 0, 4);
  ClampStateInt(&s->rowsBIndex, 0, 4);
  ClampStateInt(&s->barsAIndex, 0, 8);
  ClampStateInt(&s->barsBIndex, 0, 8);
  ClampStateInt(&s->barClass, 0, kTransverseSteelClassCount - 1);
  ClampStateInt(&s->depthKind, 0, 1);
  s->hasBars = s->hasBars ? 1 : 0;
  ClampLocalConcrete(&s->concrete);
  // The record is packed: its doubles are reached through their offsets, never a pointer.
  const std::size_t inputs[] = {
      offsetof(ELocal2State, P),  offsetof(ELocal2State, q),     offsetof(ELocal2State, a),
      offsetof(ELocal2State, b),  offsetof(ELocal2State, A),     offsetof(ELocal2State, B),
      offsetof(ELocal2State, a1), offsetof(ELocal2State, a2),    offsetof(ELocal2State, b1),
      offsetof(ELocal2State, b2), offsetof(ELocal2State, sA),    offsetof(ELocal2State, sB),
      offsetof(ELocal2State, depth), offsetof(ELocal2State, barDiameter)};
  unsigned char* bytes = static_cast<unsigned char*>(record);
  for (std::size_t offset : inputs) {
    double v;
    std::memcpy(&v, bytes + offset, sizeof v);
    if (!std::isfinite(v)) {
      v = 0;
      std::memcpy(bytes + offset, &v, sizeof v);
    }
  }
  return 0;
}
