// The two axes of the pair each section mode plots: their names, quantity types and the
// display factors of the context's units by which a value in N or N*m is divided. A code
// outside the mode's table leaves the outputs as they were.
#pragma once

#include <cstddef>

struct ReportContext;

// From BetSecRes and its plotted pair (GetBetSecResPlane).
void GetBetSecResAxisNames(char* xName, char* yName, std::size_t size);
void GetBetSecResAxisUnits(int* xType, int* yType);
void GetBetSecResAxisFactors(const ReportContext& context, double* xFactor, double* yFactor);

// From ASecRes and its diagram code (GetASecResDiagram).
void GetASecResAxisNames(char* xName, char* yName, std::size_t size);
void GetASecResAxisUnits(int* xType, int* yType);
void GetASecResAxisFactors(const ReportContext& context, double* xFactor, double* yFactor);
