// What is written back for each control flag.

#include "launcher/control_flag.h"

#include <gtest/gtest.h>

namespace {

using launcher::ClassifyFlag;
using launcher::FlagFor;
using launcher::Play;

TEST(ControlFlag, KeepsTheLastDigitAndPartOfTheFirst) {
  const struct {
    basRegistry::RegValue flag;
    int online;
    int offline;
  } rows[] = {
      // Every first digit.
      {0x0, 0x90, 0x80},
      {0x1F, 0x9F, 0x8F},
      {0x2E, 0xBE, 0xAE},
      {0x3D, 0xBD, 0xAD},
      {0x4C, 0xDC, 0xCC},
      {0x5B, 0xDB, 0xCB},
      {0x61, 0x91, 0x81},
      {0x79, 0x99, 0x89},
      {0x88, 0x98, 0x88},
      {0x9A, 0x9A, 0x8A},
      {0xA6, 0xB6, 0xA6},
      {0xB7, 0xB7, 0xA7},
      {0xC4, 0xD4, 0xC4},
      {0xD3, 0xD3, 0xC3},
      {0xE2, 0x92, 0x82},
      {0xF5, 0x95, 0x85},
      // One digit is both the first and the last; of more than two, the middle ones are dropped.
      {0x4, 0xD4, 0xC4},
      {0x2F1, 0xB1, 0xA1},
      {0x5C3, 0xD3, 0xC3},
      {-2, 0x9E, 0x8E},
      {-0x3FFFFFFF, 0xD1, 0xC1},  // C0000001
      // Text is decimal.
      {L"26", 0x9A, 0x8A},
      {L"-2", 0x9E, 0x8E},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.flag));
    const auto [mode, lowDigit] = ClassifyFlag(row.flag);
    EXPECT_EQ(FlagFor(Play::Online, mode, lowDigit), row.online);
    EXPECT_EQ(FlagFor(Play::Offline, mode, lowDigit), row.offline);
  }
}

}  // namespace
