// The RTF report writer: one report file at a time, written in document order by a mode's
// report generator: OpenRtf; if it returned 1, body calls; CloseRtf; ShowRtfReport.
//
// Texts handed to the writer are RTF fragments and go out as they are ("\f1" Greek letters
// in Symbol, "\f2 %s \f0 " numbers in Courier, "\sub", "\super"); texts that are not RTF
// (unit names, file names, the user's own texts) go through EscapeRtfText first. Text is in
// code page 1251: every byte above 127 is written as \'xx and the prologue declares code
// page 1251 and the Cyrillic character set of fonts 0 and 2, so that every RTF reader shows
// Cyrillic, not only those that guess it from the face name "Arial Cyr".
//
// A write that fails (full disk, lost network folder, no report open) abandons the report:
// the file is closed, the error is shown once, the remaining calls of the generator do
// nothing, CloseRtf returns 0 and ShowRtfReport does not hand the broken file on.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Reports and their pictures take what they need of the settings from the context their
// caller hands in (output/report_context.h): the units, the separator, the report font.
struct ReportContext;

// The path of the last report that OpenRtf created.
const char* GetRtfReportPath();

// Tries "<RTFReport>.rtf", then "<RTFReport>1.rtf" to "<RTFReport>11.rtf" (names held open
// elsewhere fail), writes the prologue, the paper and the header and footer of the template
// RTFHeader. 1 when open; 0 after message 30 when no name could be created, or after the
// write error when the beginning could not be written.
int OpenRtf();
// Writes the end and closes the file: 1 when the whole report is written, 0 when it was
// abandoned (the error has been shown).
int CloseRtf();
// True when the last report was closed complete (ShowRtfReport hands on only such a one).
bool RtfReportComplete();

// Kind 1: no report file could be created (message 30). Any other kind: a write failed
// (message 406).
void ReportRtfError(int kind);

// Copies the header (which 0) or footer (which 1) group of the RTF template `path`, with
// every font reference turned to font 0. Nothing when the file, the group or its closing
// brace is missing.
void CopyRtfHeaderGroup(const char* path, int which);

// The diameter sign Ø in a report: the Unicode character U+00D8, with "?" for readers that
// know no Unicode escapes, in font 0, which the text goes on in. The writer puts it in place
// of the Symbol font's sign "\f1 \'c6\f0 " wherever a text holds that.
constexpr char kRtfDiameterSign[] = "\\f0 \\u216?";

// How a paragraph or a cell's text is aligned; kRtfNoAlign writes no alignment.
enum RtfAlign : int {
  kRtfNoAlign = 0,
  kRtfLeft = 1,
  kRtfRight = 2,
  kRtfCentre = 3,
  kRtfJustified = 4,
};

// How a text or a cell's text is set.
enum RtfFormat : int {
  kRtfPlain = 0,
  kRtfBold = 1,
  kRtfItalic = 2,
  kRtfUnderline = 3,
  kRtfSuperscript = 4,
  kRtfSubscript = 5,
};

void WriteRtf(const char* text);
void WriteRtfText(const char* text);
void BeginRtfPar(RtfAlign align);
void WriteRtfPar(const char* text, RtfAlign align);
void WriteRtfEmptyPars(int count);
void WriteRtfFormatted(const char* text, RtfFormat format);

void BeginRtfRowEqual(int count, int width);
// A row of `count` cells (1 to 64) of the widths in twips, from the left margin.
void BeginRtfRowWidths(const int* widths, int count);
void BeginRtfRow2(int p1);
void BeginRtfRow3(int p1, int p2);
void BeginRtfRow4(int p1, int p2, int p3);
void BeginRtfRow5(int p1, int p2, int p3, int p4);
void WriteRtfCell(const char* text, RtfFormat format, RtfAlign align);
void EndRtfRow();

// A picture: `bits` of an enhanced metafile (enhanced) or of a Windows metafile, shown at
// goal size in twips; with bitmap_flag 1 it is marked as a bitmap of bits_per_pixel.
void WriteRtfPictureData(const unsigned char* bits, std::size_t size, int width, int height,
                         int goal_width, int goal_height, bool enhanced, int bitmap_flag,
                         int bits_per_pixel);

// The check-factor block: the factors that differ from 0 with their labels (message
// first_label + i: description, "!", code reference) when MessageLevel is 1, then the
// governing check (message governing, unless 0) with its factor; factors in the
// coefficient format of the context's units. A factor that is not a finite number is written as not computed
// (message 414) and marked as not met, like a factor above 1.
void WriteFactorTable(const ReportContext& context, const double* factors, int count,
                      int first_label, int governing, double governing_factor);

// `text` made safe to hand to the writer: backslash and braces escaped, a line break
// becomes \line, a tab \tab.
std::string EscapeRtfText(const char* text);

// The platform's way of creating the report file for writing, replacing a file there and
// allowing no other opener (Windows); null when the name cannot be created.
std::FILE* CreateReportFile(const char* path);
