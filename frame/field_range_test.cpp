// A refused number names its field and the field's range in the user's units.
#include "frame/field_range.h"

#include <gtest/gtest.h>

#include "frame/number_format.h"
#include "frame/rc_strings.h"
#include "frame/units.h"

namespace {

// Messages are in code page 1251 here, as under Windows: the test looks for the name in its
// quotes and for both bounds with the unit.
TEST(FieldRange, TheMessageNamesTheFieldAndItsRangeInTheUsersUnit) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  // A width kept in cm, shown in m: 1 to 500 cm reads 0,01 m to 5 m.
  FieldRange width = {1.0, 500.0, 100.0, QuantityLength, "m"};
  const std::string low = FormatQuantity(0.01, QuantityLength);
  const std::string high = FormatQuantity(5.0, QuantityLength);
  const std::string named = FieldRangeMessage("b", width);
  EXPECT_NE(named.find("\xab" "b\xbb"), std::string::npos) << named;
  EXPECT_NE(named.find(" " + low + " m "), std::string::npos) << named;
  EXPECT_NE(named.find(" " + high + " m."), std::string::npos) << named;
  // No name and no unit: the range alone.
  FieldRange count = {1.0, 20.0};
  count.quantity = QuantityOther;
  const std::string one = FormatQuantity(1.0, QuantityOther);
  const std::string twenty = FormatQuantity(20.0, QuantityOther);
  const std::string bare = FieldRangeMessage(nullptr, count);
  EXPECT_EQ(bare.find("\xab"), std::string::npos) << bare;
  EXPECT_NE(bare.find(" " + one + " "), std::string::npos) << bare;
  EXPECT_NE(bare.find(" " + twenty + "."), std::string::npos) << bare;
  // A factor that is no divisor leaves the stored bounds.
  FieldRange broken = {2.0, 3.0, 0.0, QuantityOther, ""};
  const std::string three = FormatQuantity(3.0, QuantityOther);
  EXPECT_NE(FieldRangeMessage("", broken).find(" " + three + "."), std::string::npos);
}

TEST(FieldRange, ALabelGivesTheFieldsName) {
  const struct { const char* label; const char* name; } cases[] = {
      {"&Ширина b, м:", "Ширина b, м"},
      {"  h =  ", "h"},
      {"Доля && остаток", "Доля & остаток"},
      {"", ""},
      {nullptr, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FieldNameFromLabel(c.label), c.name) << (c.label ? c.label : "null");
}

}  // namespace
