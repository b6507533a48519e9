// What the reports of the beam modes write alike: the little writers of paragraphs and
// messages in the report context's units, the report pictures of the scheme, the diagrams
// and the section, and the blocks of the section, the materials and one load case's
// diagrams.
#pragma once

#include <string>
#include <vector>

#include "beam/abeam_report.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "output/canvas.h"
#include "output/report_context.h"
#include "output/rtf_writer.h"

namespace beam_report {

constexpr int kTableWidth = 8640;

// Unit names are the user's own texts: escaped for the report.
std::string LengthUnit(const ReportContext& context);
std::string ForceUnit(const ReportContext& context);
std::string MomentUnit(const ReportContext& context);
std::string SectionUnit(const ReportContext& context);

// Section sizes are stored in cm and shown in the section unit.
std::string SectionSize(const ReportContext& context, double cm);

void BoldPar(int id, RtfAlign align);
void Par(const std::string& text, RtfAlign align = kRtfLeft);
// A picture's caption, kept on the page of the picture that follows it in a paragraph of
// its own: a picture in its caption's paragraph stands right of the text.
void CaptionPar(const std::string& text);
std::string Msg(int id);
std::string Formatted(int id, const std::string& a);
std::string Formatted(int id, const std::string& a, const std::string& b);
std::string Formatted(int id, int n, const std::string& a);
// A class message "В15|01234" shows the part before '|'.
std::string ClassName(int index);
// A part in the report's tables: the cantilevers by name, a span by its number.
std::string PartName(int part);
int UsedZoneCount(const BeamState& s, int part);
// A stored list index brought into 0..count-1.
int Index(int value, int count);

void Picture(const ABeamReportPictures& pictures, int width, int height, int goalWidth,
             int goalHeight, void (*draw)(Canvas*, const CanvasRect&, const void*),
             const void* data);
// A beam picture: 600 x 300 pixels shown as 6000 x 2500 twips.
void Scheme(const ABeamReportPictures& pictures,
            void (*draw)(Canvas*, const CanvasRect&, const void*), const void* data);
// The static scheme of one load case with part `spanCode` marked.
void SchemePicture(const ABeamReportPictures& pictures, const ReportContext& context,
                   const BeamState& s, const BeamLoadCase& loadCase, int spanCode);
// The diagrams of values in the force table's row layout (null leaves one out).
void DiagramPicture(const ABeamReportPictures& pictures, const ReportContext& context,
                    const BeamState& s, const double* m, const double* q);
// One column of the force table divided by a unit factor.
std::vector<double> Column(const BeamForceRow* forces, int column, double factor);

// The section: its bitmap, sizes and covers beside its picture with dimensions.
void WriteSectionBlock(const ReportContext& context, const BeamState& s, int bitmap,
                       const ABeamReportPictures& pictures, ReportCovers covers);
// The steel classes and factors, the concrete and its coefficients.
void WriteMaterialsBlock(const ReportContext& context, const BeamState& s);
// The two choices of the crack page that the library receives.
void WriteCrackChoices(const ConcreteAndCracks& c);
// One load case: its scheme with the loads, the moment and the shear diagrams.
void WriteLoadCaseDiagrams(const ReportContext& context, const BeamState& s,
                           const BeamForceRow* forces, int loadCase,
                           const ABeamReportPictures& pictures);

}  // namespace beam_report
