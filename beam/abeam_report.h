// The report of the beam reinforcement mode: the beam's scheme, its section and zones, the
// materials and crack requirements, every load case with its scheme and diagrams, the
// support reactions, the selected reinforcement of every zone and a picture per result
// quantity. It reads the record with the library results kept per zone and the force
// table and envelopes as the last calculation left them.
#pragma once

#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include <string>

#include "output/canvas.h"
#include "output/report_context.h"

// A picture of the report: `draw` paints `data` into a canvas box of width x height pixels,
// shown at goalWidth x goalHeight twips.
struct ABeamReportPicture {
  int width, height, goalWidth, goalHeight;
  void (*draw)(Canvas* canvas, const CanvasRect& box, const void* data);
  const void* data;
};

// What only the platform makes: a bitmap of the dialog library and a metafile picture.
struct ABeamReportPictures {
  void* context;
  void (*bitmap)(void* context, int id);
  void (*picture)(void* context, const ABeamReportPicture& picture);
};

// Writes the report in the context's units, separator and font; nothing when no report file
// could be opened. Returns the result of CloseRtf (0 when the report was abandoned), or 0
// when none opened; the page hands a complete report to the shell.
int WriteABeamReport(const ReportContext& context, const BeamState& state,
                     const BeamForceRow* forces, const BeamEnvelopeTables& envelopes,
                     const ABeamReportPictures& pictures);

// "\fs16 " and the message's text (8-point cell text).
std::string FormatSmallMsg(int id);
// "\fs16 " and the value as a report cell shows its quantity type.
std::string FormatSmallQuantity(const ReportContext& context, double value, int quantityType);

// Per zone (part-major, five per part) result quantity q (0..13) of the kept selections:
// the float of row 1 at element q (0..7, 12, 13), the transverse areas (8, 9), elements 8
// and 9 of row 1 (10, 11); kNoZoneValue for a zone without a result.
void GetABeamResultValues(const BeamState& state, int quantity,
                          double values[kBeamPartCount * kBeamMaxZones]);

// The blocks the column reinforcement report writes too: the section's row (its type's
// bitmap with the sizes, a picture of the section; a ring has diameters and one cover), the
// steel and concrete, the crack requirements.
// What the section's covers a and a' are: the clear covers of the checking modes or the
// distances to the bars' centroids of the reinforcement modes; the row is followed by a
// line that says so. The framed picture shows `bars` when the member has one arrangement
// (null: the section alone).
enum ReportCovers { kCoversToBarFaces, kCoversToBarCentroids };
void WriteReportSectionRow(const ReportContext& context, const SectionData& section, int bitmap,
                           const ABeamReportPictures& pictures, ReportCovers covers,
                           const BarSet* bars = nullptr);
void WriteReportMaterials(const ReportContext& context, const SteelChoice& steel,
                          const ConcreteAndCracks& concrete);
// The design strengths the reinforcement design takes (Rs, Rsc of the longitudinal bars, Rb)
// by the code, the classes, `barDiameter` as the design sends it and the working factors.
void WriteReportDesignStrengths(const ReportContext& context, const SteelChoice& steel,
                                const ConcreteAndCracks& concrete, double barDiameter);
// The crack requirements under `heading`, with the selection's bar diameters when
// `selection` is set (the reinforcement modes).
void WriteReportCracks(const ReportContext& context, const ConcreteAndCracks& concrete,
                       int heading = 5531, bool selection = true);
// The beam reports' section under its heading, and the support reactions of the four
// extremes of the design envelopes.
void WriteBeamSectionBlock(const ReportContext& context, const BeamState& state, int bitmap,
                           const ABeamReportPictures& pictures, ReportCovers covers);
void WriteBeamReactionsTable(const ReportContext& context, const BeamState& state,
                             const BeamEnvelopeTables& envelopes);
// A picture of `draw` through the report's pictures.
void WriteBeamReportPicture(const ABeamReportPictures& pictures, int width, int height,
                            int goalWidth, int goalHeight,
                            void (*draw)(Canvas*, const CanvasRect&, const void*), const void* data);

// The loads of every case with their schemes and diagrams, and with a nonzero message level
// the envelopes.
void WriteABeamLoadsSection(const ReportContext& context, const BeamState& state,
                            const BeamForceRow* forces, const BeamEnvelopeTables& envelopes,
                            const ABeamReportPictures& pictures);
// Envelope pair k = 1..16: combination mode (k - 1) / 4, envelope (k - 1) % 4.
void WriteABeamEnvelopeDiagrams(const ReportContext& context, const BeamState& state,
                                const BeamEnvelopeTables& envelopes, int k,
                                const ABeamReportPictures& pictures);
// One row of the reactions table (r = 0..3: the pairs of largest and smallest M and Q) in
// `columns` cells, from the combination mode 0 columns of `moments` and `shears`.
void WriteABeamReactionRow(const ReportContext& context, const BeamGeometry& geometry,
                           int columns, int r,
                           const double (*moments)[kBeamCombinationModes],
                           const double (*shears)[kBeamCombinationModes]);
