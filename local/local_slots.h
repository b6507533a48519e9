// The five checks whose factors the local compression, punching and tear-off modes keep in
// their records' result slots; the chart and the reports name slot i by message
// kMsgLocalCheckNames + i.
#pragma once

enum LocalCheckSlot : int {
  kSlotLocalCompression = 0,      // local compression without indirect reinforcement
  kSlotMeshCompression = 1,       // local compression with welded meshes
  kSlotTearOff = 2,               // tear-off, hanger bars
  kSlotPunching = 3,              // punching of the concrete alone
  kSlotPunchingWithBars = 4,      // punching with transverse bars
  kLocalCheckSlotCount = 5,
};

enum : int { kMsgLocalCheckNames = 45000 };
