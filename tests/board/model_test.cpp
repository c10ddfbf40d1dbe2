#include <gtest/gtest.h>
#include "board/model.h"
TEST(Model, Placeholder) { EXPECT_EQ(tarsel::TekstZbioru(0x12), "14"); }
