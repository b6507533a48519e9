// Pieces that the reports of the local modes share.
#pragma once

// "\fs16 " and the value in the format of its quantity type, in one static buffer.
const char* FormatReportFactor(double value, int quantityType);

// Pictures of a report that only the platform can make: a bitmap of the dialog library, and
// a scheme drawn on a report canvas of 600 x 300 pixels shown at 6000 x 2500 twips.
struct ReportPictures {
  void (*bitmap)(void* context, int id);
  void (*scheme)(void* context);
  void* context;
};
