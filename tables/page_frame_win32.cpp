#include "tables/page_frame_win32.h"

#include <prsht.h>

#include <cstdio>

#include "frame/app.h"
#include "frame/messages.h"

void HideCalcButton() {
  if (!CalcButton) return;
  ShowWindow(CalcButton, SW_HIDE);
  EnableWindow(CalcButton, FALSE);
}
