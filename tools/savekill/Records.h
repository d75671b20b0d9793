#pragma once
#include <string>

#include "scenes/MyDataInfo.h"

namespace savekill {

// Record number n, recognisable as a whole: the counter is GetInRoom and every placed furniture of every
// floor carries n too, so a file stitched from two records, or cut short, matches no number. The floors
// hold a few more or fewer pieces from one number to the next, so consecutive texts differ in length.
// Record 0 is the first-run record, which the game itself writes on a new device.
game::MyDataInfo recordFor(int n);

// Numbers below 0 stand for "no saved record at all".
std::string describeRecord(int n);

}  // namespace savekill
