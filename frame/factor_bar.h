// The bar of a results page's factor, measured against the largest factor shown: how far
// it reaches, whether it is red, and where the line of the factor 1.0 stands. Portable.
#pragma once

struct FactorBar {
  int right;    // the bar fills the cell from its left edge to here
  int oneX;     // the line of the factor 1.0 (right of the cell when every factor is below 1)
  bool failing; // above 1.0 or not a number: red, else green
};

// The cell spans `left` to `right`; `largest` is the largest factor shown (0 when every
// factor is 0). A bar narrower than a pixel is drawn 4 pixels wide, so that a factor of 0
// still shows; with no factor above 0 the line stands at the left edge.
FactorBar MeasureFactorBar(int left, int right, double value, double largest);
