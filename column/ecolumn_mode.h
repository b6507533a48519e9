// The column checking mode's launcher: its sheet of the general, loads, concrete and parts
// pages, the crack page while the column is planar and the results page after a calculation.
#pragma once

void RunEColumn();
